# The browser build (emscripten): the libraries come from the prefix that scripts/setup-web
# builds, as imported targets under the same names the desktop build gets from pkg-config
# and find_package, so the engine's target list stays one list. pkg-config is not asked at
# all here: it would hand out the host's /usr/include, whose headers do not fit wasm.

set(CROPLINE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "The WebAssembly libraries built by scripts/setup-web")
if(NOT EXISTS "${CROPLINE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The web libraries are missing in ${CROPLINE_WEB_PREFIX}: run scripts/setup-web")
endif()

set(_web_inc "${CROPLINE_WEB_PREFIX}/include")
set(_web_lib "${CROPLINE_WEB_PREFIX}/lib")

function(_cropline_web_target name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${_web_lib}/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
endfunction()

_cropline_web_target(PkgConfig::SDL2 LIBS SDL2 INCLUDES "${_web_inc}/SDL2")
_cropline_web_target(PkgConfig::SDL2_MIXER LIBS SDL2_mixer INCLUDES "${_web_inc}/SDL2")
# Link order: dynamics needs collision, collision needs the math.
_cropline_web_target(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath
  INCLUDES "${_web_inc}/bullet")
_cropline_web_target(PkgConfig::PUGIXML LIBS pugixml INCLUDES "${_web_inc}")
_cropline_web_target(SQLite::SQLite3 LIBS sqlite3 INCLUDES "${_web_inc}")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # the page runs on one thread
set(CROPLINE_STB_INCLUDE_DIR "${_web_inc}/stb")
# nlohmann (header-only) for the game's JSON readers.
include_directories(SYSTEM "${_web_inc}")

# The game catches exceptions (the content reader, the JSON parser): compile and link
# with emscripten's exception support. Small code matters more than speed in a page.
add_compile_options(-fexceptions -Oz -flto)
add_link_options(-fexceptions -Oz -flto)

# CMake has no whole-archive link feature for emscripten; wasm-ld takes the GNU flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE ${CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE})
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# cropline_web_page(target): links the game as the page build/web/index.html with its
# cropline.js, cropline.wasm and cropline.data (the content folder, packed).
function(cropline_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME cropline SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=5242880
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8]"
    # Response file: CMake and Ninja would mangle the `$` of the names in it.
    "@${web}/link-flags.rsp"
    --pre-js ${web}/cropline.js
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/content-packed@/content")
  # The packed content: content/ without its notes and with the fonts cut to what is used.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set(stamp ${CMAKE_BINARY_DIR}/content-packed.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${web}/pack-content ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content-packed
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${content} ${web}/pack-content
    COMMENT "Packing the content for the page")
  # The page itself and its icon sit beside the script.
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/icon.png
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/shell.html ${CMAKE_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/content/textures/AppIcon.png
            ${CMAKE_BINARY_DIR}/icon.png
    DEPENDS ${web}/shell.html ${CMAKE_SOURCE_DIR}/content/textures/AppIcon.png)
  add_custom_target(${target}_content DEPENDS ${stamp} ${CMAKE_BINARY_DIR}/index.html
    ${CMAKE_BINARY_DIR}/icon.png)
  add_dependencies(${target} ${target}_content)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${web}/cropline.js ${web}/link-flags.rsp ${stamp})
endfunction()
