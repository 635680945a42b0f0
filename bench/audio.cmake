# The "Audio" tab read and written against the simulated transceiver on a
# pseudo-terminal.
add_executable(bench_audio AudioBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedAudioStore.cpp)
target_include_directories(bench_audio PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_audio PRIVATE velk_audio velk_bench_main Qt6::Widgets)
