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

# Debian's nlohmann-json is headers only, but its CMake package lies outside
# emscripten's search root: the headers alone, through a folder of their own
# (not /usr/include, whose C library headers are the host's).
find_path(ZM_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ZM_NLOHMANN_DIR ${CMAKE_BINARY_DIR}/nlohmann-headers)
file(MAKE_DIRECTORY ${ZM_NLOHMANN_DIR})
file(CREATE_LINK ${ZM_NLOHMANN_INCLUDE}/nlohmann ${ZM_NLOHMANN_DIR}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${ZM_NLOHMANN_DIR})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# GoogleTest from Debian's sources (googletest), built here without threads.
if(ZM_BUILD_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
