# The four filter and AGC transfers against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_filters FilterBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedFilterStore.cpp)
target_include_directories(bench_filters PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_filters PRIVATE velk_filters velk_bench_main Qt6::Widgets)
