/*
 * Builds two separate text views of a property list, so that tests can compare them: TreeText
 * walks a parsed plistDict node, and Grammar reads the XML itself with QXmlStreamReader. Both use
 * the notation "key:type=value", with dictionaries in braces and arrays in brackets. TreeText also
 * records where a node breaks the tree's rules. SingleLineDamages builds every variant of a file
 * with one line deleted, doubled or a stray put in, using PutIn. IsAnotherWholeFile picks out a
 * variant that still reads as a property list but with other content.
 */
#include "support/PlistDamage.h"

#include "platform/SameText.h"
#include "plist/PlistDict.h"

#include <QHash>
#include <QXmlStreamReader>

namespace velk::test {

QString TreeText(plistDict *node, QStringList *faults)
{
    // Each fault is prefixed with the node's path, and faults are collected only when a list was
    // passed in.
    auto fault = [&](const QString &what) {
        if (faults)
            *faults << node->AbsolutePath() + QLatin1String(": ") + what;
    };
    QStringList parts;
    // Starts at -1 so that a first element key "0" passes the ascending check.
    qint64 previous = -1;
    int containers = 0;
    for (int i = 0; i < node->count(); ++i) {
        const QString key = node->keyAt(i);
        if (node->isArray()) {
            // The key must be non-empty and at most nine digits, so toLongLong cannot overflow.
            // Keys "0","2" pass and show the gap in the text, while "1","1" is a fault.
            bool decimal = !key.isEmpty() && key.size() <= 9;
            for (QChar c : key)
                decimal = decimal && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!decimal || key.toLongLong() <= previous)
                fault(QLatin1String("element key ") + key);
            // Updated even after a fault. A non-decimal key becomes 0, and the next key is
            // compared with that.
            previous = key.toLongLong();
        }
        const QString type = node->GetType(key);
        const bool dict = SameText(type, "dict");
        if (plistDict::IsContainerType(type)) {
            // Counted so the total can be matched against childCount after the loop.
            ++containers;
            if (node->hasValue(key))
                fault(QLatin1String("container with a value: ") + key);
            const QString inner = TreeText(node->child(key), faults);
            // For example "a:dict{b:string=x}". Nested text comes from the recursive call, with
            // its faults added to the same list.
            parts << key + QLatin1Char(':') + type + (dict ? QLatin1Char('{') : QLatin1Char('[')) + inner
                    + (dict ? QLatin1Char('}') : QLatin1Char(']'));
        } else {
            if (!node->hasValue(key))
                fault(QLatin1String("scalar without a value: ") + key);
            parts << key + QLatin1Char(':') + type + QLatin1Char('=') + node->valueText(key);
        }
    }
    // A different count means the node holds children that no container key reaches, or a
    // container key without its child.
    if (containers != node->childCount())
        fault(QStringLiteral("%1 children for %2 containers").arg(node->childCount()).arg(containers));
    return parts.join(QLatin1Char(';'));
}

namespace {

// A plain XML reading of a property list, with no line rules of its own.
class Grammar {
public:
    // Namespace processing is off, so a prefixed tag name is compared as plain text and does not
    // match "plist" or "dict".
    explicit Grammar(const QByteArray &text) : text_(text), xml_(text) { xml_.setNamespaceProcessing(false); }

    std::optional<QString> tree()
    {
        // The first element must be plist and the next one dict, with only ignorable tokens before
        // each of them.
        if (!nextElement() || xml_.name() != QLatin1String("plist") || !nextElement()
            || xml_.name() != QLatin1String("dict"))
            return std::nullopt;
        std::optional<QString> root = container(false);
        if (!root)
            return std::nullopt;
        // Behind the root: blanks and the plist end tag, or the file's end.
        // Behind that, text is not read unless it holds another plist end
        // tag: then the first was pasted in, and the file is no property
        // list.
        for (;;) {
            const auto token = xml_.readNext();
            if (xml_.hasError())
                return xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError ? root : std::nullopt;
            if (token == QXmlStreamReader::EndElement) {
                // characterOffset points just past the end tag, so only the text after it is
                // searched, case-insensitively, for a second "</plist>".
                const QString rest = QString::fromUtf8(text_).mid(xml_.characterOffset());
                if (rest.contains(QLatin1String("</plist>"), Qt::CaseInsensitive))
                    return std::nullopt;
                return root;
            }
            if (!ignorable(token))
                return std::nullopt;
        }
    }

private:
    bool ignorable(QXmlStreamReader::TokenType token) const
    {
        // Whitespace text, comments, processing instructions, the DTD and the document start may
        // appear between elements; anything else breaks the grammar.
        return (token == QXmlStreamReader::Characters && xml_.isWhitespace()) || token == QXmlStreamReader::Comment
            || token == QXmlStreamReader::ProcessingInstruction || token == QXmlStreamReader::DTD
            || token == QXmlStreamReader::StartDocument;
    }

    // The next start tag, with nothing but blanks, comments and the prolog
    // before it.
    bool nextElement()
    {
        for (;;) {
            const auto token = xml_.readNext();
            if (xml_.hasError())
                return false;
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (!ignorable(token))
                return false;
        }
    }

