// Typed values of a node: setters, getters with defaults, appends.
#include "plist/PlistDict.h"
#include "plist/PlistNumber.h"
#include "platform/SameText.h"

#include <QDate>
#include <QTime>

namespace velk {

namespace {

// Type names as they are stored in types_; they are compared with SameText, so letter case does
// not matter.
const QString kString = QStringLiteral("string");
const QString kInteger = QStringLiteral("integer");
const QString kReal = QStringLiteral("real");
const QString kBoolean = QStringLiteral("boolean");
const QString kDate = QStringLiteral("date");
const QString kData = QStringLiteral("data");

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The n-th field (from 1) of text split at sep; empty when there is none.
QString field(const QString &text, QChar sep, int n)
{
    // With sep '-' and n 2, the text is split at each '-' and the second part is returned; an n
    // past the last part gives an empty string.
    const QStringList parts = text.split(sep);
    return n <= parts.size() ? parts[n - 1] : QString();
}

bool plainNumber(const QString &text, int *out)
{
    // Empty text is refused, so an absent date field fails the check below.
    if (text.isEmpty())
        return false;
    // Only ASCII digits pass, so signs and blanks fail here; toInt can still fail on overflow.
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    bool ok = false;
    *out = text.toInt(&ok);
    return ok;
}

} // namespace

// Clears the error, then returns 2 when the key is new, 1 when its stored type matches, letter
// case aside, and 0 on a mismatch, which also sets the error; setters write unless the result is
// 0.
int plistDict::CheckType(const QString &key, const QString &type)
{
    SetError(false, QString());
    if (!types_.contains(key))
        return 2;
    const QString stored = types_.value(key);
    if (SameText(stored, type))
        return 1;
    SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a ") + stored);
    return 0;
}

// Only container types are refused; any scalar type passes.
bool plistDict::TypeOK(const QString &key)
{
    const QString stored = types_.value(key);
    if (IsContainerType(stored)) {
        SetError(true, QLatin1String("Illegal Type: ") + key + QLatin1String(" is a ") + stored);
        return false;
    }
    return true;
}

void plistDict::SetString(const QString &key, const QString &value)
{
    if (CheckType(key, kString) == 0)
        return;
    storeScalar(key, kString, value);
    // Each setter records the key in searched_ with false; Dump marks a key by whether searched_
    // holds it, not by that value.
    searched_.insert(key, false);
}

void plistDict::SetInteger(const QString &key, double value)
{
    if (CheckType(key, kInteger) == 0)
        return;
    storeScalar(key, kInteger, IntegerText(value));
    searched_.insert(key, false);
}

void plistDict::SetDouble(const QString &key, double value)
{
    if (CheckType(key, kReal) == 0)
        return;
    storeScalar(key, kReal, RealText(value));
    searched_.insert(key, false);
}

void plistDict::SetBoolean(const QString &key, bool value)
{
    if (CheckType(key, kBoolean) == 0)
        return;
    storeScalar(key, kBoolean, boolText(value));
    searched_.insert(key, false);
}

void plistDict::SetDate(const QString &key, const QDateTime &value)
{
    if (CheckType(key, kDate) == 0)
        return;
    storeScalar(key, kDate, DateText(value));
    searched_.insert(key, false);
}

// No type check, and the error state stays as it was; only a child node is
// never replaced by data.
void plistDict::SetData(const QString &key, const QString &value)
{
    // Unlike the other setters, any scalar type is overwritten and its type becomes data.
    const QString stored = types_.value(key);
    if (IsContainerType(stored)) {
        SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a ") + stored);
        return;
    }
    storeScalar(key, kData, value);
    searched_.insert(key, false);
}

QString plistDict::GetString(const QString &key, const QString &fallback)
{
    return GetValue(key, fallback);
}

QString plistDict::GetData(const QString &key, const QString &fallback)
{
    return GetValue(key, fallback);
}

int plistDict::GetInteger(const QString &key, int fallback)
{
    // A missing key is stored with the fallback first, so the read below returns it in its stored
    // form.
    if (!Exists(key))
        SetInteger(key, fallback);
    if (!TypeOK(key))
        return 0;
    // Any scalar but a date is parsed by ReadNumber, strings included; a date gives -1 and a
    // container gives 0, both with the error set.
    if (SameText(types_.value(key), kDate)) {
        SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a date"));
        return -1;
    }
    return TruncateToInt(ReadNumber(GetValue(key)));
}

double plistDict::GetDouble(const QString &key, double fallback)
{
    if (!Exists(key))
        SetDouble(key, fallback);
    if (!TypeOK(key))
        return 0.0;
    if (SameText(types_.value(key), kDate)) {
        SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a date"));
        return -1.0;
    }
    return ReadNumber(GetValue(key));
}

double plistDict::GetReal(const QString &key, double fallback)
{
    // Once stored, the key exists, so GetDouble skips its own fallback store and reads the value.
    if (!Exists(key))
        SetReal(key, fallback);
    return GetDouble(key, fallback);
}

bool plistDict::GetBoolean(const QString &key, bool fallback)
{
    if (!Exists(key))
        SetBoolean(key, fallback);
    const QString stored = types_.value(key);
    // Unlike the numeric getters, only a boolean type is read; any other stored type yields false
    // with the error set.
    if (!SameText(stored, kBoolean)) {
        SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a ") + stored);
        return false;
    }
    // "true" in any letter case is true; any other text is false.
    return SameText(values_.value(key), "true");
}

QDateTime plistDict::GetDate(const QString &key)
{
    // The current moment is the fallback, and it is stored when the key is missing.
    return GetDate(key, QDateTime::currentDateTime());
}

QDateTime plistDict::GetDate(const QString &key, const QDateTime &fallback)
{
    if (!Exists(key))
        SetDate(key, fallback);
    if (!TypeOK(key))
        return QDateTime();
    const QString s = GetValue(key);
    QString datePart = s;
    QString timePart;
    // The date part runs up to the first 'T', in either case; the rest is the time, with one
    // trailing 'Z' dropped.
    const qsizetype t = s.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    if (t >= 0) {
        datePart = s.left(t);
        timePart = s.mid(t + 1);
        if (timePart.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive))
            timePart.chop(1);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    // All three fields must be plain digits, and QDate then checks the ranges, so a month of 13
    // fails.
    const bool numbers = plainNumber(field(datePart, QLatin1Char('-'), 1), &year)
        && plainNumber(field(datePart, QLatin1Char('-'), 2), &month)
        && plainNumber(field(datePart, QLatin1Char('-'), 3), &day);
    const QDate date(year, month, day);
    if (!numbers || !date.isValid()) {
        SetError(true, QLatin1String("Could not create date object from ") + key + QLatin1Char('(') + s
                           + QLatin1Char(')'));
        return QDateTime();
    }
    QTime time(0, 0, 0);
    // Time fields that do not form a valid QTime leave midnight, with no error.
    if (!timePart.isEmpty()) {
        const QTime given(TruncateToInt(ReadNumber(field(timePart, QLatin1Char(':'), 1))),
                          TruncateToInt(ReadNumber(field(timePart, QLatin1Char(':'), 2))),
                          TruncateToInt(ReadNumber(field(timePart, QLatin1Char(':'), 3))));
        if (given.isValid())
            time = given;
    }
    return QDateTime(date, time);
}

std::optional<QString> plistDict::ReadString(const QString &key, const QString &fallback)
{
    // An existing container gives nullopt; otherwise a missing key is stored with the fallback by
    // GetString.
    if (Exists(key) && !TypeOK(key))
        return std::nullopt;
    return GetString(key, fallback);
}

std::optional<int> plistDict::ReadInteger(const QString &key, int fallback)
{
    // GetInteger runs first, so a missing key is stored before the stored type is checked.
    const int value = GetInteger(key, fallback);
    const QString stored = types_.value(key);
    if (IsContainerType(stored) || SameText(stored, kDate))
        return std::nullopt;
    return value;
}

std::optional<bool> plistDict::ReadBoolean(const QString &key, bool fallback)
{
    const bool value = GetBoolean(key, fallback);
    if (!SameText(types_.value(key), kBoolean))
        return std::nullopt;
    return value;
}

QString plistDict::MakeTwo(int i)
{
    // Values 0 to 9 get a leading zero: 7 gives "07" and 12 gives "12".
    return i > 9 ? QString::number(i) : QLatin1Char('0') + QString::number(i);
}

QString plistDict::DateText(const QDateTime &value)
{
    // The fields come from value converted to local time.
    const QDateTime local = value.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return QString::number(d.year()) + QLatin1Char('-') + MakeTwo(d.month()) + QLatin1Char('-')
        + MakeTwo(d.day()) + QLatin1Char('T') + MakeTwo(t.hour()) + QLatin1Char(':') + MakeTwo(t.minute())
        + QLatin1Char(':') + MakeTwo(t.second()) + QLatin1Char('Z');
}

bool plistDict::appendScalar(const QString &type, const QString &text)
{
    if (!CheckArray())
        return false;
    // The new element's key is the count before appending, so a 3-element array gets key "3", and
    // indexOf_ then names it.
    indexOf_ = count();
    storeScalar(QString::number(indexOf_), type, text);
    return true;
}

void plistDict::AppendString(const QString &value) { appendScalar(kString, value); }
void plistDict::AppendInteger(int value) { appendScalar(kInteger, QString::number(value)); }
void plistDict::AppendDouble(double value) { appendScalar(kReal, RealText(value)); }
void plistDict::AppendBoolean(bool value) { appendScalar(kBoolean, boolText(value)); }
void plistDict::AppendData(const QString &value) { appendScalar(kData, value); }
void plistDict::AppendDate(const QDateTime &value) { appendScalar(kDate, DateText(value)); }

} // namespace velk
