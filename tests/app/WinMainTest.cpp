#include "WindowFixture.h"

#include "app/AboutWindow.h"
#include "app/MenuBar1.h"
#include "link/SerialControl.h"
#include "platform/ListBox.h"
#include "platform/TabPanel.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace velk::test {
namespace {

using StartUp = WindowFixture;

TEST_F(StartUp, WithoutPreferencesAppliesDefaultsAndWritesNothing)
{
    // With no file there is exactly one message and nothing is written. Every setting falls back:
    // empty port, baud 0, handshakes off except DataTerminalReady and RequestToSend, and a wait of
    // 6.
    openWindow();

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].endsWith(QStringLiteral(" does not exist")));
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("Velkram7000.plist")));
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_FALSE(QFile::exists(preferencesFile()));

    const SerialControl &tx = win->TX();
    EXPECT_EQ(tx.Port(), QString());
    EXPECT_EQ(tx.Baud(), 0);
    EXPECT_FALSE(tx.DTR());
    EXPECT_FALSE(tx.CTS());
    EXPECT_FALSE(tx.XON());
    EXPECT_TRUE(tx.DataTerminalReady());
    EXPECT_TRUE(tx.RequestToSend());
    EXPECT_EQ(win->link().tacks(), 6);
    EXPECT_FALSE(win->link().PortIsOpen());
}

TEST_F(StartUp, WindowOpensOnMemoriesWithQuietStatusLine)
{
    openWindow();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("VELkram7000"));
    EXPECT_EQ(win->centralWidget()->size(), QSize(900, 480));
    EXPECT_EQ(win->TabMain()->currentIndex(), 0);
    EXPECT_EQ(win->TabMain()->count(), 7);
    EXPECT_EQ(win->TabMain()->tabText(5), QStringLiteral("Audio"));
    EXPECT_EQ(win->StaticStatus()->text(), QStringLiteral("COM Port closed"));
    EXPECT_TRUE(win->ProgressMem()->isHidden());
    EXPECT_TRUE(win->StaticBarText()->isHidden());
    // No memory transfer runs at start-up, so the progress bar, its caption and the list timer
    // stay idle.
    EXPECT_FALSE(win->TimerListMem.isActive());
}

TEST_F(StartUp, FillsFiveEmptyBanksAndSelectsBankA)
{
    openWindow();
    // Each of the five banks holds 107 rows of 20 columns: a row number counted from 1, the word
    // Blank, then 18 empty cells.
    for (int bank = 0; bank < 5; ++bank) {
        const ListBox *list = win->ListBackUp(bank);
        ASSERT_EQ(list->ListCount(), 107) << bank;
        EXPECT_EQ(list->ColumnCount(), 20);
        EXPECT_TRUE(list->isHidden());
        for (int row : {0, 98, 106}) {
            EXPECT_EQ(list->Cell(row, 0), QString::number(row + 1));
            EXPECT_EQ(list->Cell(row, 1), QStringLiteral("Blank"));
            for (int col = 2; col < 20; ++col)
                EXPECT_TRUE(list->Cell(row, col).isEmpty());
        }
    }
    // Bank A is index 0.
    EXPECT_EQ(win->CurrentBank, 0);
}

