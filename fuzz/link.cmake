# The receive target drives the tabs' reply decoding too: a tab adds its
# widget-free decoding library to this list.
set(VELK_REPLY_DECODERS
  velk_memory_codec
  velk_cw_codec
  velk_audio_codec
  velk_registers_codec
  velk_filters_codec
  velk_setmode_codec
)
velk_add_fuzzer(fuzz_receive
  SOURCES FuzzReceive.cpp
  LIBS velk_link ${VELK_REPLY_DECODERS})
