target_sources(velk_link PRIVATE Codecs.cpp)
