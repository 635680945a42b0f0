// "Save all as..." and "Load all from...": every tab's settings, the five
// banks and the registers in one property list the user names.
#include "files/AllSettings.h"

#include "app/WinMain.h"
#include "files/DocumentEntries.h"
#include "files/StoredLists.h"
#include "memory/MemoryRecord.h"
#include "platform/FieldText.h"
#include "platform/ListBox.h"
#include "platform/SameText.h"
#include "platform/Ui.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace velk {

namespace {

const QString kApplication = QStringLiteral("Application");
const QString kMarker = QStringLiteral("VELkram7000");
const QString kNotOurs = QStringLiteral("Not a VELkram7000 .plist file!");
const QString kNotAPlist = QStringLiteral("Not a plist file");
constexpr int kBanks = 5;
constexpr int kRegisterRows = 39;

QString bankKey(int bank) { return QStringLiteral("ListBackUp.") + QString::number(bank); }

// Remembers the first failure of a run of stores: each store clears the
// document's error, so only a look after every one sees them all.
class FirstFailure {
public:
    explicit FirstFailure(plist &doc) : doc_(doc) {}
    void look()
    {
        if (first_.isEmpty() && doc_.error())
            first_ = doc_.errorMessage();
    }
    const QString &text() const { return first_; }

private:
    plist &doc_;
    QString first_;
};

void storeEntry(plistDict &root, const DocumentEntry &e)
{
    QWidget *w = e.control;
    switch (e.form) {
    case EntryForm::Integer:
        if (auto *pop = qobject_cast<QComboBox *>(w))
            root.SetInteger(e.key, pop->currentIndex());
        else if (auto *slider = qobject_cast<QSlider *>(w))
            root.SetInteger(e.key, slider->value());
        return;
    case EntryForm::Boolean:
        if (auto *box = qobject_cast<QCheckBox *>(w))
            root.SetBoolean(e.key, box->isChecked());
        return;
    case EntryForm::String:
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            root.SetString(e.key, edit->text());
        return;
    case EntryForm::EditField:
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            SetEditField(root, *edit);
        return;
    case EntryForm::List:
        if (auto *list = qobject_cast<ListBox *>(w))
            SetListbox(root, *list);
        return;
    }
}

// A value outside a control's items or range, or an entry that cannot be
// read as the control's type, leaves the control as it was.
void loadEntry(plistDict &root, const DocumentEntry &e)
{
    QWidget *w = e.control;
    switch (e.form) {
    case EntryForm::Integer: {
        const std::optional<int> v = root.ReadInteger(e.key, 0);
        if (!v)
            return;
        if (auto *pop = qobject_cast<QComboBox *>(w)) {
            if (*v >= 0 && *v < pop->count())
                pop->setCurrentIndex(*v);
        } else if (auto *slider = qobject_cast<QSlider *>(w)) {
            if (*v >= slider->minimum() && *v <= slider->maximum())
                slider->setValue(*v);
        }
        return;
    }
    case EntryForm::Boolean:
        if (auto *box = qobject_cast<QCheckBox *>(w))
            if (const std::optional<bool> checked = root.ReadBoolean(e.key, false))
                box->setChecked(*checked);
        return;
    case EntryForm::String:
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            if (const std::optional<QString> text = root.ReadString(e.key, e.missing))
                SetFieldText(*edit, *text);
        return;
    case EntryForm::EditField:
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            GetEditField(root, *edit);
        return;
    case EntryForm::List:
        // Checked before anything changed; a missing list keeps the rows.
        if (auto *list = qobject_cast<ListBox *>(w); list && root.Exists(e.key)) {
            list->DeleteAllRows();
            GetListbox(root, *list, false);
        }
        return;
    }
}

} // namespace

