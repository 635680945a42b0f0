/*
 * Registers controls under a key of lowercased name and index, so lookups ignore letter case:
 * ("Freq", 3) becomes "freq.3", and a control outside an array becomes "freq.-1".
 */
#include "platform/Controls.h"

#include <QVariant>

namespace velk {

QString Controls::key(const QString &name, int index)
{
    return name.toLower() + QLatin1Char('.') + QString::number(index);
}

void Controls::add(QWidget *control, const QString &name, int index)
{
    control->setObjectName(name);
    control->setProperty("index", index);
    // A second control with the same key replaces the first in the lookup, while both stay in the
    // creation order.
    byKey_.insert(key(name, index), control);
    order_.push_back(control);
}

QWidget *Controls::find(const QString &name, int index) const
{
    return byKey_.value(key(name, index), nullptr);
}

int Controls::indexOf(const QObject *control)
{
    const QVariant v = control->property("index");
    return v.isValid() ? v.toInt() : -1;
}

} // namespace velk
