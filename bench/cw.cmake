# The CW/RTTY group read and written through its tab against the simulated
# transceiver on a pseudo-terminal.
add_executable(bench_cw CwBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedCwStore.cpp)
target_include_directories(bench_cw PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_cw PRIVATE velk_cw velk_bench_main Qt6::Widgets)
