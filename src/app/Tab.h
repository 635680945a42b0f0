#pragma once

#include "link/ReplyParsers.h"

#include <QObject>

namespace velk {

class ControlFactory;
class WinMain;

// One tab of the main window: it owns its controls (created from its layout
// table), its handlers and the reply parsers of its group. The window
// creates every tab's controls, then lets each bind its handlers, so no
// initial value raises a handler.
class Tab : public QObject, public ReplyParsers {
    Q_OBJECT
public:
    explicit Tab(WinMain &win) : win_(win) {}

    // Creates the tab's controls.
    virtual void createControls(ControlFactory &factory) = 0;
    // Connects the controls' events to the tab's handlers.
    virtual void bind() = 0;
    // The Open events of the tab's controls, run once when the window opens,
    // before the window's own Open.
    virtual void open() {}

protected:
    WinMain &win_;
};

} // namespace velk
