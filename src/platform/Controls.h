#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

namespace velk {

// Every control of a window by name, and by name and index for members of a
// control array. Controls are never removed: a window builds them once.
class Controls {
public:
    void add(QWidget *control, const QString &name, int index = -1);

    // nullptr when there is no such control.
    QWidget *find(const QString &name, int index = -1) const;

    template <class T>
    T *get(const QString &name, int index = -1) const
    {
        return qobject_cast<T *>(find(name, index));
    }

    const std::vector<QWidget *> &inCreationOrder() const { return order_; }

    // The index a control was created with (-1 outside an array).
    static int indexOf(const QObject *control);

private:
    static QString key(const QString &name, int index);

    QHash<QString, QWidget *> byKey_;
    std::vector<QWidget *> order_;
};

} // namespace velk
