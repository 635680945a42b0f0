// The line reader of the file form. It is a line scanner, not an XML
// parser: each line loses its indentation, is cut into fields at "><", and
// the fields are matched against a few element forms. Nested containers are
// read with an explicit stack of frames rather than by recursion.
#include "plist/PlistDict.h"
#include "plist/PlistLineReader.h"
#include "platform/SameText.h"

namespace velk {

class plistDict::Reader {
public:
    explicit Reader(PlistLineReader *stream) : stream_(stream) {}

    // False when the nesting went too deep or the stream ended before the
    // top node's end tag: a file cut short, or one whose root end line was
    // damaged, is no shorter document.
    bool run(plistDict *top)
    {
        push(top);
        bool topClosed = false;
        while (!stack_.empty()) {
            Frame &f = stack_.back();
            if (f.next < f.fields.size()) {
                const QString text = f.fields[f.next++];
                plistDict *opened = handle(f, text);
                if (!opened)
                    continue;
                if (int(stack_.size()) >= kMaxDepth) {
                    while (!stack_.empty())
                        pop();
                    return false;
                }
                push(opened);
                continue;
            }
            const bool closed = SameText(f.lastField, f.endTag) || SameText(f.lastField, QStringLiteral("<dict/>"));
            if (closed || stream_->atEnd()) {
                if (stack_.size() == 1)
                    topClosed = closed;
                pop();
                continue;
            }
            plistDict *node = f.node;
            if (node->isArray_ && !f.open) {
                ++node->indexOf_;
                f.key = QString::number(node->indexOf_);
            }
            f.fields = fieldsOf(StripAll(stream_->readLine()));
            f.next = 0;
        }
        return topClosed;
    }

private:
    static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

    static QStringView withoutTrailingBlanks(QStringView text)
    {
        while (!text.isEmpty() && isBlank(text.back()))
            text.chop(1);
        return text;
    }

    // "</name>", the name holding no blank and no bracket.
    static bool isEndTag(QStringView text)
    {
        if (text.size() < 4 || !text.startsWith(QLatin1String("</")) || !text.endsWith(QLatin1Char('>')))
            return false;
        for (QChar c : text.sliced(2, text.size() - 3))
            if (c == QLatin1Char('<') || c == QLatin1Char('>') || isBlank(c))
                return false;
        return true;
    }

    // The end tags a field is made of, blanks and tabs between and behind
    // them; none when the field holds anything else.
    static QList<QStringView> endTagsOf(QStringView field)
    {
        QList<QStringView> tags;
        qsizetype at = 0;
        while (at < field.size()) {
            const qsizetype close = field.indexOf(QLatin1Char('>'), at);
            if (close < 0 || !isEndTag(field.sliced(at, close + 1 - at)))
                return {};
            tags << field.sliced(at, close + 1 - at);
            at = close + 1;
            const qsizetype tag = at;
            while (at < field.size() && isBlank(field[at]))
                ++at;
            if (at == tag && at < field.size())
                return {};
        }
        return tags;
    }

    // A line's fields, one element each. Text editors leave blanks and tabs
    // behind a line's last tag: behind an end tag they are no part of the
    // field, and a field of end tags and blanks alone is those end tags.
    // Leading blanks stay, so an indented line is still no element.
    static QStringList fieldsOf(QString line)
    {
        line.replace(QLatin1String("><"), QLatin1String(">\r<"));
        QStringList fields;
        for (const QString &field : line.split(QLatin1Char('\r'))) {
            const QList<QStringView> tags = endTagsOf(field);
            if (!tags.isEmpty()) {
                for (QStringView tag : tags)
                    fields << tag.toString();
                continue;
            }
            const QStringView text = withoutTrailingBlanks(field);
            const qsizetype open = text.lastIndexOf(QLatin1Char('<'));
            fields << (open >= 0 && isEndTag(text.sliced(open)) ? text.toString() : field);
        }
        return fields;
    }

    struct Frame {
        plistDict *node = nullptr;
        QString endTag;
        QString key;
        QString type;
        QString gathered;
        QString lastField;
        bool open = false;
        QStringList fields;
        qsizetype next = 0;
    };

    void push(plistDict *node)
    {
        Frame f;
        f.node = node;
        f.endTag = node->isArray_ ? QStringLiteral("</array>") : QStringLiteral("</dict>");
        stack_.push_back(std::move(f));
    }

    // A value still open when its node ends keeps what was gathered, so
    // that every scalar entry has a value text.
    void pop()
    {
        Frame &f = stack_.back();
        if (f.open)
            storeValue(f, CodeToBrackets(f.gathered));
        stack_.pop_back();
    }

