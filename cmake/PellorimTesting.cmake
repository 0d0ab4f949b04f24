include(GoogleTest)
# pellorim_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable, registered with CTest case by case.
function(pellorim_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PELLORIM_RESOURCES="${PELLORIM_RESOURCES}"
    PELLORIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name} resources)
  # A parameterised case is named by its table's name generator alone: without NO_PRETTY_VALUES
  # CMake appends gtest's "# GetParam() = ..." print of the case, which for a struct is a dump
  # of its bytes, pointers and all, so the name would change from build to build.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
endfunction()