TEST_F(StartUp, AppliesStoredPortSettings)
{
    // The simulated radio provides a device path that exists, so the stored port name is accepted.
    SimulatedIc7000 radio;
    ASSERT_TRUE(radio.isValid());
    writePreferences(QStringLiteral("\t<key>PortName</key>\n\t<string>%1</string>\n"
                                    "\t<key>Baud</key>\n\t<integer>13</integer>\n"
                                    "\t<key>CheckXon</key>\n\t<true/>\n"
                                    "\t<key>CheckCTS</key>\n\t<true/>\n"
                                    "\t<key>CheckDataTerminalReady</key>\n\t<false/>\n"
                                    "\t<key>Ticks</key>\n\t<integer>20</integer>\n")
                         .arg(radio.slavePath()));
    openWindow();

    EXPECT_TRUE(ui.messages().isEmpty()) << ui.events.join(QLatin1Char('|')).toStdString();
    const SerialControl &tx = win->TX();
    EXPECT_EQ(tx.Port(), radio.slavePath());
    EXPECT_EQ(tx.Baud(), 13);
    EXPECT_TRUE(tx.XON()); // stored as "CheckXon", read as "CheckXON"
    EXPECT_TRUE(tx.CTS());
    EXPECT_FALSE(tx.DTR());
    EXPECT_FALSE(tx.DataTerminalReady());
    EXPECT_TRUE(tx.RequestToSend());
    EXPECT_EQ(win->link().tacks(), 20);
    // Start-up applies the settings without opening the port, so the radio sees no bytes.
    EXPECT_FALSE(win->link().PortIsOpen());
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(StartUp, MissingPortIsReportedAndTheRestApplied)
{
    const struct {
        const char *entry;
        const char *message;
    } cases[] = {
        {"\t<key>PortName</key>\n\t<string>/dev/no-such-port</string>\n", "/dev/no-such-port - Selected COM port not found"},
        {"", " - Selected COM port not found"},
    };
    for (const auto &c : cases) {
        ui.events.clear();
        writePreferences(QString::fromLatin1(c.entry) + QStringLiteral("\t<key>Baud</key>\n\t<integer>9</integer>\n"));
        openWindow();
        EXPECT_EQ(ui.messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(win->TX().Port(), QString());
        EXPECT_EQ(win->TX().Baud(), 9);
    }
}

TEST_F(StartUp, BaudOutsideTheListKeepsTheDesignRate)
{
    // Index 14 is not taken; the serial control reports 10, not 14 and not the 0 seen with no
    // preferences.
    writePreferences(QStringLiteral("\t<key>Baud</key>\n\t<integer>14</integer>\n"));
    openWindow();
    EXPECT_EQ(win->TX().Baud(), 10);
}

// A wait beyond the port dialog's slider would make every step of a
// transfer last as long as it says, with no way out.
TEST_F(StartUp, TicksOutsideTheSliderGiveTheDefaultWait)
{
    const struct {
        const char *stored;
        int tacks;
    } cases[] = {{"1000000", 6}, {"21", 6}, {"0", 6}, {"-3", 6}, {"1", 1}, {"20", 20}, {"12", 12}};
    for (const auto &c : cases) {
        writePreferences(QStringLiteral("\t<key>Ticks</key>\n\t<integer>%1</integer>\n").arg(QString::fromLatin1(c.stored)));
        openWindow();
        EXPECT_EQ(win->link().tacks(), c.tacks) << c.stored;
    }
}

TEST_F(StartUp, NotAPlistFileIsReportedAndLeftAlone)
{
    {
        QFile f(preferencesFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello\n");
    }
    openWindow();
    // A file that fails to parse produces a single message and is neither rewritten nor replaced.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Not a plist file")});
    QFile f(preferencesFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("hello\n"));
}

using Menus = WindowFixture;

TEST_F(Menus, MemoryMenuEnablingFollowsTabSelectionAndClipboard)
{
    openWindow(true);
    auto *listMem = win->controls().get<ListBox>(QStringLiteral("ListMem"));
    for (int i = 0; i < 10; ++i)
        listMem->AddRow(QString::number(i + 1));
    listMem->SetMultipleSelection(true);

    enum Sel { None, One, Two };
    // Reading the table: Cut, Copy and Insert Blank need exactly one selected row on tab 0. Paste
    // and Insert from Clipboard also need a copied memory. Erase, Load and Save need only tab 0.
    // Two selected rows enable none of the row commands, and tabs 1 and 6 disable all eight.
    const struct {
        int tab;
        Sel selection;
        bool copied;
        const char *enabled; // first letters: Cut, cOpy, Paste, insert Blank, insert from Clipboard, Erase, Load, Save
    } cases[] = {
        {0, None, false, ".....ELS"}, {0, One, false, "CO.B.ELS"}, {0, One, true, "COPBCELS"},
        {0, Two, true, ".....ELS"},   {1, One, true, "........"},  {6, None, false, "........"},
    };
    const char *const items[] = {"MemoryCut",         "MemoryCopy",        "MemoryPaste",           "MemoryInsertBlank",
                                 "MemoryInsertfromClipboard", "MemoryEraseallandwriteTRX", "MemoryLoadBank", "MemorySaveBankas"};
    for (const auto &c : cases) {
        win->TabMain()->setCurrentIndex(c.tab);
        // Starts each round with no row selected before this case's rows are marked.
        listMem->SetListIndex(-1);
        if (c.selection != None)
            listMem->SetSelected(2, true);
        if (c.selection == Two)
            listMem->SetSelected(5, true);
        // An 18-entry list stands for one copied memory; an empty list means nothing was copied.
        win->memclip = c.copied ? QStringList(18, QStringLiteral("x")) : QStringList();
        // Enabling is recomputed explicitly here before the eight items are read.
        win->EnableMenuItems();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(win->menuBar1()->item(QString::fromLatin1(items[i]))->isEnabled(), c.enabled[i] != '.')
                << "tab " << c.tab << " selection " << c.selection << " item " << items[i];
    }
}

TEST_F(Menus, CurrentTabCommandsPressThatTabsButton)
{
    openWindow(true);
    // The button each tab's command must press: tab 5 reaches the set numbered 7, and tab 6 the
    // set numbered 6.
    const char *const expected[7][4] = {
        {"PushLoad1", "PushSave1", "PushRead1", "PushWrite1"}, {"PushLoad2", "PushSave2", "PushRead2", "PushWrite2"},
        {"PushLoad3", "Pushsave3", "PushRead3", "PushWrite3"}, {"PushLoad4", "PushSave4", "PushRead4", "PushWrite4"},
        {"PushLoad5", "PushSave5", "PushRead5", "PushWrite5"}, {"PushLoad7", "PushSave7", "PushRead7", "PushWrite7"},
        {"PushLoad6", "PushSave6", "PushRead6", "PushWrite6"},
    };
    const char *const items[4] = {"FileLoadfromFile", "FileSavetoFile", "TRCVRReadfromTRX", "TRCVRWritetoTRX"};
    for (int tab = 0; tab < 7; ++tab) {
        win->TabMain()->setCurrentIndex(tab);
        for (int command = 0; command < 4; ++command) {
            // Cleared for each command, so each trigger must press exactly one button.
            presses.clear();
            // Through the menu item, as its shortcut would.
            win->menuBar1()->item(QString::fromLatin1(items[command]))->trigger();
            EXPECT_EQ(presses, QStringList{QString::fromLatin1(expected[tab][command])}) << tab << " " << command;
        }
    }
}

TEST_F(Menus, ItemsCarryTheirTextsAndShortcuts)
{
    openWindow();
    // Texts are compared exactly, with the ampersand, trailing space and carriage return; an empty
    // QKeySequence means the item has no shortcut.
    const struct {
        const char *name;
        const char *text;
        QKeySequence shortcut;
    } cases[] = {
        {"FileLoadallfromFile", "Load all Default", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)},
        {"FileSaveastextfile", "Save all as text file...", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"TRCVRWritetoTRX", "Write to TRX", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"MemoryCut", "Cut", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X)},
        {"MemoryInsertBlank", "Insert Blank ", QKeySequence()},
        {"EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"ApplePreferences", "Preferences...\r", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    for (const auto &c : cases) {
        QAction *action = win->menuBar1()->item(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.name;
    }
}

TEST_F(Menus, AboutBoxLeavesTheMainWindowFreeToComeToTheFront)
{
    openWindow();
    win->show();
    // The About item opens the single box, which current() then returns.
    win->menuBar1()->item(QStringLiteral("AppleAbout"))->trigger();
    AboutWindow *box = AboutWindow::current();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isHidden());
    // A window kept above its owner would hide the main window for good.
    ASSERT_NE(box->windowHandle(), nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), nullptr);
    // The main window stays enabled while the box is open.
    EXPECT_TRUE(win->isEnabled());
    // The box goes with the main window.
    win.reset();
    EXPECT_EQ(AboutWindow::current(), nullptr);
}

// Keys go the platform's way: each shortcut is matched after an enabling
// pass, so a Memory command follows the list without the menu being opened.
TEST_F(Menus, ShortcutsObeyTheEnablingAndTheCurrentTab)
{
    openWindow(true);
    win->show();
    // Shortcuts need a shown, active window, so the test waits up to kWaitBoundMs for activation
    // before sending keys.
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get(), kWaitBoundMs));
    auto *listMem = win->controls().get<ListBox>(QStringLiteral("ListMem"));
    for (int i = 0; i < 10; ++i)
        listMem->AddRow(QString::number(i + 1));
    listMem->setFocus();
    int copies = 0;
    // Replaces the MemoryCopy handler with a counter, so the test only observes whether the
    // shortcut fired.
    win->setMenuHandler(QStringLiteral("MemoryCopy"), [&copies] { ++copies; });

    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(listMem, Qt::Key_C, ctrlAlt);
    EXPECT_EQ(copies, 0); // no row selected
    // With row 3 selected on tab 0, Copy is enabled and the same keys now fire it once.
    listMem->SetListIndex(3);
    QTest::keyClick(listMem, Qt::Key_C, ctrlAlt);
    EXPECT_EQ(copies, 1);
    // On tab 5 the same keys no longer fire Copy, so the count stays 1.
    win->TabMain()->setCurrentIndex(5);
    QTest::keyClick(listMem, Qt::Key_C, ctrlAlt);
    EXPECT_EQ(copies, 1);

    const struct {
        int tab;
        Qt::Key key;
        const char *pressed;
    } cases[] = {
        {2, Qt::Key_S, "Pushsave3"}, {5, Qt::Key_R, "PushRead7"}, {6, Qt::Key_R, "PushRead6"}, {4, Qt::Key_W, "PushWrite5"},
    };
    // Ctrl with S, R or W on the tab panel presses the current tab's matching button, as the menu
    // triggers did.
    for (const auto &c : cases) {
        win->TabMain()->setCurrentIndex(c.tab);
        presses.clear();
        QTest::keyClick(win->TabMain(), c.key, Qt::ControlModifier);
        EXPECT_EQ(presses, QStringList{QString::fromLatin1(c.pressed)}) << c.tab;
    }
}

} // namespace
} // namespace velk::test
