# A whole bank read and written through the "Memories" tab against the
# simulated transceiver on a pseudo-terminal.
add_executable(bench_memory MemoryBench.cpp)
target_link_libraries(bench_memory PRIVATE velk_simulator velk_memory velk_bench_main Qt6::Widgets)
