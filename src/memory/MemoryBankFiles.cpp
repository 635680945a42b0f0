// Bank files: the shown bank as its default in the preferences folder, and
// bank documents the user names, our own and the sibling model's. A stored
// list is checked before ListMem changes, so a file can never leave it with
// other than its 107 rows.
#include "memory/MemoryTab.h"
#include "platform/SameText.h"

#include "app/Preferences.h"
#include "app/WinMain.h"
#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"
#include "platform/WholeFile.h"
#include "plist/Plist.h"
#include "plist/controls/ControlKey.h"
#include "plist/controls/PlistControls.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velk {

namespace {

const QString kApplication = QStringLiteral("Application");
const QString kBankMarker = QStringLiteral("VELkram7000-MemBank");
const QString kSiblingMarker = QStringLiteral("VELkram746-MemBank");
const QString kNotAMemoryFile = QStringLiteral("Not a Memory File !!!");
const QString kNotAPlist = QStringLiteral("Not a plist file");
const QString kCannotSave = QStringLiteral("Could not open file for saving");
constexpr int kChannelRows = MemoryRecord::kChannelRows;
constexpr int kSiblingModeColumns[] = {3, 13};

QString bankFile(int bank) { return PreferencesPath(QStringLiteral("Velkram7000%1.plist").arg(bank)); }

// Storing the list clears the document's error, so a marker that could not
// be set is remembered first: the file would not load back as a bank.
QString storeBank(plist &doc, const ListBox &list)
{
    doc.root()->SetString(kApplication, kBankMarker);
    const QString markerFailure = doc.error() ? doc.errorMessage() : QString();
    SetListbox(*doc.root(), list);
    return markerFailure;
}

// A bank document of its own in place of a file that holds no property
// list; written beside and then swapped in whole.
QString writeFreshBank(const QString &path, const ListBox &list)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return kCannotSave;
    const QString draft = scratch.filePath(QStringLiteral("bank.plist"));
    plist doc(draft);
    storeBank(doc, list);
    doc.Save();
    if (doc.error())
        return doc.errorMessage();
    QFile in(draft);
    if (!in.open(QIODevice::ReadOnly))
        return kCannotSave;
    const QByteArray bytes = in.readAll();
    if (!SaveWhole(path, bytes))
        return kCannotSave;
    return {};
}

} // namespace

void MemoryTab::clearFlags()
{
    for (int r = 0; r < ListMem()->ListCount(); ++r)
        ListMem()->SetCell(r, MemoryRecord::Flag, QString());
}

void MemoryTab::loadStoredList(plistDict &root)
{
    ListMem()->DeleteAllRows();
    GetListbox(root, *ListMem(), false);
}

// The sibling's channels with the data-mode ending dropped; the scan edges
// and call channels stay ours. Its rows after channel 99 are not taken.
void MemoryTab::convertSiblingBank(plistDict &root)
{
    ListBox *list = ListMem();
    QList<QStringList> shared;
    for (int r = kChannelRows; r < MemoryRecord::kRows; ++r)
        shared << rowCells(r);
    loadStoredList(root);
    while (list->ListCount() > kChannelRows)
        list->RemoveRow(kChannelRows);
    for (const QStringList &cells : shared) {
        list->AddRow(cells.at(0));
        for (int c = 1; c < MemoryRecord::kColumns; ++c)
            list->SetCell(list->ListCount() - 1, c, cells.at(c));
    }
    for (int r = 0; r < kChannelRows; ++r)
        for (int c : kSiblingModeColumns) {
            const QString mode = list->Cell(r, c);
            if (mode.endsWith(QLatin1String("-D"), Qt::CaseInsensitive))
                list->SetCell(r, c, mode.left(mode.size() - 2));
        }
}

void MemoryTab::PushSave1_Action()
{
    plist doc(bankFile(win_.CurrentBank));
    SetListbox(*doc.root(), *ListMem());
    doc.Save();
    if (doc.error())
        Ui::get().msgBox(doc.errorMessage());
}

void MemoryTab::PushLoad1_Action()
{
    const QString file = bankFile(win_.CurrentBank);
    const bool exists = QFileInfo::exists(file);
    plist doc(file);
    if (doc.error())
        Ui::get().msgBox(doc.errorMessage());
    if (exists) {
        // A file that could not be read changes nothing.
        if (doc.error())
            return;
        if (StoredListboxRows(*doc.root(), ControlKey(ListMem())) != MemoryRecord::kRows) {
            Ui::get().msgBox(kNotAMemoryFile);
            return;
        }
        loadStoredList(*doc.root());
    }
    clearFlags();
}

bool MemoryTab::_MemorySaveBankas_Action()
{
    const QString path = Ui::get().saveFileDialog(QStringLiteral("IC7K_Memory.plist"));
    if (path.isEmpty())
        return false;
    plist doc(path);
    if (doc.error() && doc.errorMessage() == kNotAPlist) {
        // The user chose to replace it; there are no entries of ours to keep.
        const QString failure = writeFreshBank(path, *ListMem());
        if (!failure.isEmpty())
            Ui::get().msgBox(failure);
        return false;
    }
    const QString markerFailure = storeBank(doc, *ListMem());
    doc.Save();
    if (!markerFailure.isEmpty())
        Ui::get().msgBox(markerFailure);
    else if (doc.error())
        Ui::get().msgBox(doc.errorMessage());
    return false;
}

bool MemoryTab::_MemoryLoadBank_Action()
{
    const QString path = Ui::get().openFileDialog(QString());
    if (path.isEmpty())
        return false;
    plist doc(path);
    plistDict &root = *doc.root();
    const QString application = root.GetString(kApplication);
    const int rows = StoredListboxRows(root, ControlKey(ListMem()));
    if (SameText(application, kBankMarker) && rows == MemoryRecord::kRows) {
        loadStoredList(root);
        clearFlags();
    } else if (SameText(application, kSiblingMarker) && rows >= kChannelRows) {
        convertSiblingBank(root);
        clearFlags();
    } else {
        Ui::get().msgBox(kNotAMemoryFile);
    }
    return false;
}

} // namespace velk
