// The register files: the whole list in "Velkram70006.plist" in the
// preferences folder, and the defaults file "DefaultVFO.mem" beside the
// application. A stored list is checked before ListVFO changes, so a file
// can never leave it with other than its 39 rows.
#include "registers/RegisterTab.h"

#include "app/Preferences.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "platform/SameText.h"
#include "platform/Ui.h"
#include "plist/Plist.h"
#include "plist/controls/ControlKey.h"
#include "plist/controls/PlistControls.h"
#include "registers/RegisterContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace velk {

namespace {

using R = RegisterContents;
const QString kNotARegisterFile = QStringLiteral("This is not a VFO-Register file!");
const QString kDefaultsName = QStringLiteral("DefaultVFO.mem");
constexpr int kDefaultRows = 36; // 160m to 70cm; the "Gene" rows are not in the file

QString registerFile() { return PreferencesPath(QStringLiteral("Velkram70006.plist")); }

} // namespace

void RegisterTab::PushSave5_Action()
{
    plist doc(registerFile());
    SetListbox(*doc.root(), *ListVFO());
    doc.Save(); // never over a file that holds no property list
    if (doc.error())
        Ui::get().msgBox(doc.errorMessage());
}

void RegisterTab::PushLoad5_Action()
{
    const QString file = registerFile();
    const bool exists = QFileInfo::exists(file);
    plist doc(file);
    if (!exists || doc.error()) {
        // Missing or unreadable: the list stays as it was.
        Ui::get().msgBox(doc.errorMessage());
        return;
    }
    if (StoredListboxRows(*doc.root(), ControlKey(ListVFO())) != R::kRows) {
        Ui::get().msgBox(kNotARegisterFile);
        return;
    }
    ListBox *list = ListVFO();
    list->DeleteAllRows();
    GetListbox(*doc.root(), *list, false);
    for (int r = 0; r < list->ListCount(); ++r)
        list->SetCell(r, R::Edit, QString());
    if (doc.error())
        Ui::get().msgBox(doc.errorMessage());
}

void RegisterTab::PushDefault5_Action()
{
    QFile file(QDir(ApplicationFolder()).filePath(kDefaultsName));
    if (!file.exists()) {
        Ui::get().beep();
        Ui::get().msgBox(QStringLiteral("File 'DefaultVFO.mem' not found !"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromLatin1(file.readAll());
    file.close();
    if (text.isEmpty())
        return;
    // Lines may end the Mac way, the Unix way or the DOS way.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!SameText(lines.at(0), "VFO-Register")) {
        Ui::get().beep();
        Ui::get().msgBox(lines.at(0) + QStringLiteral("\n\n") + kNotARegisterFile);
        return;
    }
    ListBox *list = ListVFO();
    for (int r = 0; r < kDefaultRows; ++r) {
        const QStringList fields = lines.value(r + 1).split(QLatin1Char(';'));
        for (int c = R::Qrg; c <= R::Dup; ++c)
            list->SetCell(r, c, fields.value(c - 1));
    }
}

} // namespace velk
