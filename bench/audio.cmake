# The "Audio" tab read and written against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_audio AudioBench.cpp)
target_link_libraries(bench_audio PRIVATE velk_simulator velk_audio velk_bench_main Qt6::Widgets)
