add_executable(bench_receive ReceiveBench.cpp)
target_link_libraries(bench_receive PRIVATE velk_link velk_bench_main Qt6::Core)
