# Read all and Write all through the application's window against the
# simulated transceiver on a pseudo-terminal.
add_executable(bench_files FilesBench.cpp)
target_link_libraries(bench_files PRIVATE velk_simulator velk_app velk_bench_main Qt6::Widgets)
