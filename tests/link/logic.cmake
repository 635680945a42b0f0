velk_add_test(link_codecs_test
  SOURCES CodecsTest.cpp NumberTextTest.cpp SetModeItemTest.cpp
  LIBS velk_link)

velk_add_test(link_dispatcher_test
  SOURCES DispatcherTest.cpp ReplyRoutingTest.cpp ContextParsersTest.cpp ReentrancyTest.cpp
  LIBS velk_link)
