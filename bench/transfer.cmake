# A 107-step transfer against the simulated transceiver on a pseudo-terminal.
add_executable(bench_transfer TransferBench.cpp ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp)
target_include_directories(bench_transfer PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_transfer PRIVATE velk_link velk_bench_main Qt6::Core)
