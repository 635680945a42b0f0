// A save that runs out of room keeps the old file byte for byte and says
// so; one that fits still replaces it. A file size limit stands in for a
// full disk: with SIGXFSZ ignored, the write past the limit fails with
// EFBIG, as it would with ENOSPC.
#include "FilesFixture.h"

#include "app/Preferences.h"
#include "app/WinConfig.h"
#include "platform/ListBox.h"
#include "plist/Plist.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>

#include <csignal>
#include <sys/resource.h>

namespace velk::test {
namespace {

const QString kCannotSave = QStringLiteral("Could not open file for saving");

// Lowers the file size limit of this process for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = rlim_t(bytes);
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

class FullDisk;

struct SaveCase {
    const char *name;
    const char *file; // in the preferences folder
    // Saves the window's state; `variant` gives the saved content a mark of
    // its own.
    void (*save)(FullDisk &t, int variant);
};

class FullDisk : public FilesFixture, public ::testing::WithParamInterface<SaveCase> {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow();
        // The port dialog lists the simulated line.
        plist doc(PreferencesFile());
        doc.root()->SetString(QStringLiteral("PortName"), radio.slavePath());
        doc.Save();
        ASSERT_FALSE(doc.error());
    }

public:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void okayPreferences(int baud)
    {
        WinConfig dialog(*win);
        dialog.PopupBaud()->setCurrentIndex(baud);
        dialog.PushOkay_Action();
    }
    using FilesFixture::choose;
    // The shown bank's first name: every file but the preferences carries it.
    void markBank(int variant) { ctl<ListBox>("ListMem")->SetCell(0, 1, QStringLiteral("MARK%1").arg(variant)); }
    void press(const char *button) { ctl<QAbstractButton>(button)->click(); }
    void chooseFile(const char *menuItem, const char *file)
    {
        ui.fileAnswers.push_back(path(file));
        choose(menuItem);
    }
    // Every file in the folder with its bytes: a left-over scratch file
    // shows as well as a changed one.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> all;
        const QDir folder(dir.path());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile in(folder.filePath(name));
            all.insert(name, in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)"));
        }
        return all;
    }
    // The files that differ, with their sizes, for a readable failure.
    static QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
    {
        QStringList out;
        QStringList names = before.keys() + after.keys();
        names.removeDuplicates();
        for (const QString &name : names)
            if (before.value(name) != after.value(name) || before.contains(name) != after.contains(name))
                out << QStringLiteral("%1: %2 -> %3 bytes")
                           .arg(name)
                           .arg(before.contains(name) ? before.value(name).size() : -1)
                           .arg(after.contains(name) ? after.value(name).size() : -1);
        return out;
    }
};

const SaveCase kCases[] = {
    {"PreferencesOkay", "Velkram7000.plist",
     [](FullDisk &t, int variant) { t.okayPreferences(variant); }},
    {"BankSaveDefault", "Velkram70000.plist",
     [](FullDisk &t, int variant) {
         t.markBank(variant);
         t.press("PushSave1");
     }},
    {"SaveAllDefault", "Velkram70000.plist",
     [](FullDisk &t, int variant) {
         t.markBank(variant);
         t.choose("FileSavealltoFile");
     }},
    {"SettingsDocument", "settings.plist",
     [](FullDisk &t, int variant) {
         t.markBank(variant);
         t.chooseFile("FileSaveastoFile", "settings.plist");
     }},
    {"Report", "report.txt",
     [](FullDisk &t, int variant) {
         t.markBank(variant);
         t.chooseFile("FileSaveastextfile", "report.txt");
     }},
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

TEST_P(FullDisk, KeepsTheOldFileAndSaysSo)
{
    const SaveCase &c = GetParam();
    c.save(*this, 1);
    ASSERT_FALSE(ui.messages().contains(kCannotSave)) << ui.messages().join(QLatin1Char('|')).toStdString();
    const QMap<QString, QByteArray> before = files();
    const QByteArray old = before.value(QString::fromLatin1(c.file));
    ASSERT_GT(old.size(), 1) << c.file;

    // The same content again, one byte too many: only its last write fails.
    ui.events.clear();
    {
        FileSizeLimit limit(old.size() - 1);
        ASSERT_TRUE(limit.ok());
        c.save(*this, 1);
    }
    EXPECT_EQ(ui.messages().value(0), kCannotSave) << ui.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(differences(before, files()), QStringList());

    // With room, a save replaces the file.
    ui.events.clear();
    c.save(*this, 2);
    EXPECT_FALSE(ui.messages().contains(kCannotSave)) << ui.messages().join(QLatin1Char('|')).toStdString();
    const QByteArray now = files().value(QString::fromLatin1(c.file));
    EXPECT_TRUE(now != old && !now.isEmpty()) << now.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Saves, FullDisk, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velk::test
