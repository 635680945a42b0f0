/*
 * Runs the step and expectation strings of ControlScript against widgets that the control callback
 * finds by name; select rows go through the select callback. apply splits the steps on blanks and
 * sets each combo box, check box or line edit in turn. mismatches reads the same kinds of widget
 * back, plus the enabled state, and gathers what differs. Both use valueOf, so "_" stands for a
 * blank inside a value.
 */
#include "support/ControlScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace velk::test {

namespace {
// Takes the text after the first '=' with "_" turned into blanks, so "EditName=New_York" gives
// "New York". A step with no '=' gives an empty value.
QString valueOf(const QString &step) { return step.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' ')); }
} // namespace

void ControlScript::apply(const QString &steps) const
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = step.section(QLatin1Char('='), 0, 0);
        const QString value = valueOf(step);
        // "select" names no control, so no lookup is made for it.
        QWidget *w = name == QLatin1String("select") ? nullptr : control(name);
        if (name == QLatin1String("select")) {
            select(value.toInt());
        } else if (auto *p = qobject_cast<QComboBox *>(w)) {
            // An empty value clears the selection with index -1. A text not in the list fails, and
            // ASSERT_TRUE then returns from apply, so later steps are not applied.
            const int index = value.isEmpty() ? -1 : p->findText(value);
            ASSERT_TRUE(value.isEmpty() || index >= 0) << step.toStdString();
            p->setCurrentIndex(index);
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            // Any value other than "on", including an empty one, unchecks the box.
            c->setChecked(value == QLatin1String("on"));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(value);
        } else {
            // This also catches a name that the callback could not find, since a null widget
            // matches none of the casts.
            FAIL() << "no control for " << step.toStdString();
        }
    }
}

QString ControlScript::mismatches(const QString &expected) const
{
    QStringList wrong;
    for (const QString &item : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('+')) || item.startsWith(QLatin1Char('-'))) {
            // A control that cannot be found is reported as wrong whichever sign was asked for.
            QWidget *w = control(item.mid(1));
            const bool want = item.startsWith(QLatin1Char('+'));
            if (!w || w->isEnabled() != want)
                wrong << item;
            continue;
        }
        QWidget *w = control(item.section(QLatin1Char('='), 0, 0));
        const QString want = valueOf(item);
        QString have = QStringLiteral("<none>");
        if (auto *p = qobject_cast<QComboBox *>(w))
            have = p->currentText();
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            have = c->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            have = e->text();
        if (have != want)
            wrong << item + QStringLiteral(" (is \"") + have + QStringLiteral("\")");
    }
    // Joined with ", ", so an empty result means every item held.
    return wrong.join(QStringLiteral(", "));
}

} // namespace velk::test
