/*
 * Splits a reply text at its blanks into fields counted from 1, and reads a field as a decimal
 * number only when it is present, non-empty and all digits. value and joinedValue check that
 * before calling LeadingDigits, so a cut or garbled reply gives no value instead of 0.
 */
#include "link/ReplyFields.h"

#include "link/NumberText.h"

#include <algorithm>

namespace velk {

namespace {

bool allDigits(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

ReplyFields::ReplyFields(const QByteArray &replyHex)
{
    // With no text there are no fields and count() stays 0. QByteArray::split would instead return
    // one empty field.
    if (!replyHex.isEmpty())
        fields_ = replyHex.split(' ');
}

// Any n outside 1..count() gives an empty field, which first() and last() turn into '\0'.
QByteArray ReplyFields::text(int n) const { return n >= 1 && n <= count() ? fields_.at(n - 1) : QByteArray(); }

// A field that is there but empty (two blanks in a row) is no number: the
// reply text was not made from bytes.
bool ReplyFields::isNumber(int n) const
{
    if (n < 1 || n > count())
        return false;
    const QByteArray &field = fields_.at(n - 1);
    return !field.isEmpty() && allDigits(field);
}

bool ReplyFields::areNumbers(int first, int last) const
{
    for (int n = first; n <= last; ++n)
        if (!isNumber(n))
            return false;
    return true;
}

std::optional<qint64> ReplyFields::value(int n) const
{
    if (!isNumber(n))
        return std::nullopt;
    return LeadingDigits(text(n));
}

// Each field is checked before joining: for fields "01" and "45", {1, 2} reads "0145". One bad
// field voids the whole number.
std::optional<qint64> ReplyFields::joinedValue(std::initializer_list<int> ns) const
{
    for (int n : ns)
        if (!isNumber(n))
            return std::nullopt;
    return LeadingDigits(joined(ns));
}

QByteArray ReplyFields::joined(std::initializer_list<int> ns) const
{
    QByteArray out;
    for (int n : ns)
        out += text(n);
    return out;
}

char ReplyFields::first(int n) const
{
    const QByteArray t = text(n);
    return t.isEmpty() ? '\0' : t.front();
}

char ReplyFields::last(int n) const
{
    const QByteArray t = text(n);
    return t.isEmpty() ? '\0' : t.back();
}

} // namespace velk
