# All band stacking registers read and written through the "VFO Register"
# tab against the simulated transceiver on a pseudo-terminal.
add_executable(bench_registers RegisterBench.cpp)
target_link_libraries(bench_registers PRIVATE velk_simulator velk_registers velk_bench_main Qt6::Widgets)
