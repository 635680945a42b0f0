target_sources(velk_link PRIVATE
  SerialControl.cpp
  CivFrame.cpp
  CivLink.cpp
)
