/*
 * Gives editor tests their access to the window. The typed getters and the script both look up
 * controls by name in the window's control registry, and the script selects rows through the
 * memory list. load() clears the recorded UI events after it selects a row, so later checks see
 * only what the test's own steps caused.
 */
#include "EditorFixture.h"

#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace velk::test {

QComboBox *EditorFixture::pop(const QString &name) const { return win->controls().get<QComboBox>(name); }
QLineEdit *EditorFixture::edit(const QString &name) const { return win->controls().get<QLineEdit>(name); }
QCheckBox *EditorFixture::check(const QString &name) const { return win->controls().get<QCheckBox>(name); }
QPushButton *EditorFixture::button(const QString &name) const { return win->controls().get<QPushButton>(name); }

ControlScript EditorFixture::script() const
{
    return {[this](const QString &name) { return win->control(name); }, [this](int row) { list()->SetListIndex(row); }};
}

void EditorFixture::apply(const QString &steps) { script().apply(steps); }

QString EditorFixture::mismatches(const QString &expected) const { return script().mismatches(expected); }

void EditorFixture::load(int row)
{
    list()->SetListIndex(row);
    ui.events.clear();
}

void EditorFixture::activate()
{
    win->show();
    win->activateWindow();
    // Focus changes need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get(), kWaitBoundMs));
}

} // namespace velk::test
