velk_add_test(link_codecs_test
  SOURCES CodecsTest.cpp NumberTextTest.cpp SetModeItemTest.cpp
  LIBS velk_link)

velk_add_test(link_dispatcher_test
  SOURCES DispatcherTest.cpp ReplyRoutingTest.cpp ContextParsersTest.cpp ReentrancyTest.cpp
  LIBS velk_link)

# One rule for every tab's reply decoding: the link's and every tab's
# widget-free decoding behind the routing.
velk_add_test(link_damaged_reply_test
  SOURCES DamagedReplyTest.cpp
  LIBS velk_link velk_memory_codec velk_registers_codec velk_filters_codec velk_cw_codec velk_audio_codec
       velk_setmode_codec)
