# Settings every target of the project shares.
add_library(tolvex_settings INTERFACE)
target_compile_features(tolvex_settings INTERFACE cxx_std_20)
target_compile_options(tolvex_settings INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tolvex_settings INTERFACE
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_STRICT_ITERATORS)
if(TOLVEX_SANITIZE)
  target_compile_options(tolvex_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(tolvex_settings INTERFACE -fsanitize=address,undefined)
endif()

# Collects every source below the given folders of src/ into one library, static unless
# TOLVEX_SHARED_LAYERS. A layer that has no sources yet becomes an interface library, so the dependency
# graph stays the same as code arrives.
function(tolvex_add_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(has_cpp FALSE)
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(TOLVEX_SHARED_LAYERS)
    set(layer_type SHARED)
  else()
    set(layer_type STATIC)
  endif()
  if(has_cpp)
    add_library(${name} ${layer_type} ${sources})
    tolvex_track_sources(${name} "${sources}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC tolvex_settings ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE tolvex_settings ${ARG_LINKS})
  endif()
endfunction()

# Moc runs again when the globbed file list of a target changes. Without this, a Q_OBJECT header added
# after the first build is never moc'ed in an existing build folder: the autogen step's stamp only
# depends on the headers it knew. A changed list removes the stamp, so the next build runs autogen.
function(tolvex_track_sources target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${sources}")
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
