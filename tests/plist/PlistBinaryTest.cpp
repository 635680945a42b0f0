// Binary property lists, read and written through the converter on this
// machine (plistutil on Linux).
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "platform/PlistConverter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace velk::test {
namespace {

// Restores the converter's own choice of program.
struct ConverterChoice {
    ConverterChoice(const QString &program, PlistConverter::Tool tool) { PlistConverter::UseProgram(program, tool); }
    ~ConverterChoice() { PlistConverter::UseProgram(QString(), PlistConverter::Tool::Plutil); }
};

class PlistBinary : public PlistFiles {
protected:
    void SetUp() override
    {
        plistutil = QStandardPaths::findExecutable("plistutil");
        if (plistutil.isEmpty() && QStandardPaths::findExecutable("plutil").isEmpty())
            GTEST_SKIP() << "no property-list converter on this machine";
    }

    // A binary file made by the converter itself from an XML one.
    QString binaryFile(const QString &name, int ticks = 6)
    {
        const QString file = writeLines(name, document({"\t<key>Ticks</key>", QString("\t<integer>%1</integer>").arg(ticks),
                                                        "\t<key>Call</key>", "\t<string>DL1ABC</string>"}));
        QString why;
        EXPECT_TRUE(PlistConverter::Convert(file, PlistConverter::Format::Binary, &why)) << why.toStdString();
        EXPECT_TRUE(bytes(file).startsWith("bplist"));
        return file;
    }

