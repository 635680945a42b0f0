add_executable(bench_receive ReceiveBench.cpp)
target_link_libraries(bench_receive PRIVATE velk_link benchmark::benchmark Qt6::Core)
