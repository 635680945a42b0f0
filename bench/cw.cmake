# The CW/RTTY group read and written through its tab against the simulated
# transceiver on a pseudo-terminal.
add_executable(bench_cw CwBench.cpp)
target_link_libraries(bench_cw PRIVATE velk_simulator velk_cw velk_bench_main Qt6::Widgets)
