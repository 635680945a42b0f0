#include "link/ReplyFields.h"

#include "link/NumberText.h"

namespace velk {

ReplyFields::ReplyFields(const QByteArray &replyHex)
{
    if (!replyHex.isEmpty())
        fields_ = replyHex.split(' ');
}

QByteArray ReplyFields::text(int n) const { return n >= 1 && n <= count() ? fields_.at(n - 1) : QByteArray(); }

qint64 ReplyFields::value(int n) const { return LeadingDigits(text(n)); }

qint64 ReplyFields::joinedValue(std::initializer_list<int> ns) const { return LeadingDigits(joined(ns)); }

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
