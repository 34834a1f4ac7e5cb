# Fails when an include runs the wrong way between the layers of the tree. From the bottom:
#
#   base/                      the shared vocabulary: geometry and the machine's map, surfaces and
#                              the block copy, events, dialog data
#   assets/                    the generators and the built-in pictures (base only)
#   platform/*.h               the interfaces the engine calls (base only)
#   core/ screen/ scoring/     the engine's rooms (base, assets' built-in pictures, platform
#   coins/ dialogs/            interfaces); core/Game.* and core/Startup.cpp wire the rooms together
#                              (the game object) and no room includes them
#   platform/qt/ platform/sdl/ the implementations of the interfaces (base, assets, interfaces)
#   platform/headless/         the services without window, sound or disk (base, interfaces)
#   platform/ini/              the settings file (base, interfaces)
#   platform/web/              the game in a web page: the page's services and the program the
#                              page runs (base, assets, interfaces, the game object, the settings
#                              document, the headless services, and sdl/'s mix bus for its limiter)
#   app/ tools/                the program and the developers' programs
#   tests/                     everything
#
# Only quoted includes of the project's own folders are looked at.
cmake_policy(SET CMP0057 NEW)
set(may_base base)
set(may_assets base assets)
set(may_platform base platform)
set(may_engine base assets platform engine)
set(may_game base assets platform engine game)
set(may_qt base assets platform qt)
set(may_sdl base platform sdl)
set(may_headless base platform headless)
set(may_ini base platform ini)
set(may_web base assets platform game ini headless sdl web)
set(may_app base assets platform engine game qt sdl ini app)
set(may_tools base assets platform engine game qt sdl headless ini tools)

# The layer of a path relative to the source folder (empty: not one of ours).
function(layer_of path out)
  if(path MATCHES "^base/")
    set(l base)
  elseif(path MATCHES "^assets/")
    set(l assets)
  elseif(path MATCHES "^platform/qt/")
    set(l qt)
  elseif(path MATCHES "^platform/sdl/")
    set(l sdl)
  elseif(path MATCHES "^platform/headless/")
    set(l headless)
  elseif(path MATCHES "^platform/ini/")
    set(l ini)
  elseif(path MATCHES "^platform/web/")
    set(l web)
  elseif(path MATCHES "^platform/[^/]+$")
    set(l platform)
  elseif(path MATCHES "^core/(Game\\.(h|cpp)|Startup\\.cpp|Play\\.cpp)$")
    set(l game)
  elseif(path MATCHES "^(core|screen|scoring|coins|dialogs)/")
    set(l engine)
  elseif(path MATCHES "^app/")
    set(l app)
  elseif(path MATCHES "^tools/")
    set(l tools)
  elseif(path MATCHES "^tests/")
    set(l tests)
  else()
    set(l "")
  endif()
  set(${out} "${l}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/base/* ${SOURCE_DIR}/assets/*.h ${SOURCE_DIR}/assets/*.cpp
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
  ${SOURCE_DIR}/core/* ${SOURCE_DIR}/screen/* ${SOURCE_DIR}/scoring/* ${SOURCE_DIR}/coins/*
  ${SOURCE_DIR}/dialogs/* ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
  ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
set(bad "")
foreach(f ${files})
  layer_of(${f} from)
  if(from STREQUAL "" OR from STREQUAL "tests")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    layer_of(${target} to)
    if(to STREQUAL "")
      continue()  # a file beside the includer
    endif()
    if(NOT to IN_LIST may_${from})
      list(APPEND bad "${f} (${from}) includes ${target} (${to})")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "Includes that run against the order of the layers:\n  ${bad}")
endif()
message(STATUS "Every include runs down the layers or stays in its own.")