    // A converter of the test's own: a shell script in the folder.
    QString script(const QString &name, const QString &text)
    {
        const QString file = write(name, text.toUtf8());
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    QString plistutil;
};

TEST_F(PlistBinary, ReadThroughACopyAndWrittenBackAsBinary)
{
    const QString file = binaryFile("b.plist");
    const QString copy = file + " temp";
    write("b.plist temp", "an older copy");

    plist doc(file);
    EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    EXPECT_TRUE(doc.isBinary());
    EXPECT_EQ(doc.savePath(), copy);
    EXPECT_TRUE(bytes(copy).startsWith("<?xml"));
    EXPECT_EQ(doc.root()->GetInteger("Ticks"), 6);
    EXPECT_EQ(doc.root()->GetString("Call"), "DL1ABC");

    doc.root()->SetInteger("Ticks", 9);
    doc.Save();
    EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    EXPECT_TRUE(bytes(file).startsWith("bplist"));
    EXPECT_TRUE(bytes(copy).startsWith("bplist"));

    plist again(file);
    EXPECT_EQ(again.root()->GetInteger("Ticks"), 9);
    again.Save(true);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(bytes(file).startsWith("bplist"));
}

// A converter that fails, and one that exits 0 without converting anything
// (plistutil does so for some inputs): either is reported, and the file is
// left as it was.
TEST_F(PlistBinary, ConverterThatFailsOnReadingLeavesTheFile)
{
    const struct {
        const char *name;
        const char *program;
        PlistConverter::Tool tool;
    } cases[] = {
        {"exits 1", "/bin/false", PlistConverter::Tool::Plistutil},
        {"exits 0, writes nothing", "/bin/true", PlistConverter::Tool::Plistutil},
        {"exits 0, leaves the file binary", "/bin/true", PlistConverter::Tool::Plutil},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = binaryFile("b.plist");
        const QByteArray before = bytes(file);
        ConverterChoice failing(c.program, c.tool);
        plist doc(file);
        EXPECT_TRUE(doc.error());
        EXPECT_TRUE(doc.errorMessage().startsWith("Could not convert " + file)) << doc.errorMessage().toStdString();
        doc.root()->SetInteger("Ticks", 1);
        doc.Save();
        EXPECT_EQ(bytes(file), before);
    }
}

TEST_F(PlistBinary, MissingConverterIsAnError)
{
    const QString file = binaryFile("b.plist");
    ConverterChoice missing(path("no-such-converter"), PlistConverter::Tool::Plutil);
    plist doc(file);
    EXPECT_TRUE(doc.error());
    EXPECT_TRUE(doc.errorMessage().startsWith("Could not convert ")) << doc.errorMessage().toStdString();
}

// The original is replaced only once the conversion back has worked; a
// converter that exits 0 and writes nothing has not worked.
TEST_F(PlistBinary, ConverterThatFailsOnSavingLeavesTheOriginal)
{
    if (plistutil.isEmpty())
        GTEST_SKIP() << "needs plistutil";
    const struct {
        const char *name;
        const char *toBinary; // the script's answer to a conversion to binary
        const char *reported;
    } cases[] = {
        {"exits 3", "exit 3", "exit status 3"},
        {"exits 0, writes nothing", "exit 0", "did not convert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = binaryFile("b.plist");
        const QByteArray before = bytes(file);
        ConverterChoice xmlOnly(script("xml-only", QString("#!/bin/sh\ncase \"$*\" in *\"-f bin\"*) ") + c.toBinary
                                                       + ";; esac\nexec " + plistutil + " \"$@\"\n"),
                                PlistConverter::Tool::Plistutil);
        plist doc(file);
        ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
        doc.root()->SetInteger("Ticks", 9);
        doc.Save();
        EXPECT_TRUE(doc.error());
        EXPECT_TRUE(doc.errorMessage().contains(c.reported)) << doc.errorMessage().toStdString();
        EXPECT_EQ(bytes(file), before);
    }
}

// plistutil exits 0 also when its output was cut short (a full disk or a
// file-size limit while it wrote): a cut XML copy is not read, and a cut
// binary form never takes the original's place.
TEST_F(PlistBinary, ConverterOutputCutShortIsAFailedConversion)
{
    if (plistutil.isEmpty())
        GTEST_SKIP() << "needs plistutil";
    const struct {
        const char *name;
        const char *target; // the conversion whose output is cut
        const char *kept;   // the bytes left of its output, of size
    } cases[] = {
        {"xml cut in half", "xml", "size / 2"},
        {"binary cut in half", "bin", "size / 2"},
        {"binary short of its last byte", "bin", "size - 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = binaryFile("b.plist");
        const QByteArray before = bytes(file);
        ConverterChoice cutting(script("cutting", "#!/bin/sh\n" + plistutil + " \"$@\" || exit\ncase \"$*\" in *\"-f "
                                                      + c.target + "\"*) size=$(wc -c < \"$4\"); truncate -s $((" + c.kept
                                                      + ")) \"$4\";; esac\n"),
                                PlistConverter::Tool::Plistutil);
        plist doc(file);
        const bool cutOnReading = QByteArray(c.target) == "xml";
        if (cutOnReading) {
            EXPECT_TRUE(doc.error());
            EXPECT_TRUE(doc.errorMessage().startsWith("Could not convert " + file)) << doc.errorMessage().toStdString();
            EXPECT_EQ(doc.root()->count(), 0);
        } else {
            ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
            EXPECT_EQ(doc.root()->GetInteger("Ticks"), 6);
        }
        doc.root()->SetInteger("Ticks", 9);
        doc.Save();
        EXPECT_TRUE(doc.error());
        if (!cutOnReading) {
            EXPECT_TRUE(doc.errorMessage().contains("did not convert")) << doc.errorMessage().toStdString();
        }
        EXPECT_EQ(bytes(file), before);
    }
}

// Writing the copy fails part way (a full disk): the old copy must not be
// converted back over the original, which another program may have saved
// meanwhile.
TEST_F(PlistBinary, FailedWriteOfTheCopyLeavesTheOriginal)
{
    const QString file = binaryFile("b.plist");
    plist doc(file);
    ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    const QString newer = binaryFile("newer.plist", 7);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(newer, file));
    const QByteArray saved = bytes(file);

    for (int i = 0; i < 2000; ++i)
        doc.root()->SetString(QString("Key.%1").arg(i), "some text to fill the file");
    {
        FileSizeLimit limit(4096); // the small binary form still fits
        doc.Save();
    }
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Could not open file for saving");
    EXPECT_EQ(bytes(file), saved);
}

// plistutil turns such a file into an empty property list without a
// dictionary, and says nothing about it.
TEST_F(PlistBinary, GarbageThatSaysBinaryIsReportedAndKept)
{
    const QByteArray garbage = "bplist00\x01\x02\x03 not really a binary property list";
    const QString file = write("g.plist", garbage);
    plist doc(file);
    EXPECT_TRUE(doc.error());
    doc.root()->SetString("k", "v");
    doc.Save();
    EXPECT_EQ(bytes(file), garbage);
}

} // namespace
} // namespace velk::test
