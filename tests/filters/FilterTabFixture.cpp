/*
 * Builds, for each test, a main window with a filter tab whose port is on a paced simulated radio,
 * and keeps the preferences in a temporary folder. It also gives tests list and string views of
 * the tab's controls and of the frames the radio received. SetUp must run before any helper,
 * because win and tab are only set there. TearDown destroys the window before it clears the
 * preferences folder.
 */
#include "FilterTabFixture.h"

#include "platform/Paths.h"
#include "support/OpenSettled.h"
#include "support/TabWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace velk::test {

void FilterTabFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    // Echoes and replies are stored under the context in force when they
    // are parsed, so each must land within its own step.
    radio.setPaced(true);
    SetPreferencesFolder(dir.path());
    win = std::make_unique<WinMain>();
    tab = AddTab<FilterTab>(*win);
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void FilterTabFixture::TearDown()
{
    // The window is destroyed while the preferences folder still points at the temporary one, and
    // only then is the folder setting cleared.
    win.reset();
    SetPreferencesFolder(QString());
}

void FilterTabFixture::click(const char *button)
{
    win->controls().get<QPushButton>(QString::fromLatin1(button))->click();
}

QString FilterTabFixture::boxes() const
{
    QString out;
    for (int i : {1, 2, 3, 7, 8, 9}) {
        if (i == 7)
            out += QLatin1Char(' ');
        const QCheckBox *box = tab->CheckSharp(i);
        const QChar c = box->isChecked() ? QLatin1Char('X') : QLatin1Char('-');
        out += box->isHidden() ? (c == QLatin1Char('X') ? QLatin1Char('x') : QLatin1Char('_')) : c;
    }
    return out;
}

QList<int> FilterTabFixture::widths() const
{
    QList<int> out;
    for (int i = 1; i <= 12; ++i)
        out << tab->PopWidth(i)->currentIndex();
    return out;
}

QList<int> FilterTabFixture::agcTimes() const
{
    QList<int> out;
    for (int i = 1; i <= 12; ++i)
        out << tab->PopAGC(i)->currentIndex();
    return out;
}

void FilterTabFixture::setWidths(const QList<int> &indices)
{
    for (int i = 1; i <= 12; ++i)
        tab->PopWidth(i)->setCurrentIndex(indices.at(i - 1));
}

void FilterTabFixture::setAgcTimes(const QList<int> &indices)
{
    for (int i = 1; i <= 12; ++i)
        tab->PopAGC(i)->setCurrentIndex(indices.at(i - 1));
}

QStringList FilterTabFixture::sentBodies()
{
    QStringList out;
    for (const QByteArray &frame : radio.receivedFrames())
        out << QString::fromLatin1(frame.mid(4, frame.size() - 5).toHex(' ').toUpper());
    return out;
}

void FilterTabFixture::openPort()
{
    ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
    radio.clearReceived();
    // Also drops any message or beep raised while opening, so a test sees only what its own clicks
    // caused.
    ui.events.clear();
}

} // namespace velk::test
