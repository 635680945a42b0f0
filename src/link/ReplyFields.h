#pragma once

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <optional>

namespace velk {

// The fields of a reply text ("1A 00 01 00 12 ..."), counted from 1.
//
// A field is a number only when every character of it is a decimal digit:
// its two hex digits then read as a decimal number, so BCD decodes. Any
// other field ("0A", "1F", what a collision on the bus leaves) is no value,
// and a decoder that meets one takes nothing from the reply. So is a field
// the reply lacks: a cut reply must not read its missing fields as 0. Its
// text and its first and last characters are empty.
class ReplyFields {
public:
    explicit ReplyFields(const QByteArray &replyHex);

    int count() const { return int(fields_.size()); }
    QByteArray text(int n) const;
    bool isNumber(int n) const;
    // Whether every field from `first` to `last` is a number.
    bool areNumbers(int first, int last) const;
    std::optional<qint64> value(int n) const;
    // Several fields joined in the given order, read as one decimal number;
    // no value when one of them is none.
    std::optional<qint64> joinedValue(std::initializer_list<int> ns) const;
    QByteArray joined(std::initializer_list<int> ns) const;
    char first(int n) const; // '\0' for an empty field
    char last(int n) const;

private:
    QList<QByteArray> fields_;
};

} // namespace velk
