# Shared build settings and helpers for every target of the project.

add_library(sprigel_warnings INTERFACE)
target_compile_options(sprigel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
  -Wimplicit-fallthrough -Wformat=2)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The code silences some of g++'s warnings by name.
  target_compile_options(sprigel_warnings INTERFACE -Wno-unknown-warning-option)
endif()
if(SPRIGEL_WERROR)
  target_compile_options(sprigel_warnings INTERFACE -Werror)
endif()

if(SPRIGEL_SANITIZE)
  add_compile_options(-fsanitize=${SPRIGEL_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SPRIGEL_SANITIZE})
  if(SPRIGEL_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
if(SPRIGEL_BUILD_FUZZ)
  # Coverage for libFuzzer in every library the fuzz targets call.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# sprigel_add_library(<name> [DEPS <targets>...])
# A static library made of every .cpp below the calling folder; headers are
# included as "<layer>/<file>.hpp" from src/.
function(sprigel_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES_EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_SOURCES_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    # A layer whose code is still all headers.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE sprigel_warnings)
endfunction()

# sprigel_add_test(<name> [DEPS <targets>...] [PROPERTIES <test properties>...] [EXCLUDE_DIRS <dirs>...] [HEADLESS])
# One GoogleTest executable of every .cpp below the calling folder.
function(sprigel_add_test name)
  cmake_parse_arguments(ARG "HEADLESS" "" "DEPS;PROPERTIES;EXCLUDE_DIRS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Folders holding helper programs with their own main().
  foreach(dir IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main sprigel_warnings)
  target_compile_definitions(${name} PRIVATE
    SPRIGEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SPRIGEL_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(ARG_HEADLESS)
    # SDL without a display or a sound card. Two properties, since a list value would be split
    # on its way through test discovery.
    list(APPEND ARG_PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=dummy ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
endfunction()

# sprigel_add_bench(<name> [DEPS <targets>...])
function(sprigel_add_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main sprigel_warnings)
endfunction()
