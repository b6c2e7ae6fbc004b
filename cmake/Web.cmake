# The web edition (scripts/web): the core, the CLI and the tests built to
# WebAssembly with emscripten. The CLI and the tests run under node, reading
# and writing the real file system; the page's module (src/web) keeps its
# files in memory.

# C++ exceptions carry every message of the load; the memory grows with the
# report. The table passes' SSE2 code (and the tests of it) run on
# WebAssembly's SIMD.
add_compile_options(-fexceptions -msimd128 -msse2)
# Under node the .wasm is read and compiled at once: this emscripten would
# otherwise fetch it with the fetch of newer nodes, which takes no file path.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)

# Debian's nlohmann-json and CLI11 are headers only, but their CMake packages lie
# outside emscripten's search root: the headers alone, each through a folder of
# its own (not /usr/include, whose C library headers are the host's).
function(zm_host_headers target header folder)
  find_path(_include ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
  set(_dir ${CMAKE_BINARY_DIR}/${folder}-headers)
  file(MAKE_DIRECTORY ${_dir})
  file(CREATE_LINK ${_include}/${folder} ${_dir}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${_dir})
endfunction()
zm_host_headers(nlohmann_json nlohmann/json.hpp nlohmann)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
zm_host_headers(CLI11 CLI/CLI.hpp CLI)
add_library(CLI11::CLI11 ALIAS CLI11)

# GoogleTest from Debian's sources (googletest), built here without threads.
if(ZM_BUILD_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
