// Bank files: the shown bank as its default, bank documents, and the sibling
// model's documents; a file that holds no usable bank changes nothing.
#include "MemoryTabFixture.h"

#include "platform/ListBox.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace velk::test {
namespace {

// The event a rejected file records; ui.messages() holds the text without the "msg:" prefix, hence
// the mid(4) below.
const QString kNotAMemoryFile = QStringLiteral("msg:Not a Memory File !!!");

// Every test starts from a shown bank of 107 distinct rows whose odd rows carry the "Edit" flag in
// column 19, so a test can tell a replaced row from a kept one and a cleared flag from a kept one.
class BankFiles : public MemoryTabFixture {
protected:
    void SetUp() override
    {
        MemoryTabFixture::SetUp();
        // setRow fills columns 1 to 19 from the pipe-separated cells; for row 1 that is name n1,
        // frequency 1001.000 and Edit as the last cell.
        for (int r = 0; r < 107; ++r)
            setRow(r, QStringLiteral("n%1|%2.000|USB|2|-|-|-|-||Off|Off||||||||%3")
                          .arg(r)
                          .arg(1000 + r)
                          .arg(r % 2 ? QStringLiteral("Edit") : QString()));
    }
    void click(const char *name) { win->controls().get<QPushButton>(QString::fromLatin1(name))->click(); }
    QList<QStringList> rows() const
    {
        QList<QStringList> out;
        for (int r = 0; r < list()->ListCount(); ++r)
            out << rowCells(r);
        return out;
    }
    // Loading clears column 19, so a loaded bank equals the saved rows only once their flags are
    // removed.
    static QList<QStringList> withoutFlags(QList<QStringList> rows)
    {
        for (QStringList &row : rows)
            row[19].clear();
        return rows;
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void writeFile(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A document with an "Application" entry (none when empty), a list of
    // the given rows under the memory list's key, and one foreign entry.
    void writeBank(const QString &file, const QString &application, const QList<QStringList> &cells) const
    {
        plist doc(file);
        if (!application.isEmpty())
            doc.root()->SetString(QStringLiteral("Application"), application);
        doc.root()->SetString(QStringLiteral("Other"), QStringLiteral("kept"));
        // The rows go in through a separate ListBox named like the memory list, so SetListbox
        // stores them under that list's key; value() pads short rows with empty cells.
        ListBox stored(QStringLiteral("ListMem"));
        stored.SetColumnCount(20);
        for (const QStringList &row : cells) {
            stored.AddRow(row.value(0));
            for (int c = 1; c < 20; ++c)
                stored.SetCell(stored.ListCount() - 1, c, row.value(c));
        }
        SetListbox(*doc.root(), stored);
        doc.Save();
        ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    }
    void loadBankFrom(const QString &file)
    {
        // The recorded UI answers the next file dialog with this path; with no answer queued the
        // dialog comes back without one, as the last test shows.
        ui.fileAnswers.push_back(file);
        win->chooseMenuItem(QStringLiteral("MemoryLoadBank"));
    }
    void saveBankAs(const QString &file)
    {
        ui.fileAnswers.push_back(file);
        win->chooseMenuItem(QStringLiteral("MemorySaveBankas"));
    }
};

TEST_F(BankFiles, DefaultSavedEditedAndLoadedBack)
{
    tab->PopBank()->setCurrentIndex(2);
    setRow(0, QStringLiteral("C0|7000.000|CW|1|-|-|-|-||Off|Off||||||||Edit"));
    const QList<QStringList> saved = rows();
    // Saving the default file shows nothing and leaves the rows, flags included, as they were.
    click("PushSave1");
    EXPECT_TRUE(ui.events.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velkram70002.plist"))));
    EXPECT_EQ(rows(), saved);

    setRow(0, QStringLiteral("CHANGED"));
    setRow(105, QStringLiteral("CALL"));
    click("PushLoad1");
    EXPECT_TRUE(ui.events.isEmpty());
    // Loading restores rows 0 and 105, drops every flag, leaves no row selected and keeps bank 2
    // current.
    EXPECT_EQ(rows(), withoutFlags(saved));
    EXPECT_EQ(list()->SelCount(), 0);
    EXPECT_EQ(win->CurrentBank, 2);

    // The file kept the flags as they were.
    plist doc(dir.filePath(QStringLiteral("Velkram70002.plist")));
    ListBox back(QStringLiteral("ListMem"));
    back.SetColumnCount(20);
    GetListbox(*doc.root(), back, false);
    // A bank file holds exactly the list's 107 rows.
    ASSERT_EQ(back.ListCount(), 107);
    EXPECT_EQ(back.Cell(0, 19), QStringLiteral("Edit"));
}

TEST_F(BankFiles, LoadDefaultWithoutAFileClearsOnlyTheFlags)
{
    // A missing default file is reported as a message, not a beep, and the flags are cleared
    // anyway; in the next test, a file that holds no bank clears nothing.
    const QList<QStringList> before = rows();
    click("PushLoad1");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].endsWith(QStringLiteral("Velkram70000.plist does not exist")));
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_EQ(rows(), withoutFlags(before));
}

TEST_F(BankFiles, DefaultThatIsNoBankChangesNothing)
{
    const QString file = dir.filePath(QStringLiteral("Velkram70000.plist"));
    const QList<QStringList> before = rows();
    const struct {
        const char *what;
        int rows; // -1: not a property list
        const char *message;
    } cases[] = {
        {"not a property list", -1, "msg:Not a plist file"},
        {"too few rows", 50, "msg:Not a Memory File !!!"},
        {"too many rows", 108, "msg:Not a Memory File !!!"},
        {"no stored list", 0, "msg:Not a Memory File !!!"},
    };
    for (const auto &c : cases) {
        QFile::remove(file);
        if (c.rows < 0) {
            writeFile(file, "just text\n");
        } else if (c.rows == 0) {
            plist doc(file);
            doc.root()->SetString(QStringLiteral("Other"), QStringLiteral("x"));
            doc.Save();
        } else {
            // With 50 rows qMax gives 0 and nothing is appended; with 108, mid stops at 107 and
            // one empty row is appended, making 108.
            writeBank(file, QString(), withoutFlags(before).mid(0, c.rows) + QList<QStringList>(qMax(0, c.rows - 107)));
        }
        ui.events.clear();
        click("PushLoad1");
        EXPECT_EQ(ui.events, QStringList{QString::fromLatin1(c.message)}) << c.what;
        // Compared with before, flags included: a rejected file leaves even the flags untouched.
        EXPECT_EQ(rows(), before) << c.what;
    }
    // Saving does not write over a file that is no property list.
    writeFile(file, "just text\n");
    ui.events.clear();
    click("PushSave1");
    // The file is not overwritten, whereas Save As below replaces such a file.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Not a plist file")});
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("just text\n"));
}

TEST_F(BankFiles, BankDocumentSavedAndLoadedBack)
{
    const QString file = path("bank.plist");
    const QList<QStringList> saved = rows();
    saveBankAs(file);
    // Save As offers IC7K_Memory.plist as the name and writes the marker that Load Bank looks for.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("save:IC7K_Memory.plist")});
    plist doc(file);
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("Application")), QStringLiteral("VELkram7000-MemBank"));

    for (int r = 0; r < 107; ++r)
        setRow(r, QStringLiteral("edited"));
    ui.events.clear();
    loadBankFrom(file);
    // The open dialog suggests no name.
    EXPECT_EQ(ui.events, QStringList{QStringLiteral("open:")});
    EXPECT_EQ(rows(), withoutFlags(saved));
    // A bank document makes bank 0 current, and each of the five backup lists keeps Blank as row
    // 0's name, so only the shown list took the file's rows.
    EXPECT_EQ(win->CurrentBank, 0);
    for (int bank = 0; bank < 5; ++bank)
        EXPECT_EQ(win->ListBackUp(bank)->Cell(0, 1), QStringLiteral("Blank")) << bank;
}

