# Faster clean builds: precompiled headers and batches, both off by default (developer
# builds compile each file alone, so a missing #include shows at once). The `ci` preset
# batches; the clang fuzz build batches and precompiles. GCC 12 loses the system-header mark
# of inlined standard library code read from a precompiled header and then reports false
# string overflows under -Werror, so the GCC build does not precompile.
#
# Batches compile several .cpp files as one, so names at file level (anonymous
# namespaces, static functions, using-declarations, macros) of one file are seen by the
# next. Two same-named functions with different parameters would then overload each other
# without a word, so cropline_speed_up() scans each source at configure time and compiles
# alone every file that declares a file-level name another batched file already declares,
# or that leaks a `using namespace` or a #define. New files are scanned like the others;
# with batches on, editing a source re-runs the scan (it takes a moment).

set(_cropline_root ${CMAKE_CURRENT_LIST_DIR}/..)
option(CROPLINE_PCH "Precompile the common headers of each library and test binary" OFF)
option(CROPLINE_UNITY "Compile the sources of each library and test binary in batches" OFF)
set(CROPLINE_UNITY_BATCH 16 CACHE STRING "Files per batch")

# The file-level names a source declares: DEFINED (functions, types, variables, aliases) and
# USED (NAME=PATH for each using-declaration of PATH); LEAKS is true when it has a `using namespace`
# or a #define at file level.
function(cropline_file_level_names file defined used leaks)
  file(STRINGS ${file} lines REGEX "^([A-Za-z_]|#define)")
  set(d "")
  set(u "")
  set(l FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#define" OR line MATCHES "^using namespace ")
      set(l TRUE)
    elseif(line MATCHES "^using (([A-Za-z_0-9:]+::)?([A-Za-z_0-9]+));")
      list(APPEND u "${CMAKE_MATCH_3}=${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(using|namespace) ([A-Za-z_0-9]+) *=")
      list(APPEND d ${CMAKE_MATCH_2})
    elseif(line MATCHES "^(namespace|using|template|extern|typedef|TEST|CROPLINE_|return)")
      # blocks, aliases, template heads and macros declare nothing that can clash silently
    elseif(line MATCHES "^(class|struct|union|enum class|enum struct|enum) ([A-Za-z_0-9]+)")
      list(APPEND d ${CMAKE_MATCH_2})
    elseif(line MATCHES "^[^(=;]*[ *&]([A-Za-z_0-9]+)\\(")
      list(APPEND d ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[^(=;]*[ *&]([A-Za-z_0-9]+) *(=|\\{|;|\\[)")
      list(APPEND d ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${defined} "${d}" PARENT_SCOPE)
  set(${used} "${u}" PARENT_SCOPE)
  set(${leaks} ${l} PARENT_SCOPE)
endfunction()

# cropline_speed_up(target [HEADERS header...]): precompiles HEADERS for the target and
# batches its sources, as the options above say.
function(cropline_speed_up target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if(CROPLINE_PCH AND ARG_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
  if(NOT CROPLINE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${CROPLINE_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  # Names already taken by a batched file, as variables (a list search would be quadratic).
  # The project's types count as taken from the start: each lives in a header named after
  # it, and a file-level helper of the same name would hide it from the next file.
  file(GLOB_RECURSE headers ${_cropline_root}/engine/*.h ${_cropline_root}/game/*.h
       ${_cropline_root}/tests/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(stem ${header} NAME_WE)
    set(_cropline_type_${stem} ${header})
  endforeach()
  set(alone "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    cropline_file_level_names(${file} defined used leaks)
    set(clash ${leaks})
    foreach(name IN LISTS defined)
      if(DEFINED _cropline_defined_${name} OR DEFINED _cropline_used_${name}
         OR DEFINED _cropline_type_${name})
        set(clash TRUE)
        break()
      endif()
    endforeach()
    # A using-declaration clashes with a file-level name, or with one that brings another
    # entity of the same name (`using a::X;` after `using b::X;`).
    foreach(entry IN LISTS used)
      string(REGEX REPLACE "=.*" "" name "${entry}")
      string(REGEX REPLACE "^[^=]*=" "" path "${entry}")
      if(DEFINED _cropline_defined_${name}
         OR (DEFINED _cropline_used_${name} AND NOT _cropline_used_${name} STREQUAL path))
        set(clash TRUE)
        break()
      endif()
    endforeach()
    if(clash)
      list(APPEND alone ${file})
    else()
      foreach(name IN LISTS defined)
        set(_cropline_defined_${name} ${file})
      endforeach()
      foreach(entry IN LISTS used)
        string(REGEX REPLACE "=.*" "" name "${entry}")
        string(REGEX REPLACE "^[^=]*=" "" path "${entry}")
        set(_cropline_used_${name} ${path})
      endforeach()
    endif()
  endforeach()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  list(LENGTH sources total)
  list(LENGTH alone alone_count)
  message(STATUS "${target}: ${total} sources, ${alone_count} compiled alone, the rest in batches of ${CROPLINE_UNITY_BATCH}")
endfunction()
