#include "link/CivFrame.h"

#include "link/Codecs.h"

namespace velk {

CivFrame::CivFrame(int command)
{
    body_.append(kPreamble).append(kPreamble).append(kRadioAddress).append(kControllerAddress);
    byte(command);
}

CivFrame &CivFrame::byte(int value)
{
    if (value < 0 || value > 0xFF)
        buildable_ = false;
    else
        body_.append(static_cast<char>(value));
    return *this;
}

CivFrame &CivFrame::bcd1(int n) { return encoded(Make1BCD(n)); }

CivFrame &CivFrame::bcd2(int n) { return encoded(Make2BCD(n)); }

CivFrame &CivFrame::encoded(const QByteArray &bcd)
{
    if (bcd.isEmpty())
        buildable_ = false;
    body_.append(bcd);
    return *this;
}

CivFrame &CivFrame::text(const QByteArray &chars)
{
    body_.append(chars);
    return *this;
}

QByteArray CivFrame::bytes() const { return body_ + kEnd; }

} // namespace velk
