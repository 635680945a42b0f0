// Plain text arrays and colours kept in a node.
#include "plist/PlistDict.h"

namespace velk {

namespace {

// The stored positions: a first beyond the list starts at 0, a last beyond
// it ends at the list's end.
void clampRange(const QStringList &list, int first, int last, int *start, int *end)
{
    // For an empty list lastPos is -1, so start is 0 and end is at most -1, and the callers' loops
    // add nothing; for a list of 3 with first 5 and last 9, start is 0 and end is 2.
    const int lastPos = int(list.size()) - 1;
    *start = first > lastPos ? 0 : qMax(first, 0);
    *end = last > lastPos ? lastPos : last;
}

int hexField(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    // Text that is not hex, or whose value falls outside 0 to 255, reads as 0.
    return ok && value >= 0 && value <= 255 ? value : 0;
}

} // namespace

void plistDict::SetList(const QString &key, const QStringList &list, int first, int last)
{
    // Removing the key first turns it into a fresh array, whatever type it held before.
    if (Exists(key))
        Remove(key);
    int start = 0;
    int end = 0;
    clampRange(list, first, last, &start, &end);
    AddArray(key);
    plistDict *array = findChild(key);
    if (!array)
        return;
    // With {a, b, c}, first 1 and last 1, only "b" is appended; an end below start appends
    // nothing.
    for (int pos = start; pos <= end; ++pos)
        array->AppendString(list[pos]);
}

void plistDict::GetList(const QString &key, QStringList &list, int base)
{
    QStringList fresh;
    // A nonzero base puts an empty string at position 0, so stored element i lands at i + 1.
    if (base != 0)
        fresh.append(QString());
    plistDict *stored = child(key);
    const int n = stored->count();
    // Elements are read by their keys "0" to "n-1".
    for (int i = 0; i < n; ++i)
        fresh.append(stored->GetString(QString::number(i)));
    list = fresh;
}

void plistDict::AppendList(const QStringList &list, int first, int last)
{
    if (!CheckArray())
        return;
    int start = 0;
    int end = 0;
    clampRange(list, first, last, &start, &end);
    AppendArray();
    plistDict *element = index(indexOf_);
    if (!element)
        return;
    for (int pos = start; pos <= end; ++pos)
        element->AppendString(list[pos]);
}

QString plistDict::ColorText(const PlistColor &color)
{
    // Each channel is clamped to 0 to 255 and written as two upper-case hex digits, so red 255,
    // green 8 and blue 300 give "FF08FF".
    auto two = [](int c) { return QStringLiteral("%1").arg(qBound(0, c, 255), 2, 16, QLatin1Char('0')).toUpper(); };
    return two(color.red) + two(color.green) + two(color.blue);
}

void plistDict::SetColor(const QString &key, const PlistColor &color)
{
    const QString type = QStringLiteral("string");
    // A key of another type is left as it is; a new key (2) or a string key (1) is written.
    if (CheckType(key, type) == 0)
        return;
    storeScalar(key, type, ColorText(color));
    searched_.insert(key, false);
}

PlistColor plistDict::GetColor(const QString &key, const PlistColor &fallback)
{
    // A missing key is stored with the fallback first, so the read below returns the fallback's
    // clamped channels.
    if (!Exists(key))
        SetColor(key, fallback);
    const QString stored = types_.value(key);
    if (stored.compare(QLatin1String("string"), Qt::CaseInsensitive) != 0) {
        SetError(true, QLatin1String("Type Mismatch: ") + key + QLatin1String(" is a ") + stored);
        return PlistColor{};
    }
    const QString text = GetValue(key);
    // The fields are characters 0–1, 2–3 and the last two, so "FF08FF" reads back as 255, 8, 255.
    return PlistColor{hexField(text.mid(0, 2)), hexField(text.mid(2, 2)), hexField(text.right(2))};
}

void plistDict::AppendColor(const PlistColor &color)
{
    appendScalar(QStringLiteral("string"), ColorText(color));
}

} // namespace velk
