// A file cut short (an interrupted copy, a full disk under another program)
// is no shorter document: every command that reads it says so and changes
// nothing, and no Save Default writes over it.
#include "FilesFixture.h"

#include "platform/ListBox.h"

#include <QAbstractButton>
#include <QFile>

#include <tuple>

namespace velk::test {
namespace {

const char *const kNotAPlist = "Not a plist file";

// A command by name: a button, or a menu item whose file dialog answers
// with the file; and the message it must show for a cut file.
struct Command {
    const char *name;
    const char *message;
};

struct CutFile {
    const char *name;
    const char *file; // in the preferences folder
    // What writes the file whole.
    std::vector<const char *> saves;
    std::vector<Command> loads;
    // A save that must refuse to write over the cut file; none where the
    // user picks the file to replace.
    const char *refusingSave;
};

const CutFile kFiles[] = {
    {"Preferences", "Velkram7000.plist", {"PushSave2", "Pushsave3", "PushSave4", "PushSave6", "PushSave7"},
     {{"PushLoad4", kNotAPlist},
      {"PushLoad2", kNotAPlist},
      {"PushLoad3", kNotAPlist},
      {"PushLoad6", kNotAPlist},
      {"PushLoad7", kNotAPlist}},
     "PushSave4"},
    {"Bank", "Velkram70000.plist", {"PushSave1"},
     {{"PushLoad1", kNotAPlist}, {"MemoryLoadBank", "Not a Memory File !!!"}}, "PushSave1"},
    {"Registers", "Velkram70006.plist", {"PushSave5"}, {{"PushLoad5", kNotAPlist}}, "PushSave5"},
    {"SettingsDocument", "settings.plist", {"FileSaveastoFile"},
     {{"FileLoadasfromFile", "Not a VELkram7000 .plist file!"}}, nullptr},
};

// Where the whole file is cut; -1 when the file has no such place.
struct Cut {
    const char *name;
    qsizetype (*at)(const QByteArray &whole);
};

const Cut kCuts[] = {
    // One character into the first value with some text after the middle.
    {"InsideAValue",
     [](const QByteArray &whole) -> qsizetype {
         for (qsizetype at = whole.indexOf("<string>", whole.size() / 2); at >= 0;
              at = whole.indexOf("<string>", at + 1))
             if (whole.size() > at + 9 && whole.at(at + 8) != '<' && whole.at(at + 9) != '<')
                 return at + 9;
         return -1;
     }},
    // At the start of the first line after the middle that begins an
    // entry (a key, or a list's row): every entry before it is whole.
    {"BetweenEntries",
     [](const QByteArray &whole) -> qsizetype {
         qsizetype entry = -1;
         for (const char *start : {"<key>", "<array>"}) {
             const qsizetype at = whole.indexOf(start, whole.size() / 2);
             if (at >= 0 && (entry < 0 || at < entry))
                 entry = at;
         }
         return entry < 0 ? -1 : whole.lastIndexOf('\n', entry) + 1;
     }},
    // Inside the root's closing tag: every entry is whole.
    {"InsideTheRootsEnd",
     [](const QByteArray &whole) -> qsizetype {
         const qsizetype end = whole.lastIndexOf("\n</dict>");
         return end < 0 ? -1 : end + 5;
     }},
};

void PrintTo(const CutFile &f, std::ostream *os) { *os << f.name; }
void PrintTo(const Cut &c, std::ostream *os) { *os << c.name; }

class CutFiles : public FilesFixture, public ::testing::WithParamInterface<std::tuple<CutFile, Cut>> {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow();
    }

    QString file() const { return dir.filePath(QString::fromLatin1(std::get<0>(GetParam()).file)); }

    void run(const char *command)
    {
        if (auto *button = ctl<QAbstractButton>(command)) {
            button->click();
            return;
        }
        ui.fileAnswers.push_back(file());
        choose(command);
        ASSERT_TRUE(ui.fileAnswers.empty()) << command << " asked for no file";
    }

    // Gives the controls and the shown bank values that seed picks.
    void vary(int seed)
    {
        varyDocumentControls(seed);
        auto *list = ctl<ListBox>("ListMem");
        for (int r = 0; r < list->ListCount(); ++r) {
            list->SetCell(r, 1, QStringLiteral("CH%1-%2").arg(r).arg(seed));
            list->SetCell(r, 2, QStringLiteral("%1.000").arg(14000 + 10 * r + seed));
            list->SetCell(r, 3, seed % 2 ? QStringLiteral("USB") : QStringLiteral("CW"));
        }
    }

    static QByteArray bytes(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_P(CutFiles, AreRefusedAndKept)
{
    const auto &[cutFile, cut] = GetParam();
    vary(1);
    for (const char *save : cutFile.saves)
        run(save);
    ASSERT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QLatin1Char('|')).toStdString();
    const QByteArray whole = bytes(file());
    const qsizetype at = cut.at(whole);
    ASSERT_GT(at, 0) << whole.size() << " bytes";
    ASSERT_LT(at, whole.size());
    const QByteArray damaged = whole.left(at);
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(damaged), damaged.size());
    }

    // Anything taken from the file would show as a change.
    vary(2);
    const QStringList before = snapshot();
    ASSERT_FALSE(cutFile.loads.empty());
    for (const Command &load : cutFile.loads) {
        SCOPED_TRACE(load.name);
        ui.events.clear();
        run(load.name);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromLatin1(load.message)});
        EXPECT_EQ(changes(before, snapshot()), QStringList());
        EXPECT_EQ(bytes(file()), damaged);
    }
    if (cutFile.refusingSave) {
        ui.events.clear();
        run(cutFile.refusingSave);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromLatin1(kNotAPlist)});
        EXPECT_EQ(bytes(file()), damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CutFiles, ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::ValuesIn(kCuts)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace velk::test
