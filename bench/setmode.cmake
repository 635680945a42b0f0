# The "Setup" tab read and written against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_setmode SetupBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedSetupStore.cpp)
target_include_directories(bench_setmode PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_setmode PRIVATE velk_setmode velk_bench_main Qt6::Widgets)
