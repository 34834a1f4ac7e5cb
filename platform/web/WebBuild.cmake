# The web build's own settings, read by the top-level CMakeLists.txt before the engine is defined.
#
# Debian's emscripten compiles the engine as it stands: the two headers in compat/ give its
# standard library the C++20 names it keeps elsewhere, -mtail-call lets Task hand over from one
# coroutine to the next without growing the stack, and exceptions are WebAssembly's own.
#
# The generators of the pictures, cues and manual do not run in a browser: a native build of the
# same tree (TUMBLOR_HOST_BUILD, by default host/ inside this build folder) makes them, and this
# build takes its outputs. The same native build holds tumblor-replay, the desktop engine that
# renders the pictures the page is compared with.

set(TUMBLOR_HOST_BUILD "${CMAKE_BINARY_DIR}/host" CACHE PATH
    "A native build folder of this tree whose generators make the pictures, cues and manual")
set(TUMBLOR_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
# The About window's notice line names where this game runs.
set(TUMBLOR_NOTICE " - in a web browser. Free software by the Tumblor developers.")

add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)
# emcc runs node tools of Debian's that look for their modules on NODE_PATH.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
# The tests run under the system's node as it is (emcmake would pass node a flag of older
# versions that node 20 refuses).
find_program(TUMBLOR_NODE NAMES node nodejs REQUIRED)
# The cues are sent to the page compressed without loss (Debian's flac).
find_program(TUMBLOR_FLAC flac REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TUMBLOR_NODE})

# The native build: configured now when it is not there yet, built with this one.
if(NOT EXISTS ${TUMBLOR_HOST_BUILD}/CMakeCache.txt)
  message(STATUS "Configuring the native build of the generators in ${TUMBLOR_HOST_BUILD}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=EMMAKEN_JUST_CONFIGURE
            ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${TUMBLOR_HOST_BUILD}
            -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release -DTUMBLOR_BUILD_TESTS=OFF
            -DCMAKE_CXX_COMPILER=c++
    RESULT_VARIABLE _tumblor_host_result)
  if(NOT _tumblor_host_result EQUAL 0)
    message(FATAL_ERROR "The native build of the generators could not be configured")
  endif()
endif()
set(TUMBLOR_HOST_DATA_DIR ${TUMBLOR_HOST_BUILD}/bin)
set(TUMBLOR_HOST_GENERATED_DIR ${TUMBLOR_HOST_BUILD}/generated)
set(TUMBLOR_ART_OUT ${TUMBLOR_HOST_GENERATED_DIR}/art)
set(TUMBLOR_CLASSIC_THEME_RAW ${TUMBLOR_HOST_GENERATED_DIR}/themes/classic_theme.rgb32)
set(TUMBLOR_ART_RAW ${TUMBLOR_ART_OUT}/machine.rgba ${TUMBLOR_ART_OUT}/sheet.rgba
    ${TUMBLOR_CLASSIC_THEME_RAW})
set(TUMBLOR_HOST_TARGETS tumblor_art_files tumblor_gfx tumblor_sfx tumblor-replay)
add_custom_target(tumblor_host_outputs
  COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX
          ${CMAKE_COMMAND} --build ${TUMBLOR_HOST_BUILD} --target ${TUMBLOR_HOST_TARGETS}
  BYPRODUCTS ${TUMBLOR_ART_RAW}
  COMMENT "Making the pictures, cues and manual with the native generators"
  VERBATIM USES_TERMINAL)
set(TUMBLOR_REPLAY ${TUMBLOR_HOST_DATA_DIR}/tumblor-replay)

# The built-in pictures, as the engine links them on the desktop.
add_library(tumblor_builtin_art STATIC ${CMAKE_SOURCE_DIR}/platform/web/WebArt.cpp)
target_include_directories(tumblor_builtin_art PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(tumblor_builtin_art PRIVATE
  TUMBLOR_ART_DIR="${TUMBLOR_ART_OUT}" TUMBLOR_CLASSIC_THEME_RAW="${TUMBLOR_CLASSIC_THEME_RAW}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/WebArt.cpp PROPERTIES
  OBJECT_DEPENDS "${TUMBLOR_ART_RAW}")
add_dependencies(tumblor_builtin_art tumblor_host_outputs)
add_library(tumblor_builtin_theme INTERFACE)
target_link_libraries(tumblor_builtin_theme INTERFACE tumblor_builtin_art)

if(TUMBLOR_BUILD_TESTS)
  enable_testing()
endif()
