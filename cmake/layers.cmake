# One static library per source folder. Each layer's headers are reached through a folder of its
# own in the build tree (layers/<name>/<name> links to src/<name>), so a library's include path
# holds exactly the layers it depends on: an include of a higher layer fails with "No such file".

# Unity builds compile a library's sources together, so a source file that forgets an include
# another one of its unit has still compiles. ORVANTA_CHECK_INCLUDES adds to every layer a check
# that compiles each source file alone, for its diagnostics only: cheaper than building a
# configuration one file at a time, and it catches the same errors.
option(ORVANTA_CHECK_INCLUDES "Compile every source file of the layers alone, for errors only" OFF)

# orvanta_layer(NAME [BUILT_ALONE] [DEPENDS layer...] [LINK library...] [PRECOMPILE header...])
# Makes orvanta_<NAME> from src/<NAME>/*.cpp. BUILT_ALONE: under the include check the library
# itself is built one file at a time instead (for a layer whose precompiled headers make that the
# cheaper way). PRECOMPILE: third-party headers so large that parsing them dominates the layer's
# build; the include check shares them, so it still catches a forgotten header of the program.
function(orvanta_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "BUILT_ALONE" "" "DEPENDS;LINK;PRECOMPILE")
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_root})
  if(NOT EXISTS ${include_root}/${name})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC COPY_ON_ERROR)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(target orvanta_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_root})
  foreach(dep IN LISTS arg_DEPENDS)
    target_link_libraries(${target} PUBLIC orvanta_${dep})
  endforeach()
  target_link_libraries(${target} PUBLIC ${arg_LINK})
  # A layer's sources share most of their headers: twice the default unit size parses them half
  # as often.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  if(arg_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
  endif()
  if(ORVANTA_CHECK_INCLUDES AND arg_BUILT_ALONE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  elseif(ORVANTA_CHECK_INCLUDES AND sources)
    orvanta_include_check(${target} "${sources}")
    if(arg_PRECOMPILE)
      target_precompile_headers(${target}_alone REUSE_FROM ${target})
    endif()
  endif()
endfunction()

function(orvanta_include_check target sources)
  add_library(${target}_alone OBJECT ${sources})
  target_link_libraries(${target}_alone PRIVATE ${target})
  set_target_properties(${target}_alone PROPERTIES
    UNITY_BUILD OFF
    CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile_alone.sh)
endfunction()
