#pragma once

#include <QString>

namespace velk {

// Where the link shows the port state ("COM Port open", "Can't open COM
// Port", "COM Port closed"); the main window implements it with StaticStatus.
class LinkStatus {
public:
    virtual ~LinkStatus() = default;
    virtual void setPortStatus(const QString &text) = 0;
};

} // namespace velk
