#pragma once

class QWidget;

namespace velk {

// Builds the application's main window.
QWidget *CreateMainWindow();

} // namespace velk
