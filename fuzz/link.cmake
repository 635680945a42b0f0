velk_add_fuzzer(fuzz_receive
  SOURCES FuzzReceive.cpp
  LIBS velk_link)
