#pragma once

#include "app/Tab.h"

#include <QDateTime>
#include <functional>

class QString;

namespace velk {

class ListBox;
class plist;
class plistDict;

// The commands that act on every tab at once: Read all and Write all, Save
// and Load all Default, the settings document and the text report. It owns
// no control: it presses the tabs' buttons and reads and sets their
// controls through the window, by name and index, so every tab's own
// behaviour is the one used.
class AllSettings : public Tab {
    Q_OBJECT
public:
    // A child of the window, so the window's children include it.
    explicit AllSettings(WinMain &win);

    void createControls(ControlFactory &) override {}
    void bind() override;

    // Menu handlers; each returns false.
    bool _TRCVRReadallfromTRX_Action();
    bool _TRCVRWritealltoTRX_Action();
    bool _FileSavealltoFile_Action();
    bool _FileLoadallfromFile_Action();
    bool _FileSaveastoFile_Action();
    bool _FileLoadasfromFile_Action();
    bool _FileSaveastextfile_Action();

    // The report's moment; tests fix it.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    enum class Walk { Read, Write, Save, Load };
    void walk(Walk command);
    void showStep(const QString &text);
    bool press(const char *button);
    void selectBank(int bank);

    // Rows first to end (short of it) of the memory list as shown, every
    // column, into a bank's list.
    static void copyShownRows(const ListBox &shown, ListBox &bank, int first, int end);
    // The settings document.
    void keepShownBank();
    QString storeDocument(plist &doc);
    bool documentListsFit(plistDict &root) const;

    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
};

} // namespace velk
