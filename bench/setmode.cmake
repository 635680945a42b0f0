# The "Setup" tab read and written against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_setmode SetupBench.cpp)
target_link_libraries(bench_setmode PRIVATE velk_simulator velk_setmode velk_bench_main Qt6::Widgets)
