// Typed values: what each getter gives for each kind of entry, the setters'
// type checks and the error state they leave.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "support/QtPrint.h"

#include <functional>
#include <memory>
#include <optional>

namespace velk::test {
namespace {

// The fixture builds doc over t.plist, which is never written, so it starts with a missing-file
// error. root points at doc's root until stored() moves it to a scratch document.
class PlistTyped : public PlistFiles {
protected:
    PlistTyped() : doc(path(QStringLiteral("t.plist"))), root(doc.root()) {}

    // A document read from a file holding one entry of any type name.
    void stored(const QString &key, const QString &type, const QString &text)
    {
        // A container's closing tag behind its opening one is no closing
        // line: the self-closing form keeps the root closed.
        const bool container = type == QLatin1String("dict") || type == QLatin1String("array");
        const QString value = container ? "\t<" + type + "/>" : "\t<" + type + ">" + text + "</" + type + ">";
        writeLines(QStringLiteral("s.plist"), document({"\t<key>" + key + "</key>", value}));
        // Replacing scratch destroys the previous scratch document. root is repointed on the next
        // line, so it never refers to a root that has been freed.
        scratch = std::make_unique<plist>(path(QStringLiteral("s.plist")));
        root = scratch->root();
    }

    plist doc;
    // This may point into scratch, which owns that document, so root is valid only while scratch
    // holds it.
    plistDict *root;
    std::unique_ptr<plist> scratch;
};

TEST_F(PlistTyped, GetterStoresItsDefaultOnce)
{
    EXPECT_EQ(root->GetInteger("Ticks", 6), 6);
    EXPECT_EQ(root->GetType("Ticks"), "integer");
    EXPECT_EQ(root->valueText("Ticks"), "6");
    // The key already exists, so the new default 9 is ignored and the stored 6 is returned.
    EXPECT_EQ(root->GetInteger("Ticks", 9), 6);
}

TEST_F(PlistTyped, OneArgumentGettersStoreFixedDefaults)
{
    EXPECT_EQ(root->GetInteger("i"), 0);
    EXPECT_EQ(root->valueText("i"), "0");
    // The one-argument boolean getter's stored default is true, not false.
    EXPECT_TRUE(root->GetBoolean("b"));
    EXPECT_EQ(root->GetType("b"), "boolean");
    EXPECT_EQ(root->valueText("b"), "true");
    EXPECT_EQ(root->GetString("s"), "");
    EXPECT_EQ(root->GetType("s"), "string");
    EXPECT_DOUBLE_EQ(root->GetDouble("d"), 0.0);
    EXPECT_EQ(root->GetType("d"), "real");
    EXPECT_EQ(root->GetData("x"), "");
    // GetData with no entry stores an empty value of type string, not data.
    EXPECT_EQ(root->GetType("x"), "string");
    // Every getter above stored its key, making five entries.
    EXPECT_EQ(root->count(), 5);
}

TEST_F(PlistTyped, SetterRefusesAnotherType)
{
    root->SetInteger("n", -1);
    EXPECT_EQ(root->valueText("n"), "-1");
    EXPECT_EQ(root->GetInteger("n"), -1);
    root->SetString("s", "x");
    struct Case {
        std::function<void()> set;
        const char *message;
    };
    // Each refused setter reports "Type Mismatch: <key> is a <stored type>". The article "a" is
    // used even before "integer".
    const std::vector<Case> cases{
        {[&] { root->SetInteger("s", 3); }, "Type Mismatch: s is a string"},
        {[&] { root->SetBoolean("s", true); }, "Type Mismatch: s is a string"},
        {[&] { root->SetDouble("n", 1.5); }, "Type Mismatch: n is a integer"},
        {[&] { root->SetReal("n", 1.5); }, "Type Mismatch: n is a integer"},
        {[&] { root->SetDate("s", QDateTime::currentDateTime()); }, "Type Mismatch: s is a string"},
        {[&] { root->SetString("n", "t"); }, "Type Mismatch: n is a integer"},
    };
    for (const Case &c : cases) {
        c.set();
        EXPECT_TRUE(doc.error());
        EXPECT_EQ(doc.errorMessage(), c.message);
    }
    // After every refusal the stored text is still the one set first.
    EXPECT_EQ(root->valueText("s"), "x");
    EXPECT_EQ(root->valueText("n"), "-1");
}

TEST_F(PlistTyped, StoringAgainKeepsTheKeysPlace)
{
    root->SetBoolean("first", true);
    root->SetString("second", "");
    // "FIRST" matches "first" without regard to case. The value changes, but the key keeps its
    // first place and spelling.
    root->SetBoolean("FIRST", false);
    EXPECT_EQ(root->keyAt(0), "first");
    EXPECT_EQ(root->valueText("first"), "false");
}

TEST_F(PlistTyped, NumberGettersReadEveryKindOfEntry)
{
    struct Case {
        const char *type;
        const char *text;
        int integer;
        double real;
        const char *message; // empty: no error
    };
    // The key exists in every case, so the default 5 is never returned. Reals truncate toward
    // zero, from -2.7 to -2. "2,5" reads as 2 for integers and 2.5 for reals. 99999999999 is
    // clamped to 2147483647 for integers but kept whole for reals. Booleans give 0 with no error.
    // Dates give -1 with a mismatch, and containers give 0 with an illegal-type message.
    const Case cases[] = {
        {"real", "-2.7", -2, -2.7, ""},
        {"string", "12", 12, 12.0, ""},
        {"string", "", 0, 0.0, ""},
        {"string", "2,5", 2, 2.5, ""},
        {"boolean", "true", 0, 0.0, ""},
        {"integer", "", 0, 0.0, ""},
        {"integer", "99999999999", 2147483647, 99999999999.0, ""},
        {"date", "2007-03-09T14:05:00Z", -1, -1.0, "Type Mismatch: k is a date"},
        {"dict", "", 0, 0.0, "Illegal Type: k is a dict"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        stored("k", c.type, c.text);
        // Errors are read from the scratch document that holds k, not from doc.
        plist *owner = scratch.get();
        EXPECT_EQ(root->GetInteger("k", 5), c.integer);
        EXPECT_EQ(owner->errorMessage(), c.message);
        EXPECT_DOUBLE_EQ(root->GetDouble("k", 5), c.real);
        EXPECT_DOUBLE_EQ(root->GetReal("k", 5), c.real);
        EXPECT_EQ(owner->errorMessage(), c.message);
    }
}

TEST_F(PlistTyped, StringGetterGivesAnyScalarsText)
{
    root->SetInteger("n", 6);
    EXPECT_EQ(root->GetString("n"), "6");
    root->SetBoolean("b", false);
    EXPECT_EQ(root->GetData("b"), "false");
    root->child("box");
    // A container gives no text. The error speaks of a missing key, yet GetType shows the dict is
    // still stored.
    EXPECT_EQ(root->GetString("box"), "");
    EXPECT_EQ(doc.errorMessage(), "Key box does not exist");
    EXPECT_EQ(root->GetType("box"), "dict");
}

// The getters a control is loaded with: the entry's value, or none when it
// cannot be read as the control's type, so that the control keeps its own.
TEST_F(PlistTyped, ReadGettersGiveNoValueForAnEntryOfAnotherType)
{
    struct Case {
        const char *type;
        const char *text;
        std::optional<QString> string;
        std::optional<int> integer;
        std::optional<bool> boolean;
    };
    // The Read getters return an empty optional when the entry cannot be read as the asked type. A
    // boolean still gives 0 as an integer, while only a boolean entry gives a boolean. Dates have
    // no integer, and containers give nothing at all.
    const Case cases[] = {
        {"string", "12", QStringLiteral("12"), 12, std::nullopt},
        {"integer", "6", QStringLiteral("6"), 6, std::nullopt},
        {"boolean", "true", QStringLiteral("true"), 0, true},
        {"date", "2007-03-09T14:05:00Z", QStringLiteral("2007-03-09T14:05:00Z"), std::nullopt, std::nullopt},
        {"dict", "", std::nullopt, std::nullopt, std::nullopt},
        {"array", "", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        stored("k", c.type, c.text);
        EXPECT_EQ(root->ReadString("k", "x"), c.string);
        if (!c.string) {
            // Only the cases where ReadString returns no value set an illegal-type message.
            EXPECT_EQ(scratch->errorMessage(), QStringLiteral("Illegal Type: k is a ") + c.type);
        }
        EXPECT_EQ(root->ReadInteger("k", 5), c.integer);
        EXPECT_EQ(root->ReadBoolean("k", false), c.boolean);
        EXPECT_EQ(root->GetType("k"), c.type); // nothing is stored over it
    }
    // A missing key gives the default, stored as the getters store it.
    EXPECT_EQ(root->ReadString("s", "QRZ"), QStringLiteral("QRZ"));
    EXPECT_EQ(root->ReadInteger("i", 7), 7);
    EXPECT_EQ(root->ReadBoolean("b", true), true);
    EXPECT_EQ(root->GetType("i"), "integer");
}

TEST_F(PlistTyped, BooleanGetter)
{
    root->SetInteger("n", 1);
    // An integer entry gives false even though the default is true, and it sets a mismatch error.
    EXPECT_FALSE(root->GetBoolean("n", true));
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: n is a integer");
    stored("b", "boolean", "TRUE");
    // The text "TRUE" reads as true, so boolean text is matched without regard to case.
    EXPECT_TRUE(root->GetBoolean("b", false));
    root->SetBoolean("CheckXon", true);
    EXPECT_TRUE(root->GetBoolean("CheckXON", false));
    // root is the scratch document holding b, and "CheckXON" found "CheckXon" rather than adding a
    // key. That leaves two entries.
    EXPECT_EQ(root->count(), 2);
}

TEST_F(PlistTyped, ExistingBooleanLeavesTheErrorAsItWas)
{
    root->SetBoolean("b", true);
    root->SetInteger("b", 1);
    // The error from the refused SetInteger is still standing after a successful GetBoolean.
    EXPECT_TRUE(root->GetBoolean("b", false));
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: b is a boolean");
}

TEST_F(PlistTyped, MissingFileErrorGoesWithTheFirstStore)
{
    EXPECT_TRUE(doc.error());
    EXPECT_TRUE(doc.errorMessage().endsWith(" does not exist"));
    root->SetString("k", "v");
    // The first successful store clears the missing-file error.
    EXPECT_FALSE(doc.error());
}

TEST_F(PlistTyped, DatesRoundTripAndParse)
{
    const QDateTime when(QDate(2007, 3, 9), QTime(14, 5, 0));
    root->SetDate("d", when);
    // The value is stored in ISO form with a trailing Z and is read back equal to when.
    EXPECT_EQ(root->valueText("d"), "2007-03-09T14:05:00Z");
    EXPECT_EQ(root->GetDate("d"), when);

    struct Case {
        const char *text;
        QDateTime expected;
    };
    // A date alone reads as midnight, missing seconds read as zero, and a lowercase t and z are
    // accepted.
    const Case cases[] = {
        {"2007-03-09", QDateTime(QDate(2007, 3, 9), QTime(0, 0, 0))},
        {"2007-03-09T14:05", QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0))},
        {"2007-03-09t14:05:07z", QDateTime(QDate(2007, 3, 9), QTime(14, 5, 7))},
    };
    for (const Case &c : cases) {
        stored("k", "date", c.text);
        EXPECT_EQ(root->GetDate("k"), c.expected) << c.text;
        EXPECT_FALSE(scratch->error());
    }
    // Each bad text is stored as a string. The date getter returns an invalid QDateTime and names
    // both the key and the text in its error.
    for (const char *bad : {"hello", "2007-02-30", "2007-03"}) {
        stored("k", "string", bad);
        EXPECT_FALSE(root->GetDate("k").isValid());
        EXPECT_EQ(scratch->errorMessage(), QString("Could not create date object from k(%1)").arg(bad));
    }
    // root still belongs to the last scratch document. A dict gives an illegal-type error instead
    // of a parse error.
    root->child("box");
    EXPECT_FALSE(root->GetDate("box").isValid());
    EXPECT_EQ(scratch->errorMessage(), "Illegal Type: box is a dict");
}

TEST_F(PlistTyped, MakeTwo)
{
    EXPECT_EQ(plistDict::MakeTwo(0), "00");
    EXPECT_EQ(plistDict::MakeTwo(9), "09");
    EXPECT_EQ(plistDict::MakeTwo(10), "10");
    // Values of one digit get a leading zero, and longer values are left as they are.
    EXPECT_EQ(plistDict::MakeTwo(123), "123");
}

TEST_F(PlistTyped, AppendsNumberTheElements)
{
    root->AddArray("a");
    plistDict *a = root->child("a");
    a->AppendString("x");
    a->AppendDouble(2.5);
    a->AppendDate(QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0)));
    a->AppendInteger(0);
    a->AppendBoolean(false);
    a->AppendData("SGk=");
    // After six appends the result is 5, the index of the last element.
    EXPECT_EQ(a->indexOf(), 5);
    const QStringList types{"string", "real", "date", "integer", "boolean", "data"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a->GetType(QString::number(i)), types[i]);
    EXPECT_DOUBLE_EQ(a->GetDouble("1"), 2.5);
    EXPECT_EQ(a->GetDate("2"), QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0)));
    EXPECT_EQ(a->valueText("3"), "0");
    // Appended elements carry no search mark.
    EXPECT_FALSE(a->hasMark("0"));
    root->AppendString("no");
    // The root is a dict, so appending to it fails, and the message names the root by its key,
    // "root".
    EXPECT_EQ(doc.errorMessage(), "root is not an array");
}

