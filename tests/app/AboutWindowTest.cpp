/*
 * Checks the about box that AboutWindow::showSingle opens. Repeated calls give one non-modal
 * window, reachable through current(). The Okay button or any key closes it. Clicks on or beside
 * its two link labels open the web and mail addresses. Each test closes the box and then calls
 * settle, since current() only reads null once the posted deletion has run.
 */
#include "app/AboutWindow.h"
#include "support/RecordingUi.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace velk::test {
namespace {

// Runs only deferred-delete events, for every receiver, so a closed box is destroyed without
// spinning the whole event loop.
void settle()
{
    // Deferred deletes run when control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutBox, OneAtATimeAndNotModal)
{
    // A second call while the box is open returns the same window rather than building another.
    AboutWindow *first = AboutWindow::showSingle();
    AboutWindow *second = AboutWindow::showSingle();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("About VELkram7000"));
    EXPECT_EQ(first->size(), QSize(394, 254));
    first->PushOkay_Action();
    settle();
    // After Okay and settle no instance remains, so the next showSingle builds a fresh box.
    EXPECT_EQ(AboutWindow::current(), nullptr);
    EXPECT_NE(AboutWindow::showSingle(), nullptr);
    AboutWindow::current()->close();
    settle();
}

TEST(AboutBox, AnyKeyClosesIt)
{
    // Letter, Return, Escape and arrow keys all close it; each round opens a new box because the
    // previous one was deleted.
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
    // RecordingUi logs each opened link as "url:" followed by the address; the mail link carries
    // the mailto: scheme.
    const QString web = QStringLiteral("url:") + AboutWindow::kWebAddress;
    const QString mail = QStringLiteral("url:mailto:") + AboutWindow::kMailAddress;
    // Anywhere on a label, also where it reaches past its click area, and on
    // the part of a click area beside its label.
    const struct {
        QPoint at;
        QString opened;
    } cases[] = {
        {{200, 190}, web}, {{367, 185}, web}, {{200, 199}, web}, {{177, 185}, web},
        {{230, 122}, mail}, {{368, 120}, mail}, {{208, 125}, mail},
    };
    for (const auto &c : cases) {
        ui.events.clear();
        // childAt gives the deepest widget under the point, so the click reaches whichever label
        // or click area lies there, in that widget's own coordinates.
        QWidget *target = box->childAt(c.at);
        ASSERT_NE(target, nullptr) << c.at.x() << "," << c.at.y();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(box, c.at));
        EXPECT_EQ(ui.events, QStringList{c.opened}) << c.at.x() << "," << c.at.y();
    }
    // Following a link leaves the box open.
    EXPECT_EQ(AboutWindow::current(), box);
    box->close();
    settle();
}

} // namespace
} // namespace velk::test
