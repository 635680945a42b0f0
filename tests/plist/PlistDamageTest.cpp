// A file is read as written or refused: every whole form reads as the
// program wrote it, and one deleted, doubled or stray line never makes the
// reader take a file for another.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "support/PlistDamage.h"

#include <QRegularExpression>

namespace velk::test {
namespace {

QString golden(const char *name) { return QStringLiteral(VELK_PLIST_GOLDEN_DIR "/") + QLatin1String(name); }

class PlistDamage : public PlistFiles {
protected:
    // The tree the reader makes of a text, or nothing when it refuses it.
    std::optional<QString> read(const QByteArray &text)
    {
        plist doc(write("read.plist", text));
        if (doc.error()) {
            EXPECT_EQ(doc.errorMessage(), "Not a plist file");
            return std::nullopt;
        }
        QStringList faults;
        const QString tree = TreeText(doc.root(), &faults);
        EXPECT_EQ(faults, QStringList());
        return tree;
    }

    // Flat settings, nested dictionaries, a bank list's rows of cells, text
    // over several lines and data, as the program writes them.
    QByteArray settingsFile()
    {
        const QString file = path("settings.plist");
        {
            plist doc(file);
            plistDict *root = doc.root();
            root->SetInteger("RYTwin", 1);
            root->SetString("EditCW.1", "CQ CQ DE DL1ABC <K>");
            root->SetString("Memo", "two\nlines\n\tand a tab");
            root->SetBoolean("Sharp.2", true);
            root->SetData("Blob", "SGVsbG8=");
            root->child("Main")->child("WindowPos")->SetInteger("left", -10);
            plistDict *list = root->child("ListBackUp.0");
            list->SetString("default", "2");
            list->AddArray("elements");
            plistDict *rows = list->child("elements");
            for (const QStringList &cells : {QStringList{"1", "145.500000", "FM", "Blank"},
                                             QStringList{"2", "", "", ""}, QStringList{"C1", "7.050000", "LSB", "A"}})
                rows->AppendList(cells, 0, int(cells.size()) - 1);
            root->SetDouble("Level", 2.5);
            doc.Save();
            EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
        }
        return bytes(file);
    }

    // The forms editors, other systems and the converter give a whole file.
    void wholeFormsRead(const QByteArray &text);
};

TEST_F(PlistDamage, WholeFormsReadAsWritten)
{
    for (const QByteArray &text : {bytes(golden("everything.plist")), settingsFile()})
        wholeFormsRead(text);
}

void PlistDamage::wholeFormsRead(const QByteArray &text)
{
    const std::optional<QString> tree = read(text);
    ASSERT_TRUE(tree);
    SCOPED_TRACE(tree->left(40).toStdString());
    auto replaced = [&](const char *pattern, const char *with) {
        return QString::fromUtf8(text).replace(QRegularExpression(QLatin1String(pattern)), QLatin1String(with)).toUtf8();
    };
    auto capitalEndTags = [&] {
        QString out = QString::fromUtf8(text);
        static const QRegularExpression endTag(QStringLiteral("</[a-z]+>"));
        for (auto m = endTag.globalMatch(out); m.hasNext();) {
            const QRegularExpressionMatch tag = m.next();
            out.replace(tag.capturedStart(), tag.capturedLength(), tag.captured().toUpper());
        }
        return out.toUtf8();
    };
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray doctype = text.mid(declaration.size(), text.indexOf('\n', declaration.size()) + 1 - declaration.size());
    ASSERT_TRUE(doctype.startsWith("<!DOCTYPE"));
    const struct {
        const char *what;
        QByteArray text;
    } cases[] = {
        {"CRLF line ends", QByteArray(text).replace("\n", "\r\n")},
        {"CR line ends", QByteArray(text).replace("\n", "\r")},
        {"a byte-order mark", "\xEF\xBB\xBF" + text},
        {"no XML declaration", QByteArray(text).remove(0, declaration.size())},
        {"no DOCTYPE", QByteArray(text).replace(doctype, "")},
        {"neither", QByteArray(text).replace(declaration, "").replace(doctype, "")},
        {"no final line end", text.chopped(1)},
        {"blanks and tabs after every end tag", replaced("(</[a-z]+>)\n", "\\1 \t\n")},
        {"the root's end and the document's on one line", QByteArray(text).replace("</dict>\n</plist>", "</dict></plist>")},
        {"end tags in capitals", capitalEndTags()},
        {"text after the document's end", text + "<key>x</key>\n</dict>\nplain text\n"},
        {"the converter's form", QByteArray(text).replace("Apple Computer//", "Apple//").replace("\t<data>\n\t\n", "\t<data>\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text, text);
        EXPECT_EQ(read(c.text), tree);
    }
}

// Files in the program's written form, each line deleted, doubled, or a
// stray line or another file's end put in before it. A damage that leaves
// another whole property list (a doubled element of a row, text put into a
// value) is another file, read as an XML reader reads it where the two read
// the whole file alike; every other must be refused or read as the whole
// file.
TEST_F(PlistDamage, NoSingleLineDamageIsReadAsAnotherTree)
{
    // Where text runs over several lines, the two readers' trees differ
    // (CRs here, line ends there), so only the other files are compared.
    const struct {
        const char *what;
        QByteArray text;
        bool alike;
    } bases[] = {
        {"every element form", bytes(golden("everything.plist")), true},
        {"one key", bytes(golden("ticks.plist")), true},
        {"settings", settingsFile(), false},
    };
    int others = 0;
    for (const auto &base : bases) {
        SCOPED_TRACE(base.what);
        const std::optional<QString> tree = read(base.text);
        const std::optional<QString> grammar = GrammarTree(base.text);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(grammar);
        QStringList lines = QString::fromUtf8(base.text).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.takeLast(), QString());
        EXPECT_EQ(*tree == *grammar, base.alike);
        int refused = 0;
        int same = 0;
        for (const LineDamage &damage : SingleLineDamages(lines, StrayLines())) {
            const QByteArray damaged = (damage.lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
            const std::optional<QString> other = GrammarTree(damaged);
            const std::optional<QString> got = read(damaged);
            if (IsAnotherWholeFile(other, grammar)) {
                if (base.alike && got) {
                    ++others;
                    EXPECT_EQ(*got, *other) << damage.what.toStdString();
                }
            } else if (!got) {
                ++refused;
            } else if (*got == *tree) {
                ++same;
            } else {
                ADD_FAILURE() << damage.what.toStdString() << " reads as " << got->toStdString();
            }
        }
        EXPECT_GT(refused, 0);
        EXPECT_GT(same, 0);
    }
    EXPECT_GT(others, 0);
}

} // namespace
} // namespace velk::test
