/*
 * Binds the window's menu commands to this object's handlers and writes the plain-text settings
 * report. Before the report is built, the shown memory list's channel rows are copied into the
 * current bank's kept list. SettingsReportLines then supplies every line, and each is saved as
 * UTF-8 followed by a newline. copyShownRows is the row copier that keepShownBank also uses.
 */
#include "files/AllSettings.h"

#include "app/WinMain.h"
#include "files/SettingsReport.h"
#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"
#include "platform/WholeFile.h"

#include <algorithm>

namespace velk {

namespace {
const QString kCannotSave = QStringLiteral("Could not open file for saving");
} // namespace

AllSettings::AllSettings(WinMain &win) : Tab(win)
{
    setObjectName(QStringLiteral("AllSettings"));
    setParent(&win);
}

void AllSettings::bind()
{
    // Each pair joins a menu item's name to the handler it runs; the lambda drops the handler's
    // return value.
    const std::pair<const char *, bool (AllSettings::*)()> items[] = {
        {"TRCVRReadallfromTRX", &AllSettings::_TRCVRReadallfromTRX_Action},
        {"TRCVRWritealltoTRX", &AllSettings::_TRCVRWritealltoTRX_Action},
        {"FileSavealltoFile", &AllSettings::_FileSavealltoFile_Action},
        {"FileLoadallfromFile", &AllSettings::_FileLoadallfromFile_Action},
        {"FileSaveastoFile", &AllSettings::_FileSaveastoFile_Action},
        {"FileLoadasfromFile", &AllSettings::_FileLoadasfromFile_Action},
        {"FileSaveastextfile", &AllSettings::_FileSaveastextfile_Action},
    };
    // The handler pointer is captured by value, so each lambda keeps its own.
    for (const auto &[item, handler] : items)
        win_.setMenuHandler(QString::fromLatin1(item), [this, h = handler] { (this->*h)(); });
}

void AllSettings::copyShownRows(const ListBox &shown, ListBox &bank, int first, int end)
{
    // The copy stops at the smallest of end, the shown list's rows and the bank list's rows, so
    // neither list is read or written past its length; a first at or beyond that bound copies
    // nothing.
    const int rows = std::min({end, shown.ListCount(), bank.ListCount()});
    for (int r = first; r < rows; ++r)
        for (int c = 0; c < MemoryRecord::kColumns; ++c)
            bank.SetCell(r, c, shown.Cell(r, c));
}

bool AllSettings::_FileSaveastextfile_Action()
{
    // The report carries the moment the command was chosen.
    const QDateTime moment = clock_();
    const QString path = Ui::get().saveFileDialog(QStringLiteral("IC-7000.txt"));
    // An empty path ends the command with no file written and no list changed.
    if (path.isEmpty())
        return false;
    // The shown bank is printed as it shows now; its list keeps the copy,
    // as a bank switch would leave it.
    auto *shown = win_.controls().get<ListBox>(QStringLiteral("ListMem"));
    if (ListBox *kept = win_.ListBackUp(win_.CurrentBank); kept && shown)
        copyShownRows(*shown, *kept, 0, MemoryRecord::kChannelRows);

    QByteArray bytes;
    for (const QString &line : SettingsReportLines(win_.controls(), moment))
        bytes += line.toUtf8() + '\n';
    // Written whole or not at all.
    if (!SaveWhole(path, bytes))
        Ui::get().msgBox(kCannotSave);
    return false;
}

} // namespace velk
