// Feeds any bytes to the line reader as the body of a document and checks
// the tree it builds: every scalar entry has a value text, every container
// entry exactly one child and no value text, array elements are keyed by
// decimal indexes in ascending order. Then writes and dumps it; what the
// writer makes of a tree read whole must read whole again.
//
// Input that begins with kDamage takes five choice bytes and a body: the
// tree the body reads as is written as the program writes a file, one line
// of that file is deleted, doubled, or a stray line (one of the usual
// strays, another file's end, or a line of the file itself) is put in,
// and the damaged file must be refused or read as the whole file was. A
// damage that leaves another whole property list must be read as an XML
// reader reads it, where the two read the whole file alike.

#include "plist/Plist.h"
#include "plist/PlistLineReader.h"
#include "plist/PlistLineSink.h"
#include "support/PlistDamage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// The tree as text; a tree that breaks the node's rules is a fault.
QString checkedTree(velk::plistDict *node)
{
    QStringList faults;
    const QString tree = velk::test::TreeText(node, &faults);
    check(faults.isEmpty());
    return tree;
}

// The root's entries as the writer lays them out, and as the dump does.
QString written(velk::plistDict &root, bool dump)
{
    QString text;
    velk::PlistLineSink sink(&text, QStringLiteral("\n"));
    if (dump)
        root.Dump(sink, 1);
    else
        root.Write(sink, 1);
    return text;
}

constexpr uint8_t kDamage = 0x01;

// The tree a document makes of a file, or nothing when it refuses it.
std::optional<QString> readFile(const QByteArray &text)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.plist"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size());
    file.close();
    velk::plist doc(path);
    if (doc.error())
        return std::nullopt;
    return checkedTree(doc.root());
}

void damageOne(const uint8_t *choice, const QByteArray &body)
{
    velk::PlistLineReader reader(body);
    velk::plistDict base;
    if (!base.Load(&reader, QStringLiteral("root"), false, nullptr, nullptr, true))
        return;
    QString text;
    velk::PlistLineSink sink(&text, QStringLiteral("\n"));
    for (const QString &line : velk::plist::StandardHeaders())
        sink.line(line);
    sink.line(written(base, false) + QStringLiteral("</dict>"));
    sink.line(QStringLiteral("</plist>"));
    // A text read over several lines holds CRs, which end a line as LF does.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray whole = text.toUtf8();
    // A tree whose keys or texts no XML reader takes has no grammar to tell
    // another whole file from a damaged one.
    const std::optional<QString> grammar = velk::test::GrammarTree(whole);
    if (!grammar)
        return;
    const std::optional<QString> tree = readFile(whole);
    check(tree.has_value());

    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeLast();
    const QStringList strays = velk::test::StrayLines() + lines;
    auto number = [&](int first) { return (choice[first] << 8) | choice[first + 1]; };
    const int kind = choice[0] % 3;
    const qsizetype at = number(1) % (lines.size() + (kind == 2 ? 1 : 0));
    if (kind == 0)
        lines.removeAt(at);
    else if (kind == 1)
        lines.insert(at, lines[at]);
    else
        velk::test::PutIn(&lines, at, strays[number(3) % strays.size()]);
    const QByteArray damaged = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    const std::optional<QString> other = velk::test::GrammarTree(damaged);
    const std::optional<QString> got = readFile(damaged);
    if (velk::test::IsAnotherWholeFile(other, grammar))
        check(!got || *tree != *grammar || *got == *other);
    else
        check(!got || *got == *tree);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= 6 && data[0] == kDamage) {
        damageOne(data + 1, QByteArray(reinterpret_cast<const char *>(data + 6), qsizetype(size - 6)));
        return 0;
    }
    velk::PlistLineReader reader(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    velk::plistDict root;
    const bool whole = root.Load(&reader, QStringLiteral("root"), false, nullptr, nullptr, true);
    (void)checkedTree(&root);

    (void)written(root, true);
    // What the writer makes of a tree read whole reads whole again.
    QString text = written(root, false);
    if (whole)
        text += QStringLiteral("</dict>\n");
    velk::PlistLineReader again(text.toUtf8());
    velk::plistDict second;
    check(second.Load(&again, QStringLiteral("root"), false, nullptr, nullptr, true) || !whole);
    (void)checkedTree(&second);
    (void)second.AbsolutePath();
    return 0;
}
