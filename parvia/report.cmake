# The paired report: Parvia's calculation without its window (pure, no Qt),
# and its tests.  Included by parvia/CMakeLists.txt.
add_library(parvia_report STATIC
  ${CMAKE_CURRENT_LIST_DIR}/paired_advice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paired_differences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paired_report.cpp
)
target_include_directories(parvia_report PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(parvia_report PUBLIC morvane_stats morvane_suite_texts morvane_text)

add_executable(parvia_report_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/paired_advice_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/paired_differences_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/paired_reference_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/paired_report_test.cpp
)
target_link_libraries(parvia_report_tests PRIVATE parvia_report GTest::gtest_main)
gtest_discover_tests(parvia_report_tests)
