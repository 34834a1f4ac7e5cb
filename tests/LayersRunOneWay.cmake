# Fails when an include runs against the layers of the tree. Every folder is a layer of its own
# (the art generator's panels/ with the art it paints for); the table below lists them from the
# bottom, each with the layers it may include besides itself. A layer names only layers listed
# before it, so the table is an order and no include can run back up a floor; rooms of one floor
# include each other only where the table says so, and says why.
#
# Only quoted includes of the project's own files are looked at (a name without a folder is a file
# beside the includer); tests/ may include everything. PLANT ("file>header;...") makes each file
# include that header too (a file that is not there is taken as there), for the tests that the
# check fails where it must.
cmake_policy(SET CMP0057 NEW)

set(layers "")
macro(layer name)
  list(APPEND layers ${name})
  set(may_${name} ${ARGN})
endmacro()

# The vocabulary: geometry and the machine's map, surfaces and the block copy, events, keys,
# commands, the menu list, the cue list, the dialogs' data.
layer(base)
# The generators of the pictures and sounds, and the built-in pictures.
layer(assets base)
layer(assets/art base assets)
layer(assets/sound base)
layer(assets/themes base assets)
layer(assets/review base assets/art)
layer(assets/stubs base assets assets/art assets/themes)
# The interfaces the engine calls, one header each, and the services bundled.
layer(platform base)
# The engine's spine: the machine's parts, time and tasks (the scheduler), the canvas and the
# bitmap text, the cues, the menu bar, the rule of the holds and the pay line.
layer(spine base platform)
# The rooms, each in the folder of its subsystem, on three floors.
layer(scoring base platform spine)
layer(core base platform spine
  assets/themes  # the built-in theme stands in for a theme that cannot be drawn
  scoring)       # the quit's save enters the finished game into the high-score list first
layer(screen base platform spine
  assets/themes  # the words name the symbols as their theme names them
  scoring)       # the hint shows the best holds; the words tell the last line's win; the tips
                 # the Mania period's length
layer(coins base platform spine
  scoring   # coins go in and come out through the money counter
  screen    # the first coin into an empty machine frees the hold buttons
  core)     # an end panel gives the glass back to the wheels through the themes
layer(dialogs base platform spine
  scoring   # a reset shows the list again; the Pay Table shows the pay sheet and the Mania prizes
  core)     # a reset reads the built-in list; a name is kept as the store keeps it
# The game that wires the rooms together.
layer(game base platform spine scoring core screen coins dialogs
  assets/art)  # the load sequence takes the built-in machine artwork and sprite sheet
# The implementations of the interfaces.
layer(platform/headless base platform)
layer(platform/ini base platform)
layer(platform/qt base platform)
layer(platform/sdl base platform)
layer(platform/web base platform platform/headless platform/ini
  assets/art assets/themes  # the built-in pictures, embedded for the page as for the desktop
  platform/sdl)             # the page's limiter is the desktop's mix bus
# The programs: the desktop's, the page's, and the developers' tools.
layer(app base platform spine game platform/ini platform/qt)
layer(app/web base platform spine game platform/web)
layer(tools/sim base platform spine scoring game platform/headless)
layer(tools/replay base platform spine game platform/headless platform/ini platform/qt)
layer(tools base platform spine scoring dialogs game platform/headless platform/qt platform/sdl
  assets/sound  # the sound meter measures the cues as the generator does
  tools/sim)    # the benchmark of the holds times the simulator's figures

# The table is an order: every layer a layer may include stands before it.
set(seen "")
foreach(l ${layers})
  foreach(m ${may_${l}})
    if(NOT m IN_LIST seen)
      message(FATAL_ERROR "The table lets ${l} include ${m}, which does not stand below it")
    endif()
  endforeach()
  list(APPEND seen ${l})
endforeach()

# The layer of a file (a path from the source folder): its folder.
function(layer_of path out)
  get_filename_component(dir ${path} DIRECTORY)
  if(dir MATCHES "^assets/art/")
    set(dir assets/art)  # the panels and their preview are the art generator's own parts
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/base/* ${SOURCE_DIR}/assets/*.h ${SOURCE_DIR}/assets/*.cpp
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp ${SOURCE_DIR}/spine/*
  ${SOURCE_DIR}/core/* ${SOURCE_DIR}/screen/* ${SOURCE_DIR}/scoring/* ${SOURCE_DIR}/coins/*
  ${SOURCE_DIR}/dialogs/* ${SOURCE_DIR}/game/* ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
  ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(plant ${PLANT})
  string(REGEX REPLACE ">.*" "" planted "${plant}")
  if(NOT planted IN_LIST files)
    list(APPEND files ${planted})
  endif()
endforeach()
set(bad "")
foreach(f ${files})
  layer_of(${f} from)
  if(NOT from IN_LIST layers)
    list(APPEND bad "${f} is in ${from}/, a folder the table does not know")
    continue()
  endif()
  set(lines "")
  if(EXISTS ${SOURCE_DIR}/${f})
    file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  endif()
  foreach(plant ${PLANT})
    if(plant MATCHES "^${f}>(.+)$")
      list(APPEND lines "#include \"${CMAKE_MATCH_1}\"")
    endif()
  endforeach()
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    if(NOT target MATCHES "/")
      continue()  # a file beside the includer
    endif()
    layer_of(${target} to)
    if(NOT to IN_LIST layers)
      continue()  # not one of ours (a generated header, say)
    endif()
    if(NOT to STREQUAL from AND NOT to IN_LIST may_${from})
      list(APPEND bad "${f} (${from}) includes ${target} (${to}), which the table does not let it")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "Includes that run against the order of the layers:\n  ${bad}")
endif()
message(STATUS "Every include runs down the layers or stays in its own.")
