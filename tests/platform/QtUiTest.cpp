// The real boxes, driven while they run modal.
#include "platform/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace velk {
namespace {

// Runs inspect on the next message box that opens, then presses its button.
void whenABoxOpens(const std::function<void(QMessageBox &)> &inspect, QMessageBox::StandardButton press)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        inspect(*box);
        box->button(press)->click();
    });
    poll->start(5);
}

// The erase question warns: caution icon, Yes and No, No the default.
TEST(QtUi, YesNoQuestionWarnsWithNoAsDefault)
{
    const struct {
        QMessageBox::StandardButton press;
        bool answer;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto &c : cases) {
        QtUi ui;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        bool noIsDefault = false;
        QMessageBox::StandardButtons buttons;
        whenABoxOpens(
            [&](QMessageBox &box) {
                icon = box.icon();
                text = box.text();
                buttons = box.standardButtons();
                noIsDefault = box.defaultButton() == box.button(QMessageBox::No);
            },
            c.press);
        EXPECT_EQ(ui.askYesNo(QStringLiteral("Do you realy want to delete Bank C?")), c.answer);
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(text, QStringLiteral("Do you realy want to delete Bank C?"));
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(noIsDefault);
    }
}

} // namespace
} // namespace velk
