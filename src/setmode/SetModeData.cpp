/*
 * Converts set-mode items between the values their controls hold and the bytes of 1A 05 00 frames.
 * SetModeWriteFrame appends a value in the item's data form to the frame SetModeFrame starts.
 * DecodeSetupReply goes the other way: it checks the reply's prefix and field count, finds the
 * item's table row, and decodes the value by its form, returning an empty SetupReply for anything
 * it cannot take. OffsetBytes and offsetText handle offsets in both directions, CallSignBytes and
 * callSignText call signs.
 */
#include "setmode/SetModeData.h"

#include "link/Codecs.h"
#include "link/NumberText.h"
#include "link/ReplyFields.h"
#include "link/SetModeItem.h"

#include <cmath>
#include <optional>

namespace velk {

namespace {

constexpr qint64 kMaxOffset = 99990; // 9.999 MHz in 100 Hz units
constexpr int kMaxLevel = 255;
constexpr int kCallSignLength = 10;
constexpr char kBlank = ' ';
constexpr int kSigns = 2;

bool isPrintable(uint c) { return c >= 0x20 && c <= 0x7E; }

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Six BCD digits from fields 5 to 7, least significant first, as MHz.
std::optional<QString> offsetText(const ReplyFields &fields)
{
    // Field 7 is listed first because the reply carries the digits least significant first; fields
    // 5 to 7 of 00, 60, 00 give 6000 units of 100 Hz.
    const std::optional<qint64> units = fields.joinedValue({7, 6, 5});
    if (!units)
        return std::nullopt;
    // Rounds 100 Hz units to kHz, half up: 6000 gives 600, shown as "0.600", and 6005 gives 601.
    const qint64 kHz = (*units + 5) / 10;
    if (kHz > kMaxOffset / 10)
        return std::nullopt;
    return QStringLiteral("%1.%2").arg(kHz / 1000).arg(kHz % 1000, 3, 10, QLatin1Char('0'));
}

std::optional<QString> callSignText(const QByteArray &replyRaw)
{
    // The call sign's raw bytes follow the four bytes 1A 05 00 and the item; blanks at either end
    // are dropped, so an all-blank reply gives empty text.
    QByteArray chars = replyRaw.mid(4);
    while (!chars.isEmpty() && chars.front() == kBlank)
        chars.remove(0, 1);
    while (!chars.isEmpty() && chars.back() == kBlank)
        chars.chop(1);
    if (chars.size() > kCallSignLength)
        return std::nullopt;
    for (char &c : chars) {
        if (!isPrintable(static_cast<unsigned char>(c)))
            return std::nullopt;
        c = upperAscii(c);
    }
    return QString::fromLatin1(chars);
}

std::optional<SetModeValue> decodeValue(const SetModeItemRow &row, const ReplyFields &fields, const QByteArray &raw)
{
    SetModeValue value;
    switch (row.form) {
    case DataForm::Index: {
        const std::optional<qint64> index = fields.value(5);
        if (!index || *index >= row.valueControl().choices())
            return std::nullopt;
        value.number = int(*index);
        return value;
    }
    case DataForm::Level: {
        // With the reply "1A 05 00 17 01 28", fields 5 and 6 join to 128, which is then turned
        // into the slider's percentage.
        const std::optional<qint64> level = fields.joinedValue({5, 6});
        if (!level || *level > kMaxLevel)
            return std::nullopt;
        value.number = PercentFromLevel(int(*level));
        return value;
    }
    case DataForm::Offset:
    case DataForm::SplitOffset: {
        const std::optional<QString> text = offsetText(fields);
        if (!text)
            return std::nullopt;
        value.text = *text;
        if (row.form == DataForm::Offset)
            return value;
        // Only the split offset reads field 8, so a SplitOffset reply needs eight fields.
        const std::optional<qint64> sign = fields.value(8);
        if (!sign || *sign >= kSigns)
            return std::nullopt;
        value.sign = int(*sign);
        return value;
    }
    case DataForm::CallSign: {
        const std::optional<QString> text = callSignText(raw);
        if (!text)
            return std::nullopt;
        value.text = *text;
        return value;
    }
    }
    // Reached only for a form outside the enumerators.
    return std::nullopt;
}

// The fewest fields a complete reply of each form has.
int fieldsNeeded(DataForm form)
{
    switch (form) {
    case DataForm::Level:
        return 6;
    case DataForm::Offset:
        return 7;
    case DataForm::SplitOffset:
        return 8;
    case DataForm::Index:
    case DataForm::CallSign:
        break;
    }
    return 5;
}

} // namespace

QByteArray OffsetBytes(const QString &text)
{
    const double mhz = NumberValue(text);
    // Rounded to 100 Hz units: "0.6" gives 6000. The check on mhz also refuses small negatives
    // that round to 0 units.
    const qint64 units = std::llround(mhz * 10000.0);
    if (mhz < 0 || units > kMaxOffset)
        return {};
    QByteArray bytes;
    qint64 rest = units;
    // Three pairs, least significant first: 5.000 MHz is 50000 units, giving the pairs 00, 00, 05.
    for (int i = 0; i < 3; ++i, rest /= 100)
        bytes += Make1BCD(int(rest % 100));
    return bytes;
}

QString FormatOffset(double mhz) { return QString::number(mhz, 'f', 3); }

QByteArray CallSignBytes(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text.left(kCallSignLength))
        bytes += isPrintable(c.unicode()) ? upperAscii(char(c.unicode())) : '?';
    return bytes.isEmpty() ? QByteArray(1, kBlank) : bytes;
}

CivFrame SetModeWriteFrame(const SetModeItemRow &row, const SetModeValue &value)
{
    CivFrame frame = SetModeFrame(row.item);
    switch (row.form) {
    case DataForm::Index:
        frame.bcd1(value.number);
        break;
    case DataForm::Level:
        AppendLevel(frame, value.number);
        break;
    case DataForm::Offset:
        frame.encoded(OffsetBytes(value.text));
        break;
    case DataForm::SplitOffset:
        frame.encoded(OffsetBytes(value.text));
        // A sign other than 0 or 1 is appended as an empty encoding, the same as an offset out of
        // range already is.
        if (value.sign < 0 || value.sign >= kSigns)
            frame.encoded({});
        else
            frame.byte(value.sign);
        break;
    case DataForm::CallSign:
        frame.text(CallSignBytes(value.text));
        break;
    }
    return frame;
}

SetupReply DecodeSetupReply(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const ReplyFields fields(replyHex);
    if (!replyHex.startsWith("1A 05 00") || fields.count() < 5)
        return {};
    const std::optional<qint64> item = fields.value(4);
    // Field 4 is the item; an item no table row holds, such as 39, yields an empty reply.
    const SetModeItemRow *row = item ? FindSetModeItem(int(*item)) : nullptr;
    if (!row || fields.count() < fieldsNeeded(row->form))
        return {};
    const std::optional<SetModeValue> value = decodeValue(*row, fields, replyRaw);
    if (!value)
        return {};
    return {row, *value};
}

} // namespace velk
