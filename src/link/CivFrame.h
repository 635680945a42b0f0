#pragma once

#include <QByteArray>

namespace velk {

// One CI-V command frame to the transceiver: FE FE 70 00, the command, its
// data byte by byte, FD. Every value gives exactly one byte on the line.
// A field that cannot be encoded (a BCD number out of range, a byte value
// outside 0 to 255) makes the frame not buildable: it is then never sent.
// So does an FDh or FEh anywhere after the preamble: on the line it would end
// the frame early or start another one.
class CivFrame {
public:
    static constexpr char kPreamble = char(0xFE);
    static constexpr char kEnd = char(0xFD);
    static constexpr char kRadioAddress = char(0x70);
    static constexpr char kControllerAddress = char(0x00);

    explicit CivFrame(int command);

    // One byte of value 0 to 255.
    CivFrame &byte(int value);
    // Make1BCD / Make2BCD of n; out of range they beep and tell the user.
    CivFrame &bcd1(int n);
    CivFrame &bcd2(int n);
    // A codec's result as it stands; an empty one marks the frame.
    CivFrame &encoded(const QByteArray &bcd);
    // Characters as they are, such as a channel name.
    CivFrame &text(const QByteArray &chars);

    bool isBuildable() const { return buildable_; }
    // The whole frame with its terminator.
    QByteArray bytes() const;

private:
    CivFrame &append(const QByteArray &bytes);

    QByteArray body_;
    bool buildable_ = true;
};

} // namespace velk
