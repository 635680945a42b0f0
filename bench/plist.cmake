add_executable(bench_plist PlistBench.cpp)
target_link_libraries(bench_plist PRIVATE velk_plist velk_bench_main Qt6::Core)