TEST_F(BankFiles, LoadBankTakesOnlyBankDocuments)
{
    // bank has its flags cleared as a loaded bank would; before is used to restore the list
    // between cases.
    const QList<QStringList> bank = withoutFlags(rows());
    const QList<QStringList> before = rows();
    writeFile(path("text.plist"), "no list here\n");
    const struct {
        const char *what;
        const char *application; // nullptr: the file above
        int rows;
        bool taken;
    } cases[] = {
        {"marker in other letter case", "velkram7000-membank", 107, true},
        {"a settings document", "VELkram7000", 107, false},
        {"no marker", "", 107, false},
        {"not a property list", nullptr, 0, false},
        {"a bank with too few rows", "VELkram7000-MemBank", 106, false},
        {"a bank with too many rows", "VELkram7000-MemBank", 110, false},
    };
    for (const auto &c : cases) {
        // Restores columns 1 to 19, because a file that is taken replaces the rows.
        for (int r = 0; r < 107; ++r)
            for (int col = 1; col < 20; ++col)
                list()->SetCell(r, col, before[r][col]);
        QString file = path("text.plist");
        if (c.application) {
            file = path("doc.plist");
            QFile::remove(file);
            QList<QStringList> stored = bank.mid(0, c.rows);
            while (stored.size() < c.rows)
                stored << QStringList{QStringLiteral("extra")};
            // FROMFILE in row 0's name shows whether the file's rows were taken.
            stored[0][1] = QStringLiteral("FROMFILE");
            writeBank(file, QString::fromLatin1(c.application), stored);
        }
        ui.events.clear();
        loadBankFrom(file);
        // The marker matches in any letter case. Anything else, including a plain settings
        // document or a row count other than 107, is refused with a message and no beep.
        if (c.taken) {
            EXPECT_EQ(ui.messages(), QStringList()) << c.what;
            EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("FROMFILE")) << c.what;
            EXPECT_EQ(list()->Cell(1, 19), QString()) << c.what;
        } else {
            EXPECT_EQ(ui.messages(), QStringList{kNotAMemoryFile.mid(4)}) << c.what;
            EXPECT_EQ(ui.beeps(), 0) << c.what;
            EXPECT_EQ(rows(), before) << c.what;
        }
    }
}

