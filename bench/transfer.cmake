# A 107-step transfer against the simulated transceiver on a pseudo-terminal.
add_executable(bench_transfer TransferBench.cpp)
target_link_libraries(bench_transfer PRIVATE velk_simulator velk_link velk_bench_main Qt6::Core)
