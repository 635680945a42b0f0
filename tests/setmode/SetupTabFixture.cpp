/*
 * Implements the fixture shared by the set-mode tests. SetUp points preferences at a temporary
 * folder, builds the main window, lets a subclass add its tabs before the Setup tab, and opens the
 * port on the simulated radio. TearDown destroys the window before it clears the folder. The
 * helpers find controls by name and index through the window's registry. tabValues and
 * setModeFrames give snapshots of the tab's state and of the radio's traffic for comparisons.
 */
#include "SetupTabFixture.h"

#include "platform/Paths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace velk::test {

void SetupTabFixture::SetUp()
{
    // A failed ASSERT here ends SetUp, and gtest then skips the test body.
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    // This is set before the window exists, so the window and its tabs use the temporary folder
    // from the start.
    SetPreferencesFolder(dir.path());
    win = std::make_unique<WinMain>();
    // The virtual call works here because SetUp runs after the derived fixture is fully built.
    addOtherTabs();
    tab = AddTab<SetupTab>(*win);
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void SetupTabFixture::TearDown()
{
    // The window goes first, while the temporary folder is still the preferences folder.
    win.reset();
    SetPreferencesFolder(QString());
}

QComboBox *SetupTabFixture::pop(const char *name, int index) const
{
    // An index of -1 looks up a control whose name carries no index.
    return win->controls().get<QComboBox>(QString::fromLatin1(name), index);
}

QSlider *SetupTabFixture::slider(const char *name, int index) const
{
    return win->controls().get<QSlider>(QString::fromLatin1(name), index);
}

QLineEdit *SetupTabFixture::edit(const char *name, int index) const
{
    return win->controls().get<QLineEdit>(QString::fromLatin1(name), index);
}

QLabel *SetupTabFixture::label(const char *name, int index) const
{
    return win->controls().get<QLabel>(QString::fromLatin1(name), index);
}

void SetupTabFixture::click(const char *button) const
{
    win->controls().get<QPushButton>(QString::fromLatin1(button))->click();
}

QStringList SetupTabFixture::tabValues() const
{
    QStringList lines;
    for (const SetModeItemRow &row : SetModeItemTable()) {
        const SetModeValue v = tab->valueOf(row);
        // One line per item with its number, text and sign, so comparing two lists catches a
        // change in any field.
        lines << QStringLiteral("%1 %2 %3 %4").arg(row.item).arg(v.number).arg(v.text).arg(v.sign);
    }
    return lines;
}

QList<QByteArray> SetupTabFixture::setModeFrames()
{
    QList<QByteArray> frames;
    for (const QByteArray &frame : radio.receivedFrames())
        if (frame.startsWith(QByteArray::fromHex("FEFE70001A05")))
            frames << frame;
    return frames;
}

} // namespace velk::test
