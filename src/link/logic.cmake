target_sources(velk_link PRIVATE
  Codecs.cpp
  NumberText.cpp
  ReplyFields.cpp
  SetModeItem.cpp
  ReplyRouting.cpp
  ReceiveDispatcher.cpp
)