    // The entries of the dictionary or array whose start tag was read; a
    // dictionary's keys are matched as the node matches them.
    std::optional<QString> container(bool array)
    {
        // The same depth limit as the node. Deeper input is rejected, and depth_ is left as it is
        // because the whole read then fails.
        if (++depth_ > plistDict::kMaxDepth)
            return std::nullopt;
        QStringList keys;
        QHash<QString, QString> values;
        // Holds a key that has been read and still waits for its value.
        std::optional<QString> key;
        for (;;) {
            const auto token = xml_.readNext();
            if (xml_.hasError())
                return std::nullopt;
            if (ignorable(token))
                continue;
            if (token == QXmlStreamReader::EndElement) {
                // A key with no value before the container ends is rejected.
                if (key)
                    return std::nullopt;
                --depth_;
                QStringList parts;
                for (const QString &k : std::as_const(keys))
                    parts << k + QLatin1Char(':') + values.value(k.toCaseFolded());
                return parts.join(QLatin1Char(';'));
            }
            if (token != QXmlStreamReader::StartElement)
                return std::nullopt;
            if (xml_.name() == QLatin1String("key")) {
                if (array || key)
                    return std::nullopt;
                // ErrorOnUnexpectedElement turns any element nested inside a key into a read
                // error.
                key = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (xml_.hasError())
                    return std::nullopt;
                continue;
            }
            // Array elements are numbered by their position, 0, 1, 2 and so on, so they match
            // TreeText's element keys.
            if (array)
                key = QString::number(keys.size());
            else if (!key)
                return std::nullopt;
            const std::optional<QString> v = value();
            if (!v)
                return std::nullopt;
            const QString folded = key->toCaseFolded();
            if (!values.contains(folded))
                keys << *key;
            values.insert(folded, *v);
            key.reset();
        }
    }

    std::optional<QString> value()
    {
        const QString name = xml_.name().toString();
        if (name == QLatin1String("dict") || name == QLatin1String("array")) {
            const bool array = name == QLatin1String("array");
            const std::optional<QString> inner = container(array);
            if (!inner)
                return std::nullopt;
            return name + (array ? QLatin1Char('[') : QLatin1Char('{')) + *inner
                + (array ? QLatin1Char(']') : QLatin1Char('}'));
        }
        // A plist element nested as a value makes the file no property list.
        if (name == QLatin1String("plist"))
            return std::nullopt;
        const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError())
            return std::nullopt;
        // true and false must be empty, so "<true>x</true>" is rejected.
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            if (!text.isEmpty())
                return std::nullopt;
            return QLatin1String("boolean=") + name;
        }
        // Base64 readers skip white space.
        if (name == QLatin1String("data"))
            return QLatin1String("data=") + QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\t'))
                .remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        // Other types are kept as their element name and text, and the text is not checked against
        // the type.
        return name + QLatin1Char('=') + text;
    }

    // The raw bytes, kept for the search after the root.
    QByteArray text_;
    QXmlStreamReader xml_;
    int depth_ = 0;
};

} // namespace

std::optional<QString> GrammarTree(const QByteArray &text) { return Grammar(text).tree(); }

// Includes an empty line and two strays of several lines; PutIn splits those at "\n" and inserts
// every part.
QStringList StrayLines()
{
    return {QStringLiteral("</dict>"),         QStringLiteral("\t</dict>"),       QStringLiteral("\t</string>"),
            QStringLiteral("\t</data >"),      QStringLiteral("\t</integer>"),    QStringLiteral("\t</boolean>"),
            QStringLiteral("\t</key>"),        QStringLiteral("\t<key>Q</key>"),  QStringLiteral("\t<string>abc"),
            QStringLiteral("</array>"),        QStringLiteral("</plist>"),        QStringLiteral("plain text"),
            QString(),                         QStringLiteral("\t<true/>"),       QStringLiteral("\t<string>x</string>"),
            QStringLiteral("\t<dict>"),        QStringLiteral("\t<array/>"),      QStringLiteral("\tSGVsbG8="),
            QStringLiteral("</dict></plist>"), QStringLiteral("</dict>\n</plist>")};
}

void PutIn(QStringList *lines, qsizetype at, const QString &stray)
{
    for (const QString &line : stray.split(QLatin1Char('\n')))
        lines->insert(at++, line);
}

std::vector<LineDamage> SingleLineDamages(const QStringList &lines, const QStringList &strays)
{
    // For n lines and s strays this gives 2n + (n+1)s variants: 10 lines and 20 strays give 20 +
    // 220 = 240.
    std::vector<LineDamage> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringList deleted = lines;
        deleted.removeAt(i);
        // Line numbers in the descriptions count from 1.
        out.push_back({QStringLiteral("line %1 deleted").arg(i + 1), deleted});
        QStringList doubled = lines;
        doubled.insert(i, lines[i]);
        out.push_back({QStringLiteral("line %1 doubled").arg(i + 1), doubled});
    }
    // Runs up to and including the line count, so strays are also put in after the last line,
    // described as "before line n+1".
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        for (const QString &stray : strays) {
            QStringList put = lines;
            PutIn(&put, i, stray);
            out.push_back({QStringLiteral("\"%1\" put in before line %2").arg(stray).arg(i + 1), put});
        }
    }
    return out;
}

bool IsAnotherWholeFile(const std::optional<QString> &damaged, const std::optional<QString> &original)
{
    // A variant that cannot be read at all is a damaged file, and one with an equal tree lost
    // nothing, so neither of them counts.
    return damaged && damaged != original;
}

} // namespace velk::test
