#pragma once

#include <QHash>
#include <QMenuBar>
#include <QString>

class QAction;

namespace velk {

// The application's menu bar: File, TRCVR, Edit and Memory, built from one
// table. Items are found by their given name.
class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar1(QWidget *parent = nullptr);

    // The item of that name, or nullptr.
    QAction *item(const QString &name) const;

    // Names of the items whose enabling is decided by the window (automatic
    // enabling off), in table order.
    const QStringList &manualItems() const { return manual_; }

    // Names of the items that have a handler, in table order.
    const QStringList &boundItems() const { return bound_; }

private:
    QHash<QString, QAction *> items_;
    QStringList manual_;
    QStringList bound_;
};

} // namespace velk
