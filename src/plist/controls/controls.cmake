# Control persistence helpers: store and restore widgets in a node.
add_library(velk_plist_controls STATIC
  controls/ControlKey.cpp
  controls/PlistClipboard.cpp
  controls/PlistListControls.cpp
  controls/PlistSimpleControls.cpp
  controls/PlistWindow.cpp
)
target_link_libraries(velk_plist_controls PUBLIC velk_plist velk_platform_widgets Qt6::Widgets)
