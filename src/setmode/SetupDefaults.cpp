// Reset, and the tab's defaults in "Velkram7000.plist". The file is shared
// with the port dialog and the other tabs: each press reads the whole file,
// changes only the tab's 71 keys and writes the whole file back.
#include "setmode/SetupTab.h"

#include "app/Preferences.h"
#include "app/WinMain.h"
#include "platform/Ui.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"

#include <QFileInfo>
#include <QLineEdit>

namespace velk {

namespace {

// Keeps the first failure of a run of operations on a document; each
// operation clears the document's error before it acts.
class FirstFailure {
public:
    explicit FirstFailure(const plist &doc) : doc_(doc) {}
    void check()
    {
        if (message_.isEmpty() && doc_.error())
            message_ = doc_.errorMessage();
    }
    void report() const
    {
        if (!message_.isEmpty())
            Ui::get().msgBox(message_);
    }

private:
    const plist &doc_;
    QString message_;
};

// A file that is there but could not be read as a property list; a missing
// file is no failure, it starts an empty document.
bool unreadable(const plist &doc, const QString &file) { return doc.error() && QFileInfo::exists(file); }

} // namespace

void SetupTab::PushDefault_Action()
{
    for (const SetModeItemRow *row : SetModeWriteOrder())
        for (int p = 0; p < row->partCount(); ++p) {
            const SetModeControl &part = row->parts[p];
            if (!part.reset)
                continue;
            if (qobject_cast<QLineEdit *>(widget(part)))
                setText(part, QString::fromLatin1(part.reset));
            else
                setNumber(part, QByteArray(part.reset).toInt());
        }
}

void SetupTab::PushSave6_Action()
{
    const QString file = PreferencesFile();
    plist doc(file);
    if (unreadable(doc, file)) {
        Ui::get().msgBox(doc.errorMessage());
        return;
    }
    plistDict &root = *doc.root();
    FirstFailure failure(doc);
    for (const SetModeControl *control : SetModeKeyOrder()) {
        switch (control->stored) {
        case StoredAs::Integer:
            root.SetInteger(control->key(), number(*control));
            break;
        case StoredAs::String:
            root.SetString(control->key(), text(*control));
            break;
        case StoredAs::EditField:
            SetEditField(root, *qobject_cast<QLineEdit *>(widget(*control)));
            break;
        }
        failure.check();
    }
    doc.Save();
    failure.check();
    failure.report();
}

void SetupTab::PushLoad6_Action()
{
    const QString file = PreferencesFile();
    plist doc(file);
    if (unreadable(doc, file)) {
        Ui::get().msgBox(doc.errorMessage());
        return;
    }
    plistDict &root = *doc.root();
    FirstFailure failure(doc);
    for (const SetModeControl *control : SetModeKeyOrder()) {
        // A value a control cannot take is left out; the control keeps its own.
        switch (control->stored) {
        case StoredAs::Integer:
            setNumber(*control, root.GetInteger(control->key(), 0));
            break;
        case StoredAs::String:
            setText(*control, root.GetString(control->key(), QString()));
            break;
        case StoredAs::EditField:
            GetEditField(root, *qobject_cast<QLineEdit *>(widget(*control)));
            break;
        }
        failure.check();
    }
    failure.report();
}

} // namespace velk
