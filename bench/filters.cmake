# The four filter and AGC transfers against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_filters FilterBench.cpp)
target_link_libraries(bench_filters PRIVATE velk_simulator velk_filters velk_bench_main Qt6::Widgets)
