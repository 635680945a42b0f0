// Two independent readers on this machine, Python's plistlib and plistutil,
// must see in our files exactly what we stored, and we must read theirs.
#include "PlistFiles.h"

#include "plist/Plist.h"
#include "platform/PlistConverter.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace velk::test {
namespace {

// Prints a property list as JSON that keeps every type and the key order.
const char *kCanonical = R"(
import base64, datetime, json, plistlib, sys
def c(v):
    if isinstance(v, dict): return {"dict": [[k, c(x)] for k, x in v.items()]}
    if isinstance(v, list): return {"array": [c(x) for x in v]}
    if isinstance(v, bool): return {"boolean": v}
    if isinstance(v, int): return {"integer": v}
    if isinstance(v, float): return {"real": v}
    if isinstance(v, str): return {"string": v}
    if isinstance(v, bytes): return {"data": base64.b64encode(v).decode()}
    if isinstance(v, datetime.datetime): return {"date": v.isoformat()}
    return {"unknown": repr(v)}
with open(sys.argv[1], "rb") as f:
    print(json.dumps(c(plistlib.load(f)), ensure_ascii=False))
)";

// Writes a property list from JSON-described values in Python's own XML form.
const char *kPythonWriter = R"(
import datetime, plistlib, sys
value = {
    "Name": "a<b>&c \u00e4\u00f6\u00fc",
    "Ticks": 6, "Neg": -1, "Level": 2.5, "On": True, "Off": False,
    "When": datetime.datetime(2007, 3, 9, 14, 5, 0),
    "Blob": b"Hello", "Empty": {}, "None": [], "Blank": "",
    "Nested": {"Rows": [["1", "A"], ["2", "B"]], "Deeper": {"n": 7}},
}
with open(sys.argv[1], "wb") as f:
    plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)
)";

class PlistPeers : public PlistFiles {
protected:
    void SetUp() override
    {
        // Every test here needs python3, so without it the test is skipped before it starts.
        python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            GTEST_SKIP() << "python3 is not installed";
    }

    // Waits up to 30 seconds for the program. It expects exit code 0 and shows stderr otherwise,
    // then returns the program's standard output.
    QByteArray run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }

    QJsonDocument seenByPython(const QString &file)
    {
        // kCanonical writes dict entries as key-value pairs in a list. So comparing whole JSON
        // documents checks types, values and key order at once.
        const QByteArray out = run(python, {"-c", kCanonical, file});
        QJsonParseError err{};
        QJsonDocument doc = QJsonDocument::fromJson(out, &err);
        EXPECT_EQ(err.error, QJsonParseError::NoError) << out.toStdString();
        return doc;
    }

    QString python;
};

TEST_F(PlistPeers, OurFileAsPythonAndPlistutilSeeIt)
{
    const QString file = path("ours.plist");
    {
        // The root gets one value of each type the canonical form tells apart. It also gets an
        // empty dict, an empty array, and a row list built from appended arrays of strings.
        plist doc(file);
        plistDict *root = doc.root();
        root->SetString("Name", QString::fromUtf8("a<b>&c äöü"));
        root->SetInteger("Ticks", 6);
        root->SetInteger("Neg", -1);
        root->SetDouble("Level", 2.5);
        root->SetBoolean("On", true);
        root->SetBoolean("Off", false);
        root->SetDate("When", QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0)));
        // SetData takes the data as base64 text, and kCanonical prints data back as base64, so the
        // same text appears in the expected form.
        root->SetData("Blob", "SGVsbG8=");
        root->child("Empty");
        root->AddArray("None");
        plistDict *list = root->child("ListVFO.-1");
        list->SetString("default", "B");
        list->AddArray("elements");
        plistDict *rows = list->child("elements");
        for (const QStringList &row : {QStringList{"1", "A"}, QStringList{"2", "B"}}) {
            rows->AppendArray();
            for (const QString &cell : row)
                rows->index(rows->count() - 1)->AppendString(cell);
        }
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    // The keys are listed in the order they were set, so a writer that reorders them fails the
    // comparison. The date carries no time zone.
    const QJsonDocument expected = QJsonDocument::fromJson(QString::fromUtf8(R"({"dict": [
        ["Name", {"string": "a<b>&c äöü"}], ["Ticks", {"integer": 6}], ["Neg", {"integer": -1}],
        ["Level", {"real": 2.5}], ["On", {"boolean": true}], ["Off", {"boolean": false}],
        ["When", {"date": "2007-03-09T14:05:00"}], ["Blob", {"data": "SGVsbG8="}],
        ["Empty", {"dict": []}], ["None", {"array": []}],
        ["ListVFO.-1", {"dict": [["default", {"string": "B"}], ["elements", {"array": [
            {"array": [{"string": "1"}, {"string": "A"}]}, {"array": [{"string": "2"}, {"string": "B"}]}]}]]}]]})")
                                                               .toUtf8());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(seenByPython(file), expected);

    const QString plistutil = QStandardPaths::findExecutable("plistutil");
    // Only the python3 part is required. Without plistutil the rest is skipped, but the checks
    // above have already run.
    if (plistutil.isEmpty())
        GTEST_SKIP() << "plistutil is not installed";
    // plistutil's binary form of our file, read by Python.
    run(plistutil, {"-i", file, "-o", path("ours.bin"), "-f", "bin"});
    // A binary property list starts with the bplist bytes. Python must read the same values from
    // it, so the conversion of our XML lost nothing.
    ASSERT_TRUE(bytes(path("ours.bin")).startsWith("bplist"));
    EXPECT_EQ(seenByPython(path("ours.bin")), expected);
    // plistutil's XML form of it, read and saved by us.
    run(plistutil, {"-i", path("ours.bin"), "-o", path("theirs.plist"), "-f", "xml"});
    plist theirs(path("theirs.plist"));
    EXPECT_FALSE(theirs.error());
    EXPECT_DOUBLE_EQ(theirs.root()->GetDouble("Level"), 2.5);
    EXPECT_EQ(theirs.root()->child("ListVFO.-1")->child("elements")->index(1)->GetString("1"), "B");
    // Saving the file plistutil wrote must keep everything Python sees, including the key order.
    theirs.Save();
    EXPECT_EQ(seenByPython(path("theirs.plist")), expected);
}

TEST_F(PlistPeers, PythonsFileReadAndSavedByUs)
{
    const QString file = path("python.plist");
    // Python writes its own XML form with the keys unsorted. Our read must find every type and the
    // nested rows, and our save must leave Python's view of the file unchanged.
    run(python, {"-c", kPythonWriter, file});
    const QJsonDocument before = seenByPython(file);
    plist doc(file);
    ASSERT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    plistDict *root = doc.root();
    EXPECT_EQ(root->GetString("Name"), QString::fromUtf8("a<b>&c äöü"));
    EXPECT_EQ(root->GetInteger("Neg"), -1);
    EXPECT_FALSE(root->GetBoolean("Off", true));
    EXPECT_EQ(root->GetDate("When"), QDateTime(QDate(2007, 3, 9), QTime(14, 5, 0)));
    // GetData gives back base64 text, the same form SetData takes.
    EXPECT_EQ(root->GetData("Blob"), "SGVsbG8=");
    EXPECT_EQ(root->GetString("Blank"), "");
    EXPECT_EQ(root->child("Nested")->child("Rows")->index(0)->GetString("1"), "A");
    EXPECT_EQ(root->child("Nested")->child("Deeper")->GetInteger("n"), 7);
    doc.Save();
    EXPECT_EQ(seenByPython(file), before);
}

} // namespace
} // namespace velk::test