    // A value text goes only to a key that holds a scalar.
    static void storeValue(Frame &f, const QString &text)
    {
        const QString *type = f.node->types_.find(f.key);
        if (type && !IsContainerType(*type))
            f.node->values_.insert(f.key, text);
    }

    static void typeScalar(Frame &f, const QString &type)
    {
        plistDict *node = f.node;
        if (IsContainerType(node->types_.value(f.key)))
            node->dropChild(f.key);
        node->storeType(f.key, type);
        if (!node->values_.contains(f.key))
            node->values_.insert(f.key, QString());
    }

    static plistDict *openContainer(Frame &f)
    {
        plistDict *node = f.node;
        node->values_.remove(f.key);
        node->dropChild(f.key);
        node->storeType(f.key, f.type);
        return node->makeChild(f.key, SameText(f.type, QStringLiteral("array")));
    }

    // Handles one field; returns the child node whose lines follow, if the
    // field opened one.
    plistDict *handle(Frame &f, QString field)
    {
        // The document's end tag belongs to no node and no value, and must
        // not hide the root's end tag before it on its line.
        if (SameText(field, "</plist>"))
            return nullptr;
        plistDict *opened = nullptr;
        const QString closing = QLatin1String("</") + f.type + QLatin1Char('>');
        if (field.startsWith(QLatin1String("<key>"), Qt::CaseInsensitive)) {
            field.remove(0, 5);
            if (field.endsWith(QLatin1String("</key>"), Qt::CaseInsensitive))
                field.chop(6);
            // An array's elements are named by their line only: a key there
            // would put an element out of order or give two the same index.
            if (!f.node->isArray_)
                f.key = field;
        } else if (SameText(field, f.endTag)) {
            // ends the node once it is the last field of its line
        } else if (f.open && !SameText(field, closing)) {
            const qsizetype q = field.indexOf(closing, 0, Qt::CaseInsensitive);
            if (q >= 0) {
                field.truncate(q);
                f.open = false;
            }
            f.gathered += field;
            if (!SameText(f.type, QStringLiteral("data")))
                f.gathered += QLatin1Char('\r');
            if (!f.open)
                storeValue(f, CodeToBrackets(f.gathered));
        } else {
            opened = handleTag(f, field);
        }
        f.lastField = field;
        return opened;
    }

    plistDict *handleTag(Frame &f, QString &field)
    {
        const qsizetype p = field.indexOf(QLatin1Char('>'));
        if (p < 0)
            return nullptr;
        QString tag = field.left(p);
        if (tag.startsWith(QLatin1Char('<')))
            tag.remove(0, 1);
        if (SameText(tag, QStringLiteral("false/")) || SameText(tag, QStringLiteral("true/"))) {
            f.type = QStringLiteral("boolean");
            f.node->storeScalar(f.key, f.type, SameText(tag, QStringLiteral("true/")) ? QStringLiteral("true")
                                                                                 : QStringLiteral("false"));
            return nullptr;
        }
        if (SameText(tag, QLatin1Char('/') + f.type) || SameText(tag, QStringLiteral("/key"))) {
            f.open = false;
            if (f.gathered == QLatin1String("\r"))
                f.gathered.clear();
            storeValue(f, CodeToBrackets(f.gathered));
            f.gathered.clear();
            return nullptr;
        }
        // Any other end tag ("</dict >", "</dict>x", another node's) is no
        // value form: taken as a type it would replace the last key's value.
        if (tag.startsWith(QLatin1Char('/')))
            return nullptr;
        const bool selfClosing = tag.endsWith(QLatin1Char('/'));
        f.type = selfClosing ? tag.chopped(1) : tag;
        if (IsContainerType(f.type)) {
            plistDict *child = openContainer(f);
            if (selfClosing && SameText(f.type, QStringLiteral("dict")))
                field.clear();
            return selfClosing ? nullptr : child;
        }
        typeScalar(f, f.type);
        if (selfClosing) {
            f.node->values_.insert(f.key, QString());
            field.clear();
            return nullptr;
        }
        const QString rest = field.mid(p + 1);
        field = rest;
        const qsizetype q = rest.indexOf(QLatin1String("</") + f.type, 0, Qt::CaseInsensitive);
        if (q >= 0) {
            f.gathered = rest.left(q);
            f.node->values_.insert(f.key, CodeToBrackets(f.gathered));
        } else {
            f.open = true;
            f.gathered.clear();
            if (!rest.contains(QLatin1Char('>'))) {
                f.gathered = rest;
                if (!SameText(f.type, QStringLiteral("data")))
                    f.gathered += QLatin1Char('\r');
            }
        }
        return nullptr;
    }

    PlistLineReader *stream_;
    std::vector<Frame> stack_;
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
