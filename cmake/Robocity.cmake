# Heavy headers compiled once for the whole build (it runs on 2-core machines
# too): one precompiled header that every library reuses, one for the tests.
if(NOT ROBOCITY_NO_PCH)
  find_package(GTest REQUIRED)
  add_library(robocity_pch_lib OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp)
  target_link_libraries(robocity_pch_lib PRIVATE robocity_warnings glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(robocity_pch_lib PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  add_library(robocity_pch_test OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp)
  target_link_libraries(robocity_pch_test PRIVATE robocity_warnings glm::glm nlohmann_json::nlohmann_json
                        GTest::gtest GTest::gmock)
  target_precompile_headers(robocity_pch_test PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
endif()

function(robocity_pch target)
  if(NOT ROBOCITY_NO_PCH)
    target_precompile_headers(${target} REUSE_FROM robocity_pch_lib)
  endif()
endfunction()

# robocity_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR.
function(robocity_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE robocity_warnings ${ARG_PRIVATE_DEPS})
  robocity_pch(${name})
  # Engine libraries are collected so the game links all of them.
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  if(rel MATCHES "^platform/")
    set_property(GLOBAL APPEND PROPERTY ROBOCITY_PLATFORM_LIBS ${name})
  endif()
endfunction()

# robocity_test(NAME DIR [DEPS ...]): one GoogleTest executable of every .cpp in DIR,
# each test case registered with CTest.
function(robocity_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE robocity_testsupport ${ARG_DEPS} GTest::gtest_main GTest::gmock robocity_warnings)
  if(NOT ROBOCITY_NO_PCH)
    target_precompile_headers(${name} REUSE_FROM robocity_pch_test)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# robocity_e2e_test(NAME DIR SCRIPTS_MACRO): end-to-end tests of DIR that run the
# game's executable as a child process on the scripts in the folder's scripts/;
# the executable's path and the scripts' folder reach the tests as ROBOCITY_EXE
# and SCRIPTS_MACRO; they read the runs back with tests/app/cases/E2eSupport.h.
function(robocity_e2e_test name dir scripts_macro)
  if(NOT TARGET robocity)
    return()
  endif()
  # The runs' shared readers (snapshot objects, analytics, the store, screenshots).
  if(NOT TARGET PkgConfig::STB)
    pkg_check_modules(STB REQUIRED IMPORTED_TARGET GLOBAL stb)
  endif()
  robocity_test(${name} ${dir} DEPS robocity_engine PkgConfig::STB)
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/app/cases/ChildProcess.cpp
                 ${PROJECT_SOURCE_DIR}/tests/app/cases/E2eSupport.cpp)
  add_dependencies(${name} robocity)
  target_compile_definitions(${name} PRIVATE ROBOCITY_EXE="$<TARGET_FILE:robocity>"
                             ${scripts_macro}="${CMAKE_CURRENT_SOURCE_DIR}/scripts")
endfunction()
