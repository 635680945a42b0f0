/*
 * Builds the main window, wires its menus and hands the serial link's replies to the tabs. The
 * constructor creates the window-level controls through a factory that registers them by name in
 * controls_, the table every lookup here reads. It then points the link's status and reply parsing
 * at this window and binds the menus. addTab adds each tab's controls to the same table, and Open
 * runs once afterwards. A menu choice reaches its handler through chooseMenuItem, which reruns the
 * enabling pass first, so a disabled item does nothing; the same pass runs before a menu opens, on
 * a tab change and before a shortcut is matched.
 */
#include "app/WinMain.h"

#include "app/AboutWindow.h"
#include "app/MenuBar1.h"
#include "app/Tab.h"
#include "app/WinConfig.h"
#include "app/WindowLayout.h"
#include "platform/ControlFactory.h"
#include "platform/ListBox.h"
#include "platform/TabPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace velk {

namespace {

// Buttons the current-tab commands press, by tab value: load, save, read,
// write. The "Audio" tab's buttons carry the number 7, the "Setup" tab's 6.
const char *const kTabButtons[7][4] = {
    {"PushLoad1", "PushSave1", "PushRead1", "PushWrite1"},
    {"PushLoad2", "PushSave2", "PushRead2", "PushWrite2"},
    {"PushLoad3", "Pushsave3", "PushRead3", "PushWrite3"},
    {"PushLoad4", "PushSave4", "PushRead4", "PushWrite4"},
    {"PushLoad5", "PushSave5", "PushRead5", "PushWrite5"},
    {"PushLoad7", "PushSave7", "PushRead7", "PushWrite7"},
    {"PushLoad6", "PushSave6", "PushRead6", "PushWrite6"},
};

// The Edit menu edits the focused field, as the platform would.
const std::pair<const char *, void (*)(QLineEdit *)> kEditItems[] = {
    {"EditUndo", [](QLineEdit *e) { e->undo(); }},   {"EditCut", [](QLineEdit *e) { e->cut(); }},
    {"EditCopy", [](QLineEdit *e) { e->copy(); }},   {"EditPaste", [](QLineEdit *e) { e->paste(); }},
    {"EditClear", [](QLineEdit *e) { e->del(); }},
};

} // namespace

