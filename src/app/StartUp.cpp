// The main window's Open event: port settings from the preferences, the
// request wait and the empty bank lists. Nothing is written and the port is
// not opened.
#include "app/Preferences.h"
#include "app/WinConfig.h"
#include "app/WinMain.h"
#include "link/SerialControl.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"
#include "plist/Plist.h"

namespace velk {

namespace {

constexpr int kRowsPerBank = 107;

// The first listed port of that name, letter case ignored, or the name itself
// when it is the path of a device; empty when there is none.
QString findPort(const QString &wanted)
{
    for (const QString &name : WinConfig::PortList(wanted))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

} // namespace

void WinMain::StartUp()
{
    plist doc(PreferencesFile());
    plistDict *root = doc.root();
    if (doc.error()) {
        Ui::get().msgBox(doc.errorMessage());
    } else {
        const QString wanted = root->GetString(QStringLiteral("PortName"), QString());
        const QString port = wanted.isEmpty() ? QString() : findPort(wanted);
        if (port.isEmpty())
            Ui::get().msgBox(wanted + QStringLiteral(" - Selected COM port not found"));
        else
            TX().setPort(port);
    }

    // A rate index outside the list is ignored: the port keeps its own.
    TX().setBaud(root->GetInteger(QStringLiteral("Baud")));
    TX().setDTR(root->GetBoolean(QStringLiteral("CheckDTR"), false));
    TX().setCTS(root->GetBoolean(QStringLiteral("CheckCTS"), false));
    TX().setXON(root->GetBoolean(QStringLiteral("CheckXON"), false));
    TX().setDataTerminalReady(root->GetBoolean(QStringLiteral("CheckDataTerminalReady"), true));
    TX().setRequestToSend(root->GetBoolean(QStringLiteral("CheckRequestToSend"), true));
    link().setTacks(TicksInRange(root->GetInteger(QStringLiteral("Ticks"), 6)));

    if (QWidget *listMem = control(QStringLiteral("ListMem")))
        listMem->setHidden(false);
    for (int bank = 0; bank < 5; ++bank) {
        ListBox *list = ListBackUp(bank);
        for (int row = 0; row < kRowsPerBank; ++row) {
            list->AddRow(QString::number(row + 1));
            list->SetCell(row, 1, QStringLiteral("Blank"));
        }
    }
    CurrentBank = 0;
}

} // namespace velk