TEST_F(BankFiles, SiblingDocumentIsConverted)
{
    const QList<QStringList> before = rows();
    const struct {
        int rows;
        bool taken;
    } cases[] = {{102, true}, {101, true}, {99, true}, {100, true}, {104, true}, {98, false}};
    for (const auto &c : cases) {
        QList<QStringList> sibling;
        for (int r = 0; r < c.rows; ++r)
            sibling << QStringList{QString::number(r + 1), QStringLiteral("s%1").arg(r), QStringLiteral("7000.000"),
                                   QStringLiteral("USB-D"), QStringLiteral("1"), "-", "-", "-", "-", "", "Off", "On",
                                   QStringLiteral("7100.000"), QStringLiteral("fm-d"), "1", "Off", "Off", "Off", "-",
                                   QStringLiteral("Edit")};
        // Row 1's mode becomes the bare suffix "-D", which loads as an empty mode; row 2's FM
        // passes unchanged.
        sibling[1][3] = QStringLiteral("-D");
        sibling[2][3] = QStringLiteral("FM");
        const QString file = path("sibling.plist");
        QFile::remove(file);
        writeBank(file, QStringLiteral("VELkram746-MemBank"), sibling);
        for (int r = 0; r < 107; ++r)
            for (int col = 1; col < 20; ++col)
                list()->SetCell(r, col, before[r][col]);
        ui.events.clear();
        loadBankFrom(file);
        if (!c.taken) {
            EXPECT_EQ(ui.messages(), QStringList{kNotAMemoryFile.mid(4)}) << c.rows;
            EXPECT_EQ(rows(), before) << c.rows;
            continue;
        }
        EXPECT_EQ(ui.messages(), QStringList()) << c.rows;
        ASSERT_EQ(list()->ListCount(), 107) << c.rows;
        // The -D suffix is cut from both mode cells, and the rest keeps its letter case: USB-D
        // gives USB, fm-d gives fm, and a bare -D gives nothing.
        EXPECT_EQ(list()->Cell(0, 3), QStringLiteral("USB")) << c.rows;
        EXPECT_EQ(list()->Cell(0, 13), QStringLiteral("fm")) << c.rows;
        EXPECT_EQ(list()->Cell(1, 3), QString()) << c.rows;
        EXPECT_EQ(list()->Cell(2, 3), QStringLiteral("FM")) << c.rows;
        EXPECT_EQ(list()->Cell(98, 1), QStringLiteral("s98")) << c.rows;
        // Rows 99 to 106, the shared rows, keep their own cells whatever the sibling holds beyond
        // row 98; only their flag is cleared.
        for (int r = 99; r < 107; ++r) {
            QStringList want = before[r];
            want[19].clear();
            EXPECT_EQ(rowCells(r), want) << c.rows << ":" << r;
        }
        // Every flag is cleared, including those the sibling file stored as Edit.
        for (int r = 0; r < 107; ++r)
            EXPECT_EQ(list()->Cell(r, 19), QString()) << c.rows << ":" << r;
    }
}

