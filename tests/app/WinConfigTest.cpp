/*
 * Drives the WinConfig port dialog over a WindowFixture main window. It checks that the dialog
 * shows the stored preferences, and that Okay saves them, applies them to the serial control and
 * link, and opens the port. It also checks that Cancel changes nothing. The dialog takes its
 * starting values from the preferences file as it stands when the dialog is built, which the ticks
 * test shows by rewriting the file between dialogs on one window. Each dialog lives in an inner
 * block, so it is destroyed before the results are checked.
 */
#include "WindowFixture.h"

#include "app/WinConfig.h"
#include "platform/Paths.h"
#include "plist/Plist.h"
#include "support/SimulatedIc7000.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSlider>

namespace velk::test {
namespace {

class PortDialog : public WindowFixture {
protected:
    // Returns the raw saved file, or empty bytes when it can't be opened, for instance when
    // nothing was saved.
    QByteArray preferencesText() const
    {
        QFile f(preferencesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PortDialog, ShowsStoredSettingsWithTheStartUpWaitForAMissingTicks)
{
    SimulatedIc7000 radio;
    writePreferences(QStringLiteral("\t<key>PortName</key>\n\t<string>%1</string>\n"
                                    "\t<key>Baud</key>\n\t<integer>12</integer>\n"
                                    "\t<key>CheckCTS</key>\n\t<true/>\n")
                         .arg(radio.slavePath()));
    openWindow();
    WinConfig dialog(*win);
    EXPECT_EQ(dialog.PopupPort()->currentText(), radio.slavePath());
    EXPECT_EQ(dialog.PopupBaud()->currentText(), QStringLiteral("38400"));
    EXPECT_TRUE(dialog.check("CheckCTS")->isChecked());
    EXPECT_FALSE(dialog.check("CheckXon")->isChecked());
    // No Ticks entry was written, so the slider shows 6.
    EXPECT_EQ(dialog.SliderTicks()->value(), 6);
}

TEST_F(PortDialog, TicksOutsideTheSliderShowTheStartUpWait)
{
    const struct {
        const char *stored;
        int shown;
    } cases[] = {{"0", 6}, {"21", 6}, {"-3", 6}, {"1", 1}, {"20", 20}, {"12", 12}};
    openWindow();
    for (const auto &c : cases) {
        writePreferences(QStringLiteral("\t<key>Ticks</key>\n\t<integer>%1</integer>\n").arg(QString::fromLatin1(c.stored)));
        WinConfig dialog(*win);
        EXPECT_EQ(dialog.SliderTicks()->value(), c.shown) << c.stored;
    }
}

TEST_F(PortDialog, OkayStoresAppliesAndOpensWithoutSendingAFrame)
{
    SimulatedIc7000 radio;
    writePreferences(QStringLiteral("\t<key>PortName</key>\n\t<string>%1</string>\n"
                                    "\t<key>Filterwidth.1</key>\n\t<integer>7</integer>\n")
                         .arg(radio.slavePath()));
    openWindow();
    ui.events.clear();
    {
        WinConfig dialog(*win);
        // Index 13 is stored as Baud 13 and reaches the serial control, as read back below.
        dialog.PopupBaud()->setCurrentIndex(13);
        dialog.check("CheckXon")->setChecked(true);
        dialog.SliderTicks()->setValue(3);
        dialog.PushOkay_Action();
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.events.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(win->StaticStatus()->text(), QStringLiteral("COM Port open"));
    EXPECT_TRUE(win->link().PortIsOpen());
    // The slider value becomes the link's wait, here 3.
    EXPECT_EQ(win->link().tacks(), 3);
    EXPECT_EQ(win->TX().Baud(), 13);
    EXPECT_TRUE(win->TX().XON());
    // Opening the port sends nothing to the radio.
    EXPECT_TRUE(radio.received().isEmpty());

    const QByteArray text = preferencesText();
    // Every dialog setting is written, and the unrelated Filterwidth.1 entry from the earlier file
    // survives the save.
    for (const char *key : {"PortName", "Baud", "CheckXon", "CheckCTS", "CheckDTR", "CheckDataTerminalReady",
                            "CheckRequestToSend", "Ticks", "Filterwidth.1"})
        EXPECT_TRUE(text.contains(QByteArray("<key>") + key + "</key>")) << key;
    EXPECT_TRUE(text.contains("<integer>13</integer>"));

    // The next transfer finds the port open and sends no transceive frame.
    EXPECT_TRUE(win->link().OpenPort());
    EXPECT_TRUE(radio.received().isEmpty());
}

// A fresh account has no preferences folder yet: the first save makes it.
TEST_F(PortDialog, OkayOnAFreshAccountCreatesThePreferencesFolder)
{
    // A folder two levels below the temporary directory, which does not exist yet.
    SetPreferencesFolder(dir.filePath(QStringLiteral("fresh/.config")));
    openWindow();
    ui.events.clear();
    {
        WinConfig dialog(*win);
        dialog.SliderTicks()->setValue(4);
        dialog.PushOkay_Action();
    }
    EXPECT_FALSE(ui.messages().join(QLatin1Char('|')).contains(QStringLiteral("Could not open file for saving")));
    // Reading the saved plist back shows that the folder and the file were both created.
    EXPECT_EQ(plist(preferencesFile()).root()->GetInteger(QStringLiteral("Ticks")), 4);
}

TEST_F(PortDialog, OkayWithAMissingPortReportsTheErrorCode)
{
    openWindow();
    ui.events.clear();
    {
        WinConfig dialog(*win);
        // Without a stored PortName the port popup has nothing selected.
        ASSERT_EQ(dialog.PopupPort()->currentIndex(), -1);
        dialog.PushOkay_Action();
    }
    EXPECT_FALSE(win->link().PortIsOpen());
    EXPECT_EQ(win->StaticStatus()->text(), QStringLiteral("Can't open COM Port"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("Can't open COM Port")));
    EXPECT_TRUE(ui.messages()[0].endsWith(QStringLiteral("Error 101 -  PortNotFound"))) << ui.messages()[0].toStdString();
    // The failure is reported by one message and no beep, and the preferences are still saved.
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_TRUE(QFile::exists(preferencesFile()));
}

TEST_F(PortDialog, TicksOfAnotherTypeIsReportedButStillApplied)
{
    writePreferences(QStringLiteral("\t<key>Ticks</key>\n\t<string>fast</string>\n"));
    openWindow();
    ui.events.clear();
    {
        WinConfig dialog(*win);
        dialog.SliderTicks()->setValue(9);
        dialog.PushOkay_Action();
    }
    ASSERT_GE(ui.messages().size(), 1);
    // A Ticks entry of the wrong type is reported by key and type. The slider's 9 still reaches
    // the link, and the string entry stays in the file unchanged.
    EXPECT_EQ(ui.messages()[0], QStringLiteral("Type Mismatch: Ticks is a string"));
    EXPECT_EQ(win->link().tacks(), 9);
    EXPECT_TRUE(preferencesText().contains("<string>fast</string>"));
}

TEST_F(PortDialog, CancelChangesNothing)
{
    openWindow();
    const int tacks = win->link().tacks();
    {
        WinConfig dialog(*win);
        dialog.SliderTicks()->setValue(15);
        dialog.check("CheckDTR")->setChecked(true);
        // Cancel discards the slider and check changes: the link keeps its wait, DTR stays off, no
        // file is written and the port stays closed.
        dialog.PushCancel_Action();
    }
    EXPECT_EQ(win->link().tacks(), tacks);
    EXPECT_FALSE(win->TX().DTR());
    EXPECT_FALSE(QFile::exists(preferencesFile()));
    EXPECT_EQ(win->StaticStatus()->text(), QStringLiteral("COM Port closed"));
}

} // namespace
} // namespace velk::test
