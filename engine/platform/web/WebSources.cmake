# Included by engine/CMakeLists.txt with the engine's source list: the browser build swaps
# the libcurl transfer and the system's picture decoders for the files of this folder (links and notifications go through the
# page there, never through helper programs); every other build leaves this folder out.
set(_web_dir ${CMAKE_SOURCE_DIR}/engine/platform)
if(EMSCRIPTEN)
  list(REMOVE_ITEM CROPLINE_ENGINE_SOURCES
    ${_web_dir}/net/PictureDownload.cpp ${_web_dir}/net/PictureDecoder.cpp)
else()
  list(FILTER CROPLINE_ENGINE_SOURCES EXCLUDE REGEX "/engine/platform/web/")
endif()
