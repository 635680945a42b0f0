/*
 * Builds the storage key of a control from its object name and its array index.
 */
#include "plist/controls/ControlKey.h"

#include "platform/Controls.h"

#include <QObject>

namespace velk {

QString ControlKey(const QObject *control)
{
    return control->objectName() + QLatin1Char('.') + QString::number(Controls::indexOf(control));
}

} // namespace velk
