# Fails when a file of the engine includes a Qt or SDL header.
file(GLOB_RECURSE engine_files
  ${SOURCE_DIR}/base/* ${SOURCE_DIR}/spine/* ${SOURCE_DIR}/core/* ${SOURCE_DIR}/screen/*
  ${SOURCE_DIR}/scoring/* ${SOURCE_DIR}/coins/* ${SOURCE_DIR}/game/*)
# The engine halves of the dialogs and the platform interfaces; not their qt/ and sdl/ folders.
file(GLOB engine_top ${SOURCE_DIR}/dialogs/*.h ${SOURCE_DIR}/dialogs/*.cpp ${SOURCE_DIR}/platform/*.h
  ${SOURCE_DIR}/platform/headless/*.h)
list(APPEND engine_files ${engine_top})
set(bad "")
foreach(f ${engine_files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|SDL|qt|Qt)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "Engine files include Qt or SDL:\n${bad}")
endif()
message(STATUS "The engine includes no Qt or SDL header.")