TEST_F(BankFiles, SaveBankAsOverAnotherDocumentKeepsItsEntries)
{
    const QString file = path("settings.plist");
    {
        plist doc(file);
        doc.root()->SetString(QStringLiteral("Application"), QStringLiteral("VELkram7000"));
        doc.root()->SetInteger(QStringLiteral("Ticks"), 7);
        doc.Save();
    }
    // Saving over another property list replaces its marker and adds the list, but keeps its other
    // entries such as Ticks.
    saveBankAs(file);
    EXPECT_EQ(ui.messages(), QStringList());
    plist doc(file);
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("Application")), QStringLiteral("VELkram7000-MemBank"));
    EXPECT_EQ(doc.root()->GetInteger(QStringLiteral("Ticks")), 7);
    EXPECT_TRUE(doc.root()->Exists(QStringLiteral("ListMem.-1")));
}

TEST_F(BankFiles, SaveBankAsReportsAMarkerThatCannotBeSet)
{
    const QString file = path("numbered.plist");
    {
        plist doc(file);
        doc.root()->SetInteger(QStringLiteral("Application"), 7);
        doc.Save();
    }
    saveBankAs(file);
    // An Application entry that holds an integer makes the save report a type mismatch as a
    // message.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Type Mismatch: Application is a integer")});
}

TEST_F(BankFiles, SaveBankAsReplacesAFileThatIsNoPropertyList)
{
    const QString file = path("foreign.txt");
    writeFile(file, "some other program's file\n");
    const QList<QStringList> saved = rows();
    // Unlike the default save above, Save As replaces a file that is no property list, and the
    // result loads back as a bank.
    saveBankAs(file);
    EXPECT_EQ(ui.messages(), QStringList());
    plist doc(file);
    ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    EXPECT_EQ(doc.root()->GetString(QStringLiteral("Application")), QStringLiteral("VELkram7000-MemBank"));
    for (int r = 0; r < 107; ++r)
        setRow(r, QStringLiteral("edited"));
    loadBankFrom(file);
    EXPECT_EQ(rows(), withoutFlags(saved));
}

TEST_F(BankFiles, CancelledDialogsAndFailedSaves)
{
    const QList<QStringList> before = rows();
    // No file answer is queued, so both dialogs come back without a path; the events show which
    // dialogs opened, and the rows stay as they were.
    win->chooseMenuItem(QStringLiteral("MemoryLoadBank"));
    win->chooseMenuItem(QStringLiteral("MemorySaveBankas"));
    EXPECT_EQ(ui.events, (QStringList{QStringLiteral("open:"), QStringLiteral("save:IC7K_Memory.plist")}));
    EXPECT_EQ(rows(), before);

    ui.events.clear();
    // A folder that does not exist makes the save fail with a message and no beep.
    saveBankAs(path("missing/folder/bank.plist"));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Could not open file for saving")});
    EXPECT_EQ(ui.beeps(), 0);
}

} // namespace
} // namespace velk::test
