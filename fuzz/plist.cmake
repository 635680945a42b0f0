velk_add_fuzzer(fuzz_plist_reader
  SOURCES FuzzPlistReader.cpp
  LIBS velk_plist)
