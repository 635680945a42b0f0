#pragma once

#include "plist/PlistColor.h"
#include "plist/PlistKeyMap.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace velk {

class plist;
class PlistLineReader;
class PlistLineSink;

// One dictionary or array node of a property-list tree. Scalars are kept as
// a value text with a type name; containers as child nodes. Failures never
// throw: they go to the owning document's error and message.
class plistDict {
public:
    plistDict();
    ~plistDict();
    plistDict(const plistDict &) = delete;
    plistDict &operator=(const plistDict &) = delete;

    // Nodes and containers.
    plistDict *child(const QString &key);
    plistDict *index(int i) const;
    void AddChild(const QString &key);
    bool AddArray(const QString &key);
    void AppendDict();
    void AppendArray();
    bool CheckArray();
    void Remove(const QString &key);
    void Remove(int elementIndex);
    int count() const { return int(types_.size()); }

    // The cursor over the node's keys.
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    QString CurrentKey();
    bool eof() const { return eof_; }
    int currentIndex() const { return currentIndex_; }

    // Raw access.
    QString GetValue(const QString &key, const QString &fallback);
    QString GetValue(const QString &key) { return GetValue(key, QString()); }
    QString GetType(const QString &key) const;
    void SetError(bool failed, const QString &message);
    QString AbsolutePath();

    // Typed values.
    bool Exists(const QString &key) const { return types_.contains(key); }
    bool TypeOK(const QString &key);
    int CheckType(const QString &key, const QString &type);
    QString GetString(const QString &key, const QString &fallback);
    QString GetString(const QString &key) { return GetString(key, QString()); }
    QString GetData(const QString &key, const QString &fallback);
    QString GetData(const QString &key) { return GetData(key, QString()); }
    int GetInteger(const QString &key, int fallback);
    int GetInteger(const QString &key) { return GetInteger(key, 0); }
    double GetDouble(const QString &key, double fallback);
    double GetDouble(const QString &key) { return GetDouble(key, 0.0); }
    double GetReal(const QString &key, double fallback);
    double GetReal(const QString &key) { return GetReal(key, 0.0); }
    bool GetBoolean(const QString &key, bool fallback);
    bool GetBoolean(const QString &key) { return GetBoolean(key, true); }
    // An invalid QDateTime stands for "no date".
    QDateTime GetDate(const QString &key, const QDateTime &fallback);
    QDateTime GetDate(const QString &key);
    // The getters above for a control that is loaded from the entry: no
    // value when the entry cannot be read as the control's type (a
    // dictionary or array where a value is expected, a date read as a
    // number, any entry but a boolean read as one), so that the control
    // keeps its own. The document is told why; a dictionary or array read
    // as text gives "Illegal Type: ", as the number getters do.
    std::optional<QString> ReadString(const QString &key, const QString &fallback);
    std::optional<int> ReadInteger(const QString &key, int fallback);
    std::optional<bool> ReadBoolean(const QString &key, bool fallback);

    void SetString(const QString &key, const QString &value);
    void SetInteger(const QString &key, double value);
    void SetDouble(const QString &key, double value);
    void SetReal(const QString &key, double value) { SetDouble(key, value); }
    void SetBoolean(const QString &key, bool value);
    void SetData(const QString &key, const QString &value);
    void SetDate(const QString &key, const QDateTime &value);

    void AppendString(const QString &value);
    void AppendInteger(int value);
    void AppendDouble(double value);
    void AppendBoolean(bool value);
    void AppendData(const QString &value);
    void AppendDate(const QDateTime &value);

    static bool IsContainerType(QStringView type);
    static QString MakeTwo(int i);
    static QString DateText(const QDateTime &value);

    // Text arrays.
    void SetList(const QString &key, const QStringList &list, int first, int last);
    void GetList(const QString &key, QStringList &list, int base);
    void AppendList(const QStringList &list, int first, int last);

    // Colours, kept as six hexadecimal digits in a string entry.
    void SetColor(const QString &key, const PlistColor &color);
    PlistColor GetColor(const QString &key, const PlistColor &fallback);
    PlistColor GetColor(const QString &key) { return GetColor(key, PlistColor{}); }
    void AppendColor(const PlistColor &color);
    static QString ColorText(const PlistColor &color);

    // The file form: the writer and the reader.
    void Write(PlistLineSink &out, int level) const;
    // As Write, with a search-mark line after every key line.
    void Dump(PlistLineSink &out, int level) const;
    static QString BracketsToCode(const QString &text);
    static QString CodeToBrackets(const QString &text);
    static QString StripAll(const QString &text);
    // Reads this node's entries up to its closing line, exactly as written.
    // False when a line has no place where it stands (a stray end tag, a
    // key without its value, text between entries), when the nesting went
    // deeper than the reader takes (see kMaxDepth), when the stream ended
    // before this node's closing line (a file cut short), or when another
    // </plist> follows the document's end (another file's end pasted in);
    // the stream is then left where that happened.
    bool Load(PlistLineReader *stream, const QString &name, bool isArray, plistDict *parent,
              plist *rootClass, bool readIt);
    static constexpr int kMaxDepth = 512;

    // What the node is.
    const QString &name() const { return name_; }
    bool isArray() const { return isArray_; }
    plistDict *parent() const { return parent_; }
    plist *rootClass() const { return rootClass_; }
    int indexOf() const { return indexOf_; }
    QString keyAt(int i) const { return types_.keyAt(i); }
    // The stored value text, without any of GetValue's side effects.
    bool hasValue(const QString &key) const { return values_.contains(key); }
    QString valueText(const QString &key) const { return values_.value(key); }
    // The search marks.
    bool hasMark(const QString &key) const { return searched_.contains(key); }
    bool mark(const QString &key) const { return searched_.value(key, false); }
    void setMark(const QString &key, bool reported) { searched_.insert(key, reported); }
    int childCount() const { return int(children_.size()); }

private:
    class Reader;

    void setUp(const QString &name, bool isArray, plistDict *parent, plist *rootClass);
    plistDict *findChild(const QString &key) const;
    qsizetype childPosition(const QString &key, bool last) const;
    plistDict *makeChild(const QString &key, bool isArray);
    void appendContainer(bool isArray);
    void dropChild(const QString &key);
    void storeType(const QString &key, const QString &type);
    void storeScalar(const QString &key, const QString &type, const QString &text);
    bool appendScalar(const QString &type, const QString &text);
    void renameElement(int from, int to);
    void emitLines(PlistLineSink &out, int level, bool marks) const;

    PlistKeyMap<QString> values_;
    PlistKeyMap<QString> types_;
    std::vector<std::unique_ptr<plistDict>> children_;
    // Nodes handed out by child() for a key that holds a scalar.
    std::vector<std::unique_ptr<plistDict>> looseNodes_;
    QString name_;
    QStringList childrenNames_;
    int indexOf_ = -1;
    bool isArray_ = false;
    plistDict *parent_ = nullptr;
    plist *rootClass_ = nullptr;
    int currentIndex_ = 0;
    bool eof_ = false;
    PlistKeyMap<bool> searched_;
    QString path_;
};

} // namespace velk
