# The simulated transceiver, built once for the tests and the benchmarks.
set(_sim ${CMAKE_CURRENT_LIST_DIR})
add_library(velk_simulator STATIC
  ${_sim}/SimulatedIc7000.cpp
  ${_sim}/SimulatedAudioStore.cpp
  ${_sim}/SimulatedCwStore.cpp
  ${_sim}/SimulatedFilterStore.cpp
  ${_sim}/SimulatedMemoryStore.cpp
  ${_sim}/SimulatedRegisterStore.cpp
  ${_sim}/SimulatedSetupStore.cpp
)
target_include_directories(velk_simulator PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(velk_simulator PUBLIC velk_platform_core Qt6::Core)
