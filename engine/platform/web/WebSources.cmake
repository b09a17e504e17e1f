# Included by engine/CMakeLists.txt with the engine's source list: the browser build swaps
# the desktop-only pieces (libcurl transfers, spawned helper programs) for the files of
# this folder; every other build leaves this folder out.
set(_web_dir ${CMAKE_SOURCE_DIR}/engine/platform)
if(EMSCRIPTEN)
  list(REMOVE_ITEM CROPLINE_ENGINE_SOURCES
    ${_web_dir}/net/PictureDownload.cpp
    ${_web_dir}/desktop/ExternalProgram.cpp)
else()
  list(FILTER CROPLINE_ENGINE_SOURCES EXCLUDE REGEX "/engine/platform/web/")
endif()
