# A whole bank read and written through the "Memories" tab against the
# simulated transceiver on a pseudo-terminal.
add_executable(bench_memory MemoryBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedMemoryStore.cpp)
target_include_directories(bench_memory PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_memory PRIVATE velk_memory velk_bench_main Qt6::Widgets)
