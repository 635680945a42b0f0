// The line reader of the file form. It is a line scanner, not an XML
// parser: each line loses its indentation and is read as a run of the few
// element forms the writer makes. A file is read exactly as written or not
// at all: a line with no place where it stands (an end tag that closes
// nothing, a key with no value, a value with no key, text between entries)
// fails the whole read, since reading on would give another tree than the
// one written. What follows the document's end tag is not read, but
// another document end tag in it means the first was pasted in from
// another file, so the file is refused too. Nested containers are read
// with an explicit stack of frames rather than by recursion.
#include "plist/PlistDict.h"
#include "plist/PlistLineReader.h"
#include "platform/SameText.h"

#include <algorithm>

namespace velk {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('.')
        || c == QLatin1Char('-');
}

// Base64 text, padded with "=" only at its end.
bool isBase64(QStringView text)
{
    bool padding = false;
    for (QChar c : text) {
        if (c == QLatin1Char('=')) {
            padding = true;
            continue;
        }
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('/');
        if (padding || !letter)
            return false;
    }
    return true;
}

// One tag: "<name>", "</name>" or "<name/>".
struct Tag {
    QStringView name;
    bool end = false;
    bool empty = false;
};

} // namespace

class plistDict::Reader {
public:
    explicit Reader(PlistLineReader *stream) : stream_(stream) {}

    // False when a line has no place where it stands, when the nesting went
    // too deep, when the stream ended before the top node's end tag (a file
    // cut short is no shorter document), or when another document end
    // follows the document's own.
    bool run(plistDict *top)
    {
        push(top);
        while (!stream_->atEnd() && !documentEnded_) {
            if (!readLine(StripAll(stream_->readLine())))
                return false;
        }
        return stack_.empty() && !laterDocumentEnd();
    }

private:
    struct Frame {
        plistDict *node = nullptr;
        QString key;
        // A dictionary's key read and its value not yet.
        bool keyWaiting = false;
        // A value whose end tag is on a later line.
        bool open = false;
        QString type;
        QString gathered;
    };

    void push(plistDict *node)
    {
        Frame f;
        f.node = node;
        stack_.push_back(std::move(f));
    }

    // A line is either blank or a run of elements, blanks and tabs allowed
    // between them and behind the last; a value left open by an earlier
    // line takes the line up to its end tag.
    bool readLine(QStringView line)
    {
        qsizetype at = 0;
        if (!stack_.empty() && stack_.back().open) {
            if (!continueValue(line, &at))
                return false;
        } else if (!stack_.empty() && !line.isEmpty() && line.front() != QLatin1Char('<')) {
            // Leading blanks keep a line from being an element; behind the
            // root they may stand before "</plist>".
            return std::all_of(line.begin(), line.end(), isBlank);
        }
        while (!documentEnded_) {
            while (at < line.size() && isBlank(line[at]))
                ++at;
            if (at == line.size())
                return true;
            if (!element(line, &at))
                return false;
        }
        return !holdsDocumentEnd(line.sliced(at));
    }

    // A document end tag, in any letter case, anywhere in the text: behind
    // the one that ended the document, it means that one was pasted in.
    static bool holdsDocumentEnd(QStringView text)
    {
        return text.contains(QLatin1String("</plist>"), Qt::CaseInsensitive);
    }

    bool laterDocumentEnd()
    {
        while (!stream_->atEnd()) {
            if (holdsDocumentEnd(stream_->readLine()))
                return true;
        }
        return false;
    }

    // "<", an optional "/", a name, an optional "/" and ">".
    static bool tag(QStringView line, qsizetype *at, Tag *out)
    {
        qsizetype i = *at;
        if (i >= line.size() || line[i] != QLatin1Char('<'))
            return false;
        ++i;
        out->end = i < line.size() && line[i] == QLatin1Char('/');
        if (out->end)
            ++i;
        const qsizetype start = i;
        while (i < line.size() && isNameChar(line[i]))
            ++i;
        out->name = line.sliced(start, i - start);
        if (out->name.isEmpty() || out->name.front().isDigit() || out->name.front() == QLatin1Char('.')
            || out->name.front() == QLatin1Char('-'))
            return false;
        out->empty = !out->end && i < line.size() && line[i] == QLatin1Char('/');
        if (out->empty)
            ++i;
        if (i >= line.size() || line[i] != QLatin1Char('>'))
            return false;
        *at = i + 1;
        return true;
    }

    // The end tag of an element named name, letter case aside.
    static bool endTag(QStringView line, qsizetype *at, QStringView name)
    {
        Tag t;
        if (!tag(line, at, &t) || !t.end)
            return false;
        return SameText(t.name, name);
    }

