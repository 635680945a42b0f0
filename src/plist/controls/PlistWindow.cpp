// A window's title and geometry in a node.
#include "plist/controls/PlistControls.h"

#include "plist/PlistDict.h"
#include "platform/SameText.h"

#include <QWidget>

namespace velk {

namespace {

const QString kWindowName = QStringLiteral("windowName");
const QString kWindowPos = QStringLiteral("WindowPos");

void storeGeometry(plistDict &stored, const QWidget &window)
{
    stored.SetString(kWindowName, window.windowTitle());
    // WindowPos is created once and then overwritten in place, so any other entries kept in it
    // survive.
    if (!stored.Exists(kWindowPos))
        stored.AddChild(kWindowPos);
    plistDict *pos = stored.child(kWindowPos);
    const QRect g = window.geometry();
    pos->SetInteger(QStringLiteral("left"), g.x());
    pos->SetInteger(QStringLiteral("top"), g.y());
    pos->SetInteger(QStringLiteral("width"), g.width());
    pos->SetInteger(QStringLiteral("height"), g.height());
}

// A window kept under a key that holds something else is not touched.
bool holdsWindow(plistDict &node, const QString &key)
{
    const QString type = node.GetType(key);
    // The type is compared with SameText. A mismatch is recorded on the node with the type found,
    // e.g. "Type Mismatch: Main is a string".
    if (SameText(type, "dict"))
        return true;
    node.SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a ") + type);
    return false;
}

} // namespace

void SetWindow(plistDict &node, const QString &key, const QWidget &window)
{
    // A missing key becomes an empty dictionary, so the type check passes and the geometry is
    // written into it.
    if (!node.Exists(key))
        node.AddChild(key);
    if (!holdsWindow(node, key))
        return;
    node.setMark(key, false);
    storeGeometry(*node.child(key), window);
}

void GetWindow(plistDict &node, const QString &key, QWidget &window)
{
    // A missing key is written from the window first, so the reads below give back its current
    // title and geometry.
    if (!node.Exists(key))
        SetWindow(node, key, window);
    if (!holdsWindow(node, key))
        return;
    plistDict *stored = node.child(key);
    window.setWindowTitle(stored->GetString(kWindowName));
    plistDict *pos = stored->child(kWindowPos);
    QRect g = window.geometry();
    // moveLeft and moveTop keep the size, and setWidth and setHeight keep the top-left corner.
    // Each step is applied on its own with setGeometry.
    g.moveLeft(pos->GetInteger(QStringLiteral("left")));
    window.setGeometry(g);
    g.moveTop(pos->GetInteger(QStringLiteral("top")));
    window.setGeometry(g);
    g.setWidth(pos->GetInteger(QStringLiteral("width")));
    window.setGeometry(g);
    g.setHeight(pos->GetInteger(QStringLiteral("height")));
    window.setGeometry(g);
}

void AppendWindow(plistDict &node, const QWidget &window)
{
    if (!node.CheckArray())
        return;
    node.AppendDict();
    // The new dictionary is the array's last element. If index returns nothing, nothing is stored.
    if (plistDict *element = node.index(node.count() - 1))
        storeGeometry(*element, window);
}

} // namespace velk
