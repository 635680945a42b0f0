// "Save all as text file...": the report's lines, its bank sections, and
// the file written whole or not at all.
#include "FilesFixture.h"

#include "files/SettingsReport.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace velk::test {
namespace {

// Checks the text report that "FileSaveastextfile" writes and the lines that SettingsReportLines
// builds from the window's controls. SetUp fixes the default locale to C and makes AllSettings's
// clock return kMoment, so the heading line is the same on every machine; TearDown restores the
// system locale. Tests read lines either through section(), which cuts the report from a title
// line up to the next empty line, or from the written file, and channel lines come from a table of
// row contents and expected printed lines.
const QDateTime kMoment(QDate(2026, 3, 7), QTime(9, 5, 3), Qt::UTC);

class SettingsReport : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        openAppWindow(true);
        allSettings()->setClock([] { return kMoment; });
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        FilesFixture::TearDown();
    }
    // The window's AllSettings child; findChild gives null if there is none.
    AllSettings *allSettings() const { return win->findChild<AllSettings *>(); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    ListBox *listMem() const { return ctl<ListBox>("ListMem"); }
    // Columns 1 to 18 of a row, written "name|qrg|mode|...".
    static void setRow(ListBox *list, int row, const QString &columns)
    {
        // Cells missing from the text become empty strings through value(), so "Blank" fills
        // column 1 and clears columns 2 to 18.
        const QStringList cells = columns.split(QLatin1Char('|'));
        for (int c = 1; c < 19; ++c)
            list->SetCell(row, c, cells.value(c - 1));
    }
    // Builds the lines straight from the controls with kMoment, without any dialog or file.
    QStringList report() const { return SettingsReportLines(win->controls(), kMoment); }
    QStringList section(const QString &title) const
    {
        const QStringList lines = report();
        const int first = lines.indexOf(title);
        if (first < 0)
            return {};
        const int end = lines.indexOf(QString(), first);
        return lines.mid(first, end < 0 ? -1 : end - first);
    }
    // Empty if the file cannot be read, as after a cancelled or failed save.
    QByteArray writeReport(const QString &file)
    {
        ui.fileAnswers.push_back(file);
        choose("FileSaveastextfile");
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

// Printed under each bank's title and under the shared rows' title.
const QString kHeading = QStringLiteral(
    "#    Name        Frequency  Mode Flt.  RX    TX  DTSC Code Dup Scan  Frequency  Mode Flt.  RX    TX  DTSC Code");

struct ChannelCase {
    const char *name;
    const char *cells; // columns 1 to 18
    const char *line;  // as bank A's channel 12; empty: not printed
};

// Lines are 68 characters, 111 with the split block.
const ChannelCase kChannels[] = {
    {"Plain", "DB0ABC|145600.000|FM|1|88.5|88.5|NN|023|DUP-|On|Off",
     "A12: DB0ABC      145600.000 FM     1   88.5  88.5  NN  023 DUP- On  "},
    {"SplitInAnyCase", "Split|14200.000|USB|2|||||||on|14250.000|LSB|3|67.0|71.9|NR|754",
     "A12: Split        14200.000 USB    2                                  14250.000 LSB    3   67.0  71.9  NR  754 "},
    {"NameTrimmed", "  QRP |3560.000|CW|1||||||Off|Off",
     "A12: QRP           3560.000 CW     1                            Off "},
    {"EmptyNameInUse", "|7100.000|LSB|1",
     "A12:               7100.000 LSB    1                                "},
    {"LongCellsCut", "ABCDEFGHIJKLMN|123456789012|RTTY-RX|1234|123.45|67.890|NNNN|12345|DUP+x|Skip",
     "A12: ABCDEFGHIJK12345678901 RTTY-RX1234123.4567.890NNNN1234DUP+xSkip"},
    {"BlankLeftOut", "Blank", ""},
    {"BlankInCapitalsWithoutFrequencyLeftOut", "BLANK||FM|1", ""},
    // The radio allows the name "Blank": with a frequency it is a channel in use.
    {"NamedBlankInUse", "blank|145500.000|FM",
     "A12: blank       145500.000 FM                                      "},
    {"NamedBlankInCapitalsInUse", "BLANK|145500.000|FM",
     "A12: BLANK       145500.000 FM                                      "},
};

void PrintTo(const ChannelCase &c, std::ostream *os) { *os << c.name; }

class ChannelLine : public SettingsReport, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelLine, InBankSection)
{
    // Row 11 is channel 12 of bank A, the bank shown at start.
    setRow(listMem(), 11, QString::fromLatin1(GetParam().cells));
    // Bank A is shown: its list takes the shown rows before printing.
    ui.fileAnswers.push_back(path("r.txt"));
    choose("FileSaveastextfile");
    const QStringList bankA = section(QStringLiteral("Bank A"));
    const QString expected = QString::fromLatin1(GetParam().line);
    if (expected.isEmpty()) {
        // A row that is left out leaves only the title and the heading.
        EXPECT_EQ(bankA, QStringList({"Bank A", kHeading}));
    } else {
        // Title, heading and the one filled channel: the fresh bank's other rows are blank and
        // left out.
        ASSERT_EQ(bankA.size(), 3);
        EXPECT_EQ(bankA[2], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelLine, ::testing::ValuesIn(kChannels),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsReport, SharedRowsAreAlwaysPrintedWithNamesAsTheyStand)
{
    // Row 99 is shared row 1A; its "Blank" name is printed, padded to 68 characters (10 + 58),
    // where a bank row would be left out.
    setRow(listMem(), 99, QStringLiteral("Blank"));
    // Row 106 is C2; the name's leading space is kept, where a bank row's name is trimmed.
    setRow(listMem(), 106, QStringLiteral(" QRP|145500.000|FM|1||||||Off|Off"));
    const QStringList shared = section(QStringLiteral("Scan edges and call channels"));
    // Title, heading and the eight shared rows 99 to 106.
    ASSERT_EQ(shared.size(), 10);
    EXPECT_EQ(shared[1], kHeading);
    EXPECT_EQ(shared[2], QStringLiteral("1A:  Blank") + QString(58, QLatin1Char(' ')));
    EXPECT_EQ(shared[9], QStringLiteral("C2:   QRP        145500.000 FM     1                            Off "));
}

TEST_F(SettingsReport, ShownBankIsPrintedAsShownAndKept)
{
    ctl<QComboBox>("PopBank")->setCurrentIndex(2);
    setRow(listMem(), 0, QStringLiteral("EDITED|51000.000|FM"));
    setRow(listMem(), 100, QStringLiteral("EDGE"));
    writeReport(path("r.txt"));
    const QStringList bankC = section(QStringLiteral("Bank C"));
    ASSERT_EQ(bankC.size(), 3);
    // Bank C's row 0 prints as C1 and the save copies the edit into the stored bank 2.
    EXPECT_TRUE(bankC[2].startsWith(QStringLiteral("C1:  EDITED ")));
    EXPECT_EQ(win->ListBackUp(2)->Cell(0, 1), QStringLiteral("EDITED"));
    // The shared rows are not copied.
    EXPECT_EQ(win->ListBackUp(2)->Cell(100, 1), QStringLiteral("Blank"));
}

TEST_F(SettingsReport, FileEndsWithItsLastItemAndKeepsTrailingBlanks)
{
    const QByteArray text = writeReport(path("r.txt"));
    // split() leaves an empty string after the final newline, so the line count is one less than
    // the list size.
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.last(), QString()); // the last line's end
    EXPECT_EQ(lines.size() - 1, 66 + 131);
    // The last line is a list row starting "50 ", so nothing follows the last item.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("50 ")));
    EXPECT_EQ(lines[0], QStringLiteral("Settings from Saturday, 7 March 2026  09:05:03 UTC"));
    EXPECT_EQ(ui.events, QStringList({"save:IC-7000.txt"}));
}

// A loaded list can hold fewer rows than the tab builds; only the rows it
// has are printed.
TEST_F(SettingsReport, ShortListsPrintTheRowsTheyHave)
{
    auto *vfo = ctl<ListBox>("ListVFO");
    // VFO cut to two rows and bank B to three; section sizes are title and heading plus the
    // printed rows: both VFO rows, and bank B's one non-blank row 2.
    while (vfo->ListCount() > 2)
        vfo->RemoveRow(2);
    while (win->ListBackUp(1)->ListCount() > 3)
        win->ListBackUp(1)->RemoveRow(3);
    setRow(win->ListBackUp(1), 2, QStringLiteral("LAST|7000.000|CW"));
    EXPECT_EQ(section(QStringLiteral("VFO Band Stacking Register:")).size(), 2 + 2);
    EXPECT_EQ(section(QStringLiteral("Bank B")).size(), 2 + 1);
}

TEST_F(SettingsReport, CancelWritesNothingAndKeepsTheBanks)
{
    // With bank B shown and edited, the cancelled dialog must not copy the shown list into bank 1,
    // which keeps "Blank", nor write any file.
    ctl<QComboBox>("PopBank")->setCurrentIndex(1);
    setRow(listMem(), 0, QStringLiteral("EDITED"));
    choose("FileSaveastextfile");
    EXPECT_EQ(win->ListBackUp(1)->Cell(0, 1), QStringLiteral("Blank"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// An old file is replaced whole or not at all.
TEST_F(SettingsReport, UnwritableTargetIsToldAndLeavesNoFile)
{
    // The missing folder makes the open fail; the message is given and no file appears.
    writeReport(path("no-such-folder/r.txt"));
    EXPECT_EQ(ui.messages(), QStringList({"Could not open file for saving"}));
    EXPECT_FALSE(QFile::exists(path("no-such-folder/r.txt")));
}

TEST_F(SettingsReport, MatchesTheGoldenReport)
{
    varyDocumentControls(4);
    ctl<QComboBox>("PopAGC", 10)->setCurrentIndex(0); // AM's fast AGC "Off"
    setRow(listMem(), 0, QStringLiteral("DB0ABC|145600.000|FM|1|88.5|88.5|NN|023|DUP-|On|Off"));
    setRow(listMem(), 101, QStringLiteral("Edge 2A|50100.000|USB|2||||||Off|Off"));
    setRow(win->ListBackUp(3), 41, QStringLiteral("Split|14200.000|USB|2|||||||On|14250.000|LSB|3"));
    const QByteArray actual = writeReport(path("r.txt"));
    // VELK_FILES_GOLDEN_DIR is a string literal, joined with "/report.txt" at compile time.
    QFile golden(QStringLiteral(VELK_FILES_GOLDEN_DIR "/report.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    // On a mismatch the actual bytes go to report.actual.txt in the working directory for
    // comparison; the failure itself comes from the check below.
    if (actual != expected) {
        QFile out(QStringLiteral("report.actual.txt"));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    // Comparing line lists makes the failure show which lines differ.
    EXPECT_EQ(QString::fromUtf8(actual).split('\n'), QString::fromUtf8(expected).split('\n'));
}

} // namespace
} // namespace velk::test