    bool element(QStringView line, qsizetype *at)
    {
        Tag t;
        if (!tag(line, at, &t))
            return false;
        if (t.end)
            return close(t.name);
        if (SameText(t.name, "key")) {
            // Keys are written as they are, "<" and all: a key ends at its
            // end tag.
            const qsizetype start = *at;
            const qsizetype stop = line.indexOf(QLatin1String("</key>"), start, Qt::CaseInsensitive);
            if (t.empty || stop < 0)
                return false;
            *at = stop + 6;
            return key(line.sliced(start, stop - start).toString());
        }
        if (SameText(t.name, "plist"))
            return false;
        if (t.empty && (SameText(t.name, "true") || SameText(t.name, "false")))
            return value(QStringLiteral("boolean"), t.name.toString().toLower());
        if (IsContainerType(t.name))
            return openContainer(t.name.toString(), t.empty);
        if (t.empty)
            return value(t.name.toString(), QString());
        // A scalar: its text and end tag on this line, or its text runs on.
        const qsizetype start = *at;
        const qsizetype stop = line.indexOf(QLatin1Char('<'), start);
        if (stop < 0) {
            if (!beginValue())
                return false;
            Frame &f = stack_.back();
            f.open = true;
            f.type = t.name.toString();
            // Its text comes with its end tag.
            f.node->storeScalar(f.key, f.type, QString());
            f.gathered.clear();
            addPiece(f, line.sliced(start));
            *at = line.size();
            return true;
        }
        *at = stop;
        const QString text = line.sliced(start, stop - start).toString();
        if (!endTag(line, at, t.name) || (SameText(t.name, "data") && !isBase64(text)))
            return false;
        return value(t.name.toString(), CodeToBrackets(text));
    }

    // The current frame takes one more value: in a dictionary the one its
    // waiting key names, in an array the next element.
    bool beginValue()
    {
        if (stack_.empty())
            return false;
        Frame &f = stack_.back();
        if (f.node->isArray_) {
            ++f.node->indexOf_;
            f.key = QString::number(f.node->indexOf_);
            return true;
        }
        if (!f.keyWaiting)
            return false;
        f.keyWaiting = false;
        return true;
    }

    bool key(const QString &text)
    {
        if (stack_.empty())
            return false;
        Frame &f = stack_.back();
        if (f.node->isArray_ || f.keyWaiting)
            return false;
        f.key = text;
        f.keyWaiting = true;
        return true;
    }

    bool value(const QString &type, const QString &text)
    {
        if (!beginValue())
            return false;
        Frame &f = stack_.back();
        f.node->storeScalar(f.key, type, text);
        return true;
    }

    bool openContainer(const QString &type, bool empty)
    {
        if (!beginValue())
            return false;
        Frame &f = stack_.back();
        plistDict *node = f.node;
        node->values_.remove(f.key);
        node->dropChild(f.key);
        node->storeType(f.key, type);
        plistDict *child = node->makeChild(f.key, SameText(type, "array"));
        if (empty)
            return true;
        if (int(stack_.size()) >= kMaxDepth)
            return false;
        push(child);
        return true;
    }

    // An end tag closes the node that is open, a dictionary only when no
    // key waits; behind the root only the document's end tag may stand.
    bool close(QStringView name)
    {
        if (stack_.empty()) {
            documentEnded_ = SameText(name, "plist");
            return documentEnded_;
        }
        const Frame &f = stack_.back();
        const bool closes = f.node->isArray_ ? SameText(name, "array")
                                             : SameText(name, "dict") && !f.keyWaiting;
        if (closes)
            stack_.pop_back();
        return closes;
    }

    // A line of the open value: text, or text up to the value's end tag.
    // The writer escapes "<", so a raw one can only begin that end tag.
    bool continueValue(QStringView line, qsizetype *at)
    {
        Frame &f = stack_.back();
        const qsizetype stop = line.indexOf(QLatin1Char('<'));
        if (stop < 0) {
            addPiece(f, line);
            *at = line.size();
            return true;
        }
        *at = stop;
        if (!endTag(line, at, f.type))
            return false;
        if (stop > 0)
            addPiece(f, line.first(stop));
        else if (f.gathered == QLatin1String("\r"))
            // An opening tag and its end tag, each alone on its line.
            f.gathered.clear();
        f.open = false;
        if (SameText(f.type, "data") && !isBase64(f.gathered))
            return false;
        f.node->values_.insert(f.key, CodeToBrackets(f.gathered));
        f.gathered.clear();
        return true;
    }

    // Every piece of a text that runs over lines ends with a CR; a data
    // entry's pieces are joined as they are.
    static void addPiece(Frame &f, QStringView piece)
    {
        f.gathered += piece;
        if (!SameText(f.type, "data"))
            f.gathered += QLatin1Char('\r');
    }

    PlistLineReader *stream_;
    std::vector<Frame> stack_;
    bool documentEnded_ = false;
};

QString plistDict::StripAll(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() < 32)
        ++i;
    return text.mid(i);
}

bool plistDict::Load(PlistLineReader *stream, const QString &name, bool isArray, plistDict *parent,
                     plist *rootClass, bool readIt)
{
    values_.clear();
    types_.clear();
    setUp(name, isArray, parent, rootClass);
    indexOf_ = -1;
    if (!readIt || !stream)
        return true;
    return Reader(stream).run(this);
}

} // namespace velk
