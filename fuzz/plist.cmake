velk_add_fuzzer(fuzz_plist_reader
  SOURCES FuzzPlistReader.cpp ${PROJECT_SOURCE_DIR}/tests/support/PlistDamage.cpp
  LIBS velk_plist)
target_include_directories(fuzz_plist_reader PRIVATE ${PROJECT_SOURCE_DIR}/tests)
