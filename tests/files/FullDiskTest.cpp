// A save that runs out of room keeps the old file byte for byte and says
// so; one that fits still replaces it. A file size limit stands in for a
// full disk: the write past the limit fails with EFBIG, as it would with
// ENOSPC, once SIGXFSZ is ignored, which the program's start-up does. A
// sync that fails stands in for a network file system that reports a
// quota only there.
#include "FilesFixture.h"

#include "app/Preferences.h"
#include "app/WinConfig.h"
#include "platform/ListBox.h"
#include "platform/WholeFile.h"
#include "plist/Plist.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <tuple>

namespace velk::test {
namespace {

const QString kCannotSave = QStringLiteral("Could not open file for saving");

// Lowers the file size limit of this process for its lifetime; with
// ignoreSignal, SIGXFSZ is ignored meanwhile whatever start-up did.
class FileSizeLimit {
public:
    FileSizeLimit(qint64 bytes, bool ignoreSignal) : ignoreSignal_(ignoreSignal)
    {
        if (ignoreSignal_)
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = rlim_t(bytes);
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        if (ignoreSignal_)
            std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    bool ignoreSignal_;
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

enum class Failure {
    FileSizeLimit,         // the test ignores SIGXFSZ itself
    FileSizeLimitAtSignal, // SIGXFSZ at its default when the window starts
    SyncFails,             // a quota that a network file system reports at the sync
};

int syncCalls = 0;

int failingSync(int)
{
    ++syncCalls;
    errno = EDQUOT;
    return -1;
}

// Makes every save fail at its last step for the guard's lifetime.
class FailingDisk {
public:
    FailingDisk(Failure failure, qint64 limit)
    {
        if (failure == Failure::SyncFails) {
            syncCalls = 0;
            UseSyncData(failingSync);
            syncs_ = true;
        } else {
            limit_.emplace(limit, failure == Failure::FileSizeLimit);
        }
    }
    ~FailingDisk() { UseSyncData(nullptr); }
    bool ok() const { return syncs_ || limit_->ok(); }
    // The failure was met: a failing sync was asked for.
    bool met() const { return !syncs_ || syncCalls > 0; }

private:
    bool syncs_ = false;
    std::optional<FileSizeLimit> limit_;
};

class FullDisk;

struct SaveCase {
    const char *name;
    const char *file; // in the preferences folder
    // Saves the window's state; `variant` gives the saved content a mark of
    // its own.
    void (*save)(FullDisk &t, int variant);
};

struct FailureCase {
    const char *name;
    Failure failure;
};

class FullDisk : public FilesFixture, public ::testing::WithParamInterface<std::tuple<SaveCase, FailureCase>> {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // The program's own start-up must keep a file-size limit from
        // ending it.
        oldHandler_ = std::signal(SIGXFSZ, SIG_DFL);
        openAppWindow();
        // The port dialog lists the simulated line.
        plist doc(PreferencesFile());
        doc.root()->SetString(QStringLiteral("PortName"), radio.slavePath());
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    void TearDown() override
    {
        FilesFixture::TearDown();
        std::signal(SIGXFSZ, oldHandler_);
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

private:
    void (*oldHandler_)(int) = SIG_DFL;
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

const FailureCase kFailures[] = {
    {"FileSizeLimit", Failure::FileSizeLimit},
    {"FileSizeLimitAtDefaultSignal", Failure::FileSizeLimitAtSignal},
    {"SyncFails", Failure::SyncFails},
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }
void PrintTo(const FailureCase &f, std::ostream *os) { *os << f.name; }

TEST_P(FullDisk, KeepsTheOldFileAndSaysSo)
{
    const auto &[c, failure] = GetParam();
    c.save(*this, 1);
    ASSERT_FALSE(ui.messages().contains(kCannotSave)) << ui.messages().join(QLatin1Char('|')).toStdString();
    const QMap<QString, QByteArray> before = files();
    const QByteArray old = before.value(QString::fromLatin1(c.file));
    ASSERT_GT(old.size(), 1) << c.file;

    // The same content again, one byte too many: only its last write fails.
    ui.events.clear();
    {
        FailingDisk failing(failure.failure, old.size() - 1);
        ASSERT_TRUE(failing.ok());
        c.save(*this, 1);
        EXPECT_TRUE(failing.met());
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

INSTANTIATE_TEST_SUITE_P(Saves, FullDisk, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kFailures)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace velk::test
