# Every folder's sources are collected by glob, so adding a file needs no
# change to the build files; CONFIGURE_DEPENDS makes a new file show up on the
# next build.
function(zarbo_collect_sources out)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest program per test folder: tests/<layer>/*.cpp.
function(zarbo_add_test_program name dir)
  zarbo_collect_sources(srcs ${dir})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ZARBO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZARBO_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
