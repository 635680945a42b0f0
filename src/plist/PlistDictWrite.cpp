// The file form of a node's entries: one element per line, TAB indentation.
#include "plist/PlistDict.h"
#include "plist/PlistLineSink.h"
#include "platform/SameText.h"

namespace velk {

QString plistDict::BracketsToCode(const QString &text)
{
    QString out = text;
    // '&' is escaped first so the '&' of the codes added next is not escaped again.
    out.replace(QLatin1String("&"), QLatin1String("&amp;"));
    out.replace(QLatin1String("<"), QLatin1String("&lt;"));
    out.replace(QLatin1String(">"), QLatin1String("&gt;"));
    return out;
}

QString plistDict::CodeToBrackets(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // "&amp;" is undone last, so "&amp;lt;" comes back as "&lt;" and not "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

void plistDict::Write(PlistLineSink &out, int level) const { emitLines(out, level, false); }

void plistDict::Dump(PlistLineSink &out, int level) const { emitLines(out, level, true); }

// Entries follow types_ in first-stored order; array elements get no key line, and with marks a
// search line follows each key.
void plistDict::emitLines(PlistLineSink &out, int level, bool marks) const
{
    // A negative level is treated as 0.
    const QString t(qMax(level, 0), QLatin1Char('\t'));
    for (qsizetype i = 0; i < types_.size(); ++i) {
        const QString &key = types_.keyAt(i);
        const QString &type = types_.valueAt(i);
        if (!isArray_) {
            out.line(t + QLatin1String("<key>") + key + QLatin1String("</key>"));
            if (marks)
                out.line(t + (searched_.contains(key) ? QLatin1String("<search/>") : QLatin1String("<nosearch/>")));
        }
        if (SameText(type, "data")) {
            // Data takes three lines; the reader joins data pieces without adding a CR.
            out.line(t + QLatin1String("<data>"));
            out.line(t + BracketsToCode(values_.value(key)));
            out.line(t + QLatin1String("</data>"));
        } else if (SameText(type, "dict") || SameText(type, "array")) {
            const QString element = SameText(type, "dict") ? QStringLiteral("dict") : QStringLiteral("array");
            const plistDict *node = findChild(key);
            // A missing or empty child is written as a self-closing element.
            if (!node || node->count() < 1) {
                out.line(t + QLatin1Char('<') + element + QLatin1String("/>"));
            } else {
                out.line(t + QLatin1Char('<') + element + QLatin1Char('>'));
                // The child's entries are indented one TAB deeper.
                node->emitLines(out, level + 1, marks);
                out.line(t + QLatin1String("</") + element + QLatin1Char('>'));
            }
        } else if (SameText(type, "boolean")) {
            out.line(t + (SameText(values_.value(key), "true") ? QLatin1String("<true/>") : QLatin1String("<false/>")));
        } else {
            // Any other type uses its stored type name as the element name.
            out.line(t + QLatin1Char('<') + type + QLatin1Char('>') + BracketsToCode(values_.value(key))
                     + QLatin1String("</") + type + QLatin1Char('>'));
        }
    }
}

} // namespace velk
