#include "app/AboutWindow.h"
#include "support/RecordingUi.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace velk::test {
namespace {

void settle()
{
    // Deferred deletes run when control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutBox, OneAtATimeAndNotModal)
{
    AboutWindow *first = AboutWindow::showSingle();
    AboutWindow *second = AboutWindow::showSingle();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("About VELkram7000"));
    EXPECT_EQ(first->size(), QSize(394, 254));
    first->PushOkay_Action();
    settle();
    EXPECT_EQ(AboutWindow::current(), nullptr);
    EXPECT_NE(AboutWindow::showSingle(), nullptr);
    AboutWindow::current()->close();
    settle();
}

TEST(AboutBox, AnyKeyClosesIt)
{
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left}) {
        AboutWindow *box = AboutWindow::showSingle();
        QTest::keyClick(box, key);
        settle();
        EXPECT_EQ(AboutWindow::current(), nullptr) << key;
    }
}

TEST(AboutBox, LinkLabelsOpenTheWebAndMailLinks)
{
    RecordingUi ui;
    AboutWindow *box = AboutWindow::showSingle();
    // Presses land on the labels, which let them through to the areas below.
    for (QPoint at : {QPoint(200, 190), QPoint(230, 122)}) {
        QWidget *target = box->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(box, at));
    }
    EXPECT_EQ(ui.events, (QStringList{QStringLiteral("url:") + AboutWindow::kWebAddress,
                                      QStringLiteral("url:mailto:") + AboutWindow::kMailAddress}));
    EXPECT_EQ(AboutWindow::current(), box);
    box->close();
    settle();
}

} // namespace
} // namespace velk::test