TEST_F(PlistTyped, RealsReadBackExactly)
{
    for (double v : {0.1, -2.5, 1e-7, 123456.789, 1e20, 0.0}) {
        root->SetDouble("r", v);
        EXPECT_DOUBLE_EQ(root->GetDouble("r"), v) << root->valueText("r").toStdString();
        // Every stored real uses '.' and never ',', so the text reads back to the same double.
        EXPECT_FALSE(root->valueText("r").contains(QLatin1Char(',')));
    }
}

TEST_F(PlistTyped, SetDataReplacesScalarsButNotContainers)
{
    root->SetString("s", "x");
    root->SetInteger("s", 1); // leaves an error standing
    // SetData replaces the string with data, even though the type checks of the other setters
    // refused to change it.
    root->SetData("s", "SGk=");
    EXPECT_EQ(root->GetType("s"), "data");
    // The error from the refused SetInteger is left as it was, not cleared.
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: s is a string");
    root->child("box")->SetString("in", "1");
    root->SetData("box", "x");
    // Containers are not replaced: box stays a dict with its entry kept.
    EXPECT_EQ(doc.errorMessage(), "Type Mismatch: box is a dict");
    EXPECT_EQ(root->GetType("box"), "dict");
    EXPECT_EQ(root->child("box")->GetString("in"), "1");
}

} // namespace
} // namespace velk::test
