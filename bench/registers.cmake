# All band stacking registers read and written through the "VFO Register"
# tab against the simulated transceiver on a pseudo-terminal.
add_executable(bench_registers RegisterBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedRegisterStore.cpp)
target_include_directories(bench_registers PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_registers PRIVATE velk_registers velk_bench_main Qt6::Widgets)
