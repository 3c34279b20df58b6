# One static library per source folder. Each layer's headers are reached through a folder of its
# own in the build tree (layers/<name>/<name> links to src/<name>), so a library's include path
# holds exactly the layers it depends on: an include of a higher layer fails with "No such file".

# orvanta_layer(NAME [DEPENDS layer...] [LINK library...])
# Makes orvanta_<NAME> from src/<NAME>/*.cpp, or an interface library when the folder has only
# headers.
function(orvanta_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;LINK")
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
endfunction()
