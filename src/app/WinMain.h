#pragma once

#include "link/CivLink.h"
#include "link/LinkStatus.h"
#include "link/ReplyParsers.h"
#include "platform/Controls.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velk {

class ControlFactory;
class ListBox;
class MenuBar1;
class Tab;
class TabPanel;

// The main window: the tab panel, the status line, the serial link, the
// menus, and the window properties every tab shares.
class WinMain : public QMainWindow, public LinkStatus, public ReplyParsers {
    Q_OBJECT
public:
    WinMain();
    ~WinMain() override;

    // Creates the tab's controls and binds its handlers; the window keeps it.
    void addTab(std::unique_ptr<Tab> tab);

    // The Open event: the tabs' Open events, then start-up from the
    // preferences. Run once, before the window is shown.
    void Open();

    // Window properties.
    CivLink &link() { return link_; }
    SerialControl &TX() { return link_.TX(); }
    int CurrentBank = 0;
    QStringList memclip; // one channel's cells; empty: nothing copied
    QTimer TimerListMem;

    // Controls by name, and by name and index.
    Controls &controls() { return controls_; }
    QWidget *control(const QString &name, int index = -1) const { return controls_.find(name, index); }
    TabPanel *TabMain() const;
    QLabel *StaticStatus() const;
    QLabel *StaticBarText() const;
    QProgressBar *ProgressMem() const;
    ListBox *ListBackUp(int bank) const;
    MenuBar1 *menuBar1() const { return menuBar_; }

    // A handler for a menu item of the given name; replaces any before it.
    void setMenuHandler(const QString &item, std::function<void()> handler);
    // Runs the menu item's handler as a choice of the item does.
    void chooseMenuItem(const QString &item);
    // The menu-enabling pass; run before every use of a menu or shortcut.
    void EnableMenuItems();

    // The four current-tab commands: press the current tab's button.
    bool _FileLoadfromFile_Action();
    bool _FileSavetoFile_Action();
    bool _TRCVRReadfromTRX_Action();
    bool _TRCVRWritetoTRX_Action();
    bool _ApplePreferences_Action();
    bool _AppleAbout_Action();

    // LinkStatus
    void setPortStatus(const QString &text) override;

    // ReplyParsers: each reply goes to every tab; a tab acts on its own.
    void GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw) override;
    void GetVFO(const QByteArray &replyHex) override;
    void GetFilterWidth(const QByteArray &replyHex) override;
    void GetFilterShape(const QByteArray &replyHex) override;
    void GetAGCTime(const QByteArray &replyHex) override;
    void GetAGCx(const QByteArray &replyHex) override;
    void GetCW(const QByteArray &replyHex, const QByteArray &replyRaw) override;
    void GetAudio(const QByteArray &replyHex) override;
    void GetSetup(const QByteArray &replyHex, const QByteArray &replyRaw) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class TabCommand { Load, Save, Read, Write };
    bool pressCurrentTabButton(TabCommand command);
    void createWindowControls();
    void bindMenus();
    void StartUp();
    template <class F>
    void toTabs(F f)
    {
        for (const auto &tab : tabs_)
            f(*tab);
    }

    Controls controls_;
    CivLink link_;
    MenuBar1 *menuBar_;
    QWidget *content_;
    std::unique_ptr<ControlFactory> factory_;
    std::vector<std::unique_ptr<Tab>> tabs_;
    QHash<QString, std::function<void()>> menuHandlers_;
};

} // namespace velk
