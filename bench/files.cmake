# Read all and Write all through the application's window against the
# simulated transceiver on a pseudo-terminal.
add_executable(bench_files FilesBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedIc7000.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedMemoryStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedCwStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedAudioStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedRegisterStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedFilterStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/SimulatedSetupStore.cpp)
target_include_directories(bench_files PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_files PRIVATE velk_app velk_bench_main Qt6::Widgets)
