add_executable(bench_plist PlistBench.cpp)
target_link_libraries(bench_plist PRIVATE velk_plist benchmark::benchmark Qt6::Core)
