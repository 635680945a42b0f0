#pragma once

#include <QByteArray>
#include <QList>

#include <initializer_list>

namespace velk {

// The fields of a reply text ("1A 00 01 00 12 ..."), counted from 1. A field
// the reply lacks reads as empty text: its value is 0, and its first and
// last characters are empty.
class ReplyFields {
public:
    explicit ReplyFields(const QByteArray &replyHex);

    int count() const { return int(fields_.size()); }
    QByteArray text(int n) const;
    // The field's two hex digits read as a decimal number, so BCD decodes.
    qint64 value(int n) const;
    // Several fields joined in the given order, read as one decimal number.
    qint64 joinedValue(std::initializer_list<int> ns) const;
    QByteArray joined(std::initializer_list<int> ns) const;
    char first(int n) const; // '\0' for an empty field
    char last(int n) const;

private:
    QList<QByteArray> fields_;
};

} // namespace velk
