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

void EditorFixture::apply(const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = step.section(QLatin1Char('='), 0, 0);
        const QString value = step.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' '));
        if (name == QLatin1String("select")) {
            list()->SetListIndex(value.toInt());
        } else if (QComboBox *p = pop(name)) {
            const int index = value.isEmpty() ? -1 : p->findText(value);
            ASSERT_TRUE(value.isEmpty() || index >= 0) << step.toStdString();
            p->setCurrentIndex(index);
        } else if (QCheckBox *c = check(name)) {
            c->setChecked(value == QLatin1String("on"));
        } else if (QLineEdit *e = edit(name)) {
            e->setText(value);
        } else {
            FAIL() << "no control for " << step.toStdString();
        }
    }
}

QString EditorFixture::mismatches(const QString &expected) const
{
    QStringList wrong;
    for (const QString &item : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('+')) || item.startsWith(QLatin1Char('-'))) {
            QWidget *w = win->control(item.mid(1));
            const bool want = item.startsWith(QLatin1Char('+'));
            if (!w || w->isEnabled() != want)
                wrong << item;
            continue;
        }
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const QString want = item.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' '));
        QString have = QStringLiteral("<none>");
        if (QComboBox *p = pop(name))
            have = p->currentText();
        else if (QCheckBox *c = check(name))
            have = c->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (QLineEdit *e = edit(name))
            have = e->text();
        if (have != want)
            wrong << item + QStringLiteral(" (is \"") + have + QStringLiteral("\")");
    }
    return wrong.join(QStringLiteral(", "));
}

void EditorFixture::load(int row)
{
    list()->SetListIndex(row);
    ui.events.clear();
}

void EditorFixture::activate()
{
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
}

} // namespace velk::test
