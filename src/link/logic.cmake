target_sources(velk_link PRIVATE
  Codecs.cpp
  ReplyRouting.cpp
  ReceiveDispatcher.cpp
)
