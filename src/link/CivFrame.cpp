/*
 * Builds one CI-V frame in memory: the constructor lays down the preamble, both addresses and the
 * command, every later field passes through append, and bytes() adds the terminator. A field that
 * cannot be encoded, or that carries FDh or FEh, clears buildable_, and nothing sets it again for
 * that frame.
 */
#include "link/CivFrame.h"

#include "link/Codecs.h"

namespace velk {

CivFrame::CivFrame(int command)
{
    body_.append(kPreamble).append(kPreamble).append(kRadioAddress).append(kControllerAddress);
    byte(command);
}

// Every byte after the preamble comes through here.
CivFrame &CivFrame::append(const QByteArray &bytes)
{
    if (bytes.contains(kEnd) || bytes.contains(kPreamble))
        buildable_ = false;
    body_.append(bytes);
    return *this;
}

CivFrame &CivFrame::byte(int value)
{
    if (value < 0 || value > 0xFF) {
        buildable_ = false;
        return *this;
    }
    return append(QByteArray(1, static_cast<char>(value)));
}

CivFrame &CivFrame::bcd1(int n) { return encoded(Make1BCD(n)); }

CivFrame &CivFrame::bcd2(int n) { return encoded(Make2BCD(n)); }

CivFrame &CivFrame::encoded(const QByteArray &bcd)
{
    // Make1BCD and Make2BCD signal failure only by an empty result, so empty is the one case that
    // marks the frame here.
    if (bcd.isEmpty())
        buildable_ = false;
    return append(bcd);
}

CivFrame &CivFrame::text(const QByteArray &chars) { return append(chars); }

QByteArray CivFrame::bytes() const { return body_ + kEnd; }

} // namespace velk