QString AllSettings::storeDocument(plist &doc)
{
    plistDict &root = *doc.root();
    FirstFailure failure(doc);
    root.SetString(kApplication, kMarker);
    failure.look();
    for (int bank = 0; bank < kBanks; ++bank) {
        if (ListBox *list = win_.ListBackUp(bank)) {
            SetListbox(root, *list);
            failure.look();
        }
    }
    ForEachDocumentEntry(win_.controls(), [&](const DocumentEntry &e) {
        storeEntry(root, e);
        failure.look();
    });
    return failure.text();
}

// The shown bank's list takes the memory list as it stands, as a bank
// switch would. The scan edges and call channels are one set for all banks,
// current in the memory list: every bank list takes them, bank A's among
// them, where "Load all from..." finds them.
void AllSettings::keepShownBank()
{
    auto *pop = win_.controls().get<QComboBox>(QStringLiteral("PopBank"));
    auto *shown = win_.controls().get<ListBox>(QStringLiteral("ListMem"));
    ListBox *kept = pop && shown ? win_.ListBackUp(pop->currentIndex()) : nullptr;
    if (!kept)
        return;
    for (int bank = 0; bank < kBanks; ++bank) {
        ListBox *list = win_.ListBackUp(bank);
        if (!list)
            continue;
        copyShownRows(*shown, *list, list == kept ? 0 : MemoryRecord::kChannelRows, MemoryRecord::kRows);
    }
}

bool AllSettings::_FileSaveastoFile_Action()
{
    const QString path = Ui::get().saveFileDialog(QStringLiteral("IC7K_Settings.plist"));
    if (path.isEmpty())
        return false;
    QString failure;
    {
        plist doc(path);
        keepShownBank();
        if (doc.error() && doc.errorMessage() == kNotAPlist) {
            // The user chose to replace it; it holds no entries to keep.
            failure = WriteFreshDocument(path, [this](plist &fresh) { return storeDocument(fresh); });
        } else {
            failure = storeDocument(doc);
            doc.Save();
            if (failure.isEmpty() && doc.error())
                failure = doc.errorMessage();
        }
    }
    if (!failure.isEmpty())
        Ui::get().msgBox(failure);
    Ui::get().beep();
    return false;
}

// The lists are checked before anything changes: a bank list must hold its
// 107 rows and the register list its 39.
bool AllSettings::documentListsFit(plistDict &root) const
{
    for (int bank = 0; bank < kBanks; ++bank)
        if (root.Exists(bankKey(bank)) && StoredListRows(root, bankKey(bank)) != MemoryRecord::kRows)
            return false;
    bool fits = true;
    ForEachDocumentEntry(win_.controls(), [&](const DocumentEntry &e) {
        if (e.form == EntryForm::List && root.Exists(e.key) && StoredListRows(root, e.key) != kRegisterRows)
            fits = false;
    });
    return fits;
}

bool AllSettings::_FileLoadasfromFile_Action()
{
    const QString path = Ui::get().openFileDialog(QString());
    if (path.isEmpty())
        return false;
    plist doc(path);
    plistDict &root = *doc.root();
    if (!SameText(root.GetString(kApplication), kMarker) || !documentListsFit(root)) {
        Ui::get().msgBox(kNotOurs);
        return false;
    }
    auto *pop = win_.controls().get<QComboBox>(QStringLiteral("PopBank"));
    // Index -1 switches nothing, so the shown rows are not stored back.
    if (pop)
        pop->setCurrentIndex(-1);
    for (int bank = 0; bank < kBanks; ++bank) {
        ListBox *list = win_.ListBackUp(bank);
        if (!list || !root.Exists(bankKey(bank)))
            continue;
        list->DeleteAllRows();
        GetListbox(root, *list, false);
        for (int r = 0; r < list->ListCount(); ++r)
            list->SetCell(r, MemoryRecord::Flag, QString());
    }
    // No bank shown: the switch to bank A takes all its rows, the shared
    // ones included.
    if (pop) {
        win_.CurrentBank = -1;
        pop->setCurrentIndex(0);
    }
    ForEachDocumentEntry(win_.controls(), [&](const DocumentEntry &e) { loadEntry(root, e); });
    return false;
}

} // namespace velk
