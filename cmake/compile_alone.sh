#!/bin/sh
# Compiler launcher of the include check: compiles one source file for its diagnostics only (no
# object code) and leaves an empty object file, so the build tool counts the step as done.
set -e
out=
previous=
for argument in "$@"; do
  [ "$previous" = "-o" ] && out=$argument
  previous=$argument
done
"$@" -fsyntax-only
: > "$out"
