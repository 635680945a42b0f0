#pragma once

#include <QString>

class QObject;

namespace velk {

// The key a list box or pop-up menu is stored under: its name, "." and its
// array index, -1 for a control outside an array ("ListVFO.-1",
// "ListBackUp.3").
QString ControlKey(const QObject *control);

} // namespace velk
