// Reading and writing a settings-sized document: five bank lists of 107
// rows by 20 cells, the register list of 39 rows by 10 and about 150 keys;
// beside it, the platform converter on the same file for comparison.
#include "plist/Plist.h"
#include "platform/PlistConverter.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using velk::plist;
using velk::plistDict;

// Builds under key a child dict with "default" set to "1" and an "elements" array of rows rows,
// each an array of columns strings whose first cell is the row number counted from 1. For example,
// rows 107 and columns 20 give 107 rows of 20 cells, with first cells "1" through "107".
void storeList(plistDict *root, const QString &key, int rows, int columns)
{
    plistDict *list = root->child(key);
    list->SetString("default", "1");
    list->AddArray("elements");
    plistDict *elements = list->child("elements");
    // index(r) picks up the row just appended only while elements held no rows before the loop, so
    // rows line up with r.
    for (int r = 0; r < rows; ++r) {
        elements->AppendArray();
        plistDict *row = elements->index(r);
        for (int c = 0; c < columns; ++c)
            row->AppendString(c == 0 ? QString::number(r + 1) : QStringLiteral("145.500000 FM <x>"));
    }
}

// The settings file, written once per run.
const QString &settingsFile()
{
    // Both statics are built on the first call and kept for the process, so every benchmark here
    // works on one file, and the folder lasts as long as the path that points into it.
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath("IC7K_Settings.plist");
        plist doc(path);
        plistDict *root = doc.root();
        root->SetString("Application", "VELkram7000");
        for (int i = 0; i < 5; ++i)
            storeList(root, QString("ListBackUp.%1").arg(i), 107, 20);
        storeList(root, "ListVFO.-1", 39, 10);
        // i % 3 cycles the 150 keys through integer, boolean and string. For example, i = 0 gives
        // an integer, i = 1 a false boolean, i = 2 a string, and i = 4 a true boolean.
        for (int i = 0; i < 150; ++i) {
            if (i % 3 == 0)
                root->SetInteger(QString("Setup.%1").arg(i), i);
            else if (i % 3 == 1)
                root->SetBoolean(QString("Sharp.%1").arg(i), i % 2 == 0);
            else
                root->SetString(QString("CWText.%1").arg(i), "CQ CQ DE DL1ABC");
        }
        // Saved to disk so that later documents read the file rather than this tree.
        doc.Save();
        return path;
    }();
    return file;
}

void BM_ReadSettings(benchmark::State &state)
{
    const QString file = settingsFile();
    for (auto _ : state) {
        plist doc(file);
        // The count goes through DoNotOptimize so the load in the constructor is not dropped.
        benchmark::DoNotOptimize(doc.root()->count());
    }
    state.SetBytesProcessed(state.iterations() * QFile(file).size());
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State &state)
{
    plist doc(settingsFile());
    for (auto _ : state) {
        // Each pass changes a key before saving, and each save rewrites the shared settings file
        // that the later benchmarks read.
        doc.root()->SetInteger("Ticks", int(state.iterations()));
        doc.Save();
    }
    // Checked once after the loop, so it reports only the state left by the last save.
    if (doc.error())
        state.SkipWithError(doc.errorMessage().toStdString().c_str());
    state.SetBytesProcessed(state.iterations() * QFile(settingsFile()).size());
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

void BM_LookupCells(benchmark::State &state)
{
    plist doc(settingsFile());
    // The third bank list; its 107 rows are looked up by the key "19" on each pass.
    plistDict *elements = doc.root()->child("ListBackUp.2")->child("elements");
    for (auto _ : state) {
        for (int r = 0; r < 107; ++r)
            benchmark::DoNotOptimize(elements->index(r)->GetString("19"));
    }
}
BENCHMARK(BM_LookupCells)->Unit(benchmark::kMicrosecond);

// The converter on the same file, to and from the binary form.
void BM_PlistutilRoundTrip(benchmark::State &state)
{
    if (QStandardPaths::findExecutable("plistutil").isEmpty()) {
        state.SkipWithError("plistutil is not installed");
        // The empty loop lets the run finish after the skip.
        for (auto _ : state) {
        }
        return;
    }
    velk::PlistConverter::UseProgram(QStandardPaths::findExecutable("plistutil"), velk::PlistConverter::Tool::Plistutil);
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.plist");
    // The copy keeps the conversions from rewriting the shared settings file.
    QFile::copy(settingsFile(), copy);
    QString why;
    for (auto _ : state) {
        // Binary and then back to XML, so each pass starts from an XML file; the first failure
        // stops the run with its reason.
        if (!velk::PlistConverter::Convert(copy, velk::PlistConverter::Format::Binary, &why)
            || !velk::PlistConverter::Convert(copy, velk::PlistConverter::Format::Xml, &why)) {
            state.SkipWithError(why.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_PlistutilRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
