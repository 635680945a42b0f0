velk_add_test(link_serial_test
  SOURCES SerialControlTest.cpp CivFrameTest.cpp OpenPortTest.cpp RequestStepTest.cpp PortFailureTest.cpp
          SimulatedIc7000Test.cpp
  LIBS velk_link)