WinMain::WinMain() : menuBar_(new MenuBar1(this)), content_(new QWidget(this))
{
    setObjectName(QStringLiteral("WinMain"));
    setMenuBar(menuBar_);
    setWindowTitle(QStringLiteral("VELkram7000"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::CustomizeWindowHint);
    // With a 900 by 480 content area, the fixed-size constraint below makes the window that size
    // plus the menu bar, so the user cannot resize it.
    content_->setFixedSize(900, 480);
    setCentralWidget(content_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Only configured here, as a one-shot of 1000 ms; this file neither starts it nor connects its
    // timeout.
    TimerListMem.setObjectName(QStringLiteral("TimerListMem"));
    TimerListMem.setSingleShot(true);
    TimerListMem.setInterval(1000);

    // The factory has to exist before createWindowControls and addTab, which both build through it
    // into controls_.
    factory_ = std::make_unique<ControlFactory>(controls_, content_);
    createWindowControls();
    // The link reports port state through setPortStatus and delivers parsed replies to the Get
    // methods below.
    link_.setStatus(this);
    link_.dispatcher().setParsers(this);
    // Menus are bound last, because binding connects to TabMain, which createWindowControls has
    // just made.
    bindMenus();
}

// The About box is a window of its own; it ends with the main window.
WinMain::~WinMain() { delete AboutWindow::current(); }

void WinMain::createWindowControls()
{
    const std::vector<LayoutRow> layout = windowLayout();
    factory_->create(layout);
}

void WinMain::addTab(std::unique_ptr<Tab> tab)
{
    // Controls are created before the tab binds its handlers, and the window keeps the tab alive
    // from here on.
    tab->createControls(*factory_);
    tab->bind();
    tabs_.push_back(std::move(tab));
}

void WinMain::Open()
{
    // Each tab's open step runs before StartUp, and a final enabling pass sets the menus for the
    // first tab shown.
    for (const auto &tab : tabs_)
        tab->open();
    StartUp();
    EnableMenuItems();
}

TabPanel *WinMain::TabMain() const { return controls_.get<TabPanel>(QStringLiteral("TabMain")); }
QLabel *WinMain::StaticStatus() const { return controls_.get<QLabel>(QStringLiteral("StaticStatus")); }
QLabel *WinMain::StaticBarText() const { return controls_.get<QLabel>(QStringLiteral("StaticBarText")); }
QProgressBar *WinMain::ProgressMem() const { return controls_.get<QProgressBar>(QStringLiteral("ProgressMem")); }
// bank runs from 0 to 4, the five hidden lists of the window layout.
ListBox *WinMain::ListBackUp(int bank) const { return controls_.get<ListBox>(QStringLiteral("ListBackUp"), bank); }

void WinMain::setPortStatus(const QString &text) { StaticStatus()->setText(text); }

void WinMain::bindMenus()
{
    // Every bound item goes through chooseMenuItem, so a handler runs only if the item is still
    // enabled after a fresh pass; a bound item with no handler does nothing.
    for (const QString &name : menuBar_->boundItems()) {
        QAction *action = menuBar_->item(name);
        connect(action, &QAction::triggered, this, [this, name] { chooseMenuItem(name); });
    }
    // A later setMenuHandler call with the same name replaces the handler set here.
    setMenuHandler(QStringLiteral("FileLoadfromFile"), [this] { _FileLoadfromFile_Action(); });
    setMenuHandler(QStringLiteral("FileSavetoFile"), [this] { _FileSavetoFile_Action(); });
    setMenuHandler(QStringLiteral("TRCVRReadfromTRX"), [this] { _TRCVRReadfromTRX_Action(); });
    setMenuHandler(QStringLiteral("TRCVRWritetoTRX"), [this] { _TRCVRWritetoTRX_Action(); });
    setMenuHandler(QStringLiteral("ApplePreferences"), [this] { _ApplePreferences_Action(); });
    setMenuHandler(QStringLiteral("AppleAbout"), [this] { _AppleAbout_Action(); });

    // Queued, so quit runs after the triggered signal has been handled rather than inside it.
    connect(menuBar_->item(QStringLiteral("FileQuit")), &QAction::triggered, qApp, &QApplication::quit,
            Qt::QueuedConnection);
    for (const auto &[name, operation] : kEditItems)
        connect(menuBar_->item(QString::fromLatin1(name)), &QAction::triggered, this, [op = operation] {
            // Only a focused line edit is acted on; with any other widget focused, or none, the
            // choice does nothing.
            if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                op(edit);
        });

    // A menu-enabling pass before a menu opens; the window also runs one
    // whenever the state the rules read changes, so shortcuts obey them too.
    for (QAction *menuAction : menuBar_->actions())
        if (QMenu *menu = menuAction->menu())
            connect(menu, &QMenu::aboutToShow, this, &WinMain::EnableMenuItems);
    // The enabling rules read the current tab index, so a tab change has to refresh them.
    connect(TabMain(), &QTabWidget::currentChanged, this, &WinMain::EnableMenuItems);
    // An application-wide filter sees every ShortcutOverride, whichever widget has focus.
    qApp->installEventFilter(this);
}

bool WinMain::eventFilter(QObject *watched, QEvent *event)
{
    // A key is about to be matched against the shortcuts: bring the
    // enabling up to date first.
    if (event->type() == QEvent::ShortcutOverride)
        EnableMenuItems();
    // The filter only refreshes the enabling; the event is handed on to the base class's filter.
    return QMainWindow::eventFilter(watched, event);
}

void WinMain::setMenuHandler(const QString &item, std::function<void()> handler)
{
    menuHandlers_.insert(item, std::move(handler));
}

void WinMain::chooseMenuItem(const QString &item)
{
    EnableMenuItems();
    QAction *action = menuBar_->item(item);
    if (!action || !action->isEnabled())
        return;
    // value gives an empty function for a name with no handler, and the check skips it.
    const auto handler = menuHandlers_.value(item);
    if (handler)
        handler();
}

void WinMain::EnableMenuItems()
{
    auto enable = [this](const char *name) { menuBar_->item(QString::fromLatin1(name))->setEnabled(true); };
    // Every manual item is switched off first, so an item that no rule below turns on stays
    // disabled.
    for (const QString &name : menuBar_->manualItems())
        menuBar_->item(name)->setEnabled(false);

    // On the Memories tab (index 0), the channel commands need exactly one selected row; with two
    // rows selected, Copy stays off. Paste also needs memclip to hold a copied channel.
    if (TabMain()->currentIndex() == 0) {
        auto *listMem = controls_.get<ListBox>(QStringLiteral("ListMem"));
        if (listMem && listMem->SelCount() == 1) {
            enable("MemoryCopy");
            enable("MemoryCut");
            enable("MemoryInsertBlank");
            if (!memclip.isEmpty()) {
                enable("MemoryPaste");
                enable("MemoryInsertfromClipboard");
            }
        }
    }
    // The bank and erase commands need only the Memories tab, not a selection.
    if (TabMain()->currentIndex() == 0) {
        enable("MemoryEraseallandwriteTRX");
        enable("MemoryLoadBank");
        enable("MemorySaveBankas");
    }
}

bool WinMain::pressCurrentTabButton(TabCommand command)
{
    // The tab index picks the row of kTabButtons and the command picks the column: index 5 with
    // Write gives PushWrite7. An index outside 0 to 6, such as -1 with no tab, presses nothing,
    // and the result is false in every case.
    const int tab = TabMain()->currentIndex();
    if (tab < 0 || tab > 6)
        return false;
    const char *name = kTabButtons[tab][static_cast<int>(command)];
    // A name with no registered button is skipped, so the command does nothing on that tab.
    if (auto *button = controls_.get<QPushButton>(QString::fromLatin1(name)))
        button->click();
    return false;
}

bool WinMain::_FileLoadfromFile_Action() { return pressCurrentTabButton(TabCommand::Load); }
bool WinMain::_FileSavetoFile_Action() { return pressCurrentTabButton(TabCommand::Save); }
bool WinMain::_TRCVRReadfromTRX_Action() { return pressCurrentTabButton(TabCommand::Read); }
bool WinMain::_TRCVRWritetoTRX_Action() { return pressCurrentTabButton(TabCommand::Write); }

bool WinMain::_ApplePreferences_Action()
{
    // Modal: exec returns only once the dialog closes, and the dialog lives on this stack frame.
    WinConfig dialog(*this);
    dialog.exec();
    return false;
}

bool WinMain::_AppleAbout_Action()
{
    // No owner: the main window must be able to come in front of the box.
    AboutWindow::showSingle();
    return false;
}

void WinMain::closeEvent(QCloseEvent *event)
{
    // Closing the window quits; nothing is saved, and a transfer running
    // in a wait sends nothing more.
    link_.setClosing();
    event->accept();
    // Quitting as well as accepting ends the application even while the ownerless About box is
    // still open.
    QApplication::quit();
}

// Every reply goes to every tab; each acts on its own group only.
void WinMain::GetMemory(const QByteArray &hex, const QByteArray &raw) { toTabs([&](Tab &t) { t.GetMemory(hex, raw); }); }
// toTabs visits the tabs in the order addTab added them.
void WinMain::GetVFO(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetVFO(hex); }); }
void WinMain::GetFilterWidth(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetFilterWidth(hex); }); }
void WinMain::GetFilterShape(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetFilterShape(hex); }); }
void WinMain::GetAGCTime(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetAGCTime(hex); }); }
void WinMain::GetAGCx(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetAGCx(hex); }); }
void WinMain::GetCW(const QByteArray &hex, const QByteArray &raw) { toTabs([&](Tab &t) { t.GetCW(hex, raw); }); }
void WinMain::GetAudio(const QByteArray &hex) { toTabs([&](Tab &t) { t.GetAudio(hex); }); }
void WinMain::GetSetup(const QByteArray &hex, const QByteArray &raw) { toTabs([&](Tab &t) { t.GetSetup(hex, raw); }); }

} // namespace velk
