/*
 * Turns CI-V replies into CwReply values and CwItem rows into request and write frames.
 * DecodeCwReply picks a branch by the leading command bytes: keyer memory text (1A 02), break-in
 * (16 47) or set-mode items (1A 05 00 or 01). It finds the item in CWItemTable by address and
 * number and reads its value through valueReply. A write frame starts from the item's read request
 * and appends the data: keyer text, a row plus offset as one or two BCD bytes, or the QSO number.
 * A value the line cannot carry leaves the frame with an empty encoding through refuse.
 */
#include "cw/CwCodec.h"

#include "link/Codecs.h"
#include "link/NumberText.h"
#include "link/ReplyFields.h"
#include "link/SetModeItem.h"

#include <algorithm>

namespace velk {

namespace {

// Bytes before each reply's data; replyRaw.size() minus these is the count of data bytes passed to
// valueReply.
constexpr int kKeyerHeadBytes = 3;   // 1A 02 n
constexpr int kSetModeHeadBytes = 4; // 1A 05 hh ll
constexpr int kBreakInHeadBytes = 2; // 16 47
// Four BCD digits reach 9999, so 10000 is the first value that no longer fits.
constexpr int kBcd2Limit = 10000;

// A linear search over CWItemTable; nullptr when no row matches, for example keyer memory 5.
const CwItem *findItem(CwAddress address, int number)
{
    const auto it = std::find_if(CWItemTable.begin(), CWItemTable.end(), [&](const CwItem &item) {
        return item.address == address && item.number == number;
    });
    return it == CWItemTable.end() ? nullptr : &*it;
}

// Removes only spaces, not tabs: "  CQ " becomes "CQ".
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// The value of an Index or QsoNumber item from its data fields; a value
// the control cannot show changes nothing.
CwReply valueReply(const CwItem &item, const ReplyFields &fields, int firstField, qsizetype dataBytes)
{
    // A reply whose data is shorter than the item's width, such as a bare echo, changes nothing.
    if (dataBytes < item.width)
        return {};
    // Width 1 reads a single field; width 2 joins two fields into one number. In "1A 05 00 14 00
    // 60" the item number is field 4 (14) and PopPitch's value spans fields 5 and 6.
    const std::optional<qint64> v =
        item.width == 1 ? fields.value(firstField) : fields.joinedValue({firstField, firstField + 1});
    if (!v)
        return {};
    if (item.data == CwData::QsoNumber)
        return {&item, -1, CwQsoText(static_cast<int>(*v))};
    // The row is the line value less the offset: PopRatio (offset 28) receiving 30 selects row 2,
    // "1:3.0".
    const qint64 row = *v - item.offset;
    if (row < 0 || row >= item.rows->size())
        return {};
    return {&item, static_cast<int>(row), {}};
}

// Checks the text that will be sent: at most kCwKeyerChars characters, each between space (0x20)
// and tilde (0x7E).
bool isLineText(const QString &text)
{
    if (text.size() > kCwKeyerChars)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

// Marks a frame as not buildable, so it never reaches the line.
CivFrame &refuse(CivFrame &frame) { return frame.encoded(QByteArray()); }

} // namespace

CwReply DecodeCwReply(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    if (replyRaw.size() <= 2)
        return {};
    const ReplyFields fields(replyHex);
    if (replyHex.startsWith("1A 02")) {
        const std::optional<qint64> memory = fields.value(3);
        const CwItem *item = memory ? findItem(CwAddress::Keyer, static_cast<int>(*memory)) : nullptr;
        if (!item)
            return {};
        // The memory text is every raw byte after the three head bytes, read as Latin-1 and
        // trimmed of blanks.
        const QString text = QString::fromLatin1(Stringfunktionen::UnLeft(replyRaw, kKeyerHeadBytes));
        return {item, -1, trimBlanks(text)};
    }
    if (replyHex.startsWith("16 47"))
        return valueReply(*findItem(CwAddress::BreakIn, 0), fields, 3, replyRaw.size() - kBreakInHeadBytes);
    // The second byte selects a group of 100: "01 19" makes item 119, and "00 14" makes item 14.
    int group = 0;
    if (replyHex.startsWith("1A 05 01"))
        group = 100;
    else if (!replyHex.startsWith("1A 05 00"))
        return {};
    // An echoed set-mode request carries only its four head bytes and stops here.
    if (replyRaw.size() <= kSetModeHeadBytes)
        return {};
    const std::optional<qint64> number = fields.value(4);
    const CwItem *item = number ? findItem(CwAddress::SetMode, group + static_cast<int>(*number)) : nullptr;
    if (!item)
        return {};
    return valueReply(*item, fields, 5, replyRaw.size() - kSetModeHeadBytes);
}

// BreakIn leaves the switch and gets the 16 47 frame below.
CivFrame CwReadRequest(const CwItem &item)
{
    switch (item.address) {
    case CwAddress::Keyer:
        return CivFrame(0x1A).byte(0x02).byte(item.number);
    case CwAddress::SetMode:
        return SetModeFrame(item.number);
    case CwAddress::BreakIn:
        break;
    }
    return CivFrame(0x16).byte(0x47);
}

CivFrame CwWriteFrame(const CwItem &item, int listIndex, const QString &text)
{
    // Starting from the read request gives the write the same address bytes; only the data is
    // appended.
    CivFrame frame = CwReadRequest(item);
    switch (item.data) {
    case CwData::Text: {
        const QString line = CwKeyerLineText(text);
        // Validity is checked on the trimmed text, so trailing blanks do not count toward the
        // 50-character limit.
        return isLineText(line) ? frame.text(line.toLatin1()) : refuse(frame);
    }
    case CwData::Index:
        if (listIndex < 0 || listIndex >= item.rows->size())
            return refuse(frame);
        // PopRepeat row 1 (width 1, offset 1) goes out as bcd1(2); PopBKDelay row 35 (width 2,
        // offset 20) goes out as bcd2(55).
        return item.width == 1 ? frame.bcd1(listIndex + item.offset) : frame.bcd2(listIndex + item.offset);
    case CwData::QsoNumber: {
        // Above four digits the codec tells the user; a negative number
        // has no form on the line.
        const double v = NumberValue(text);
        // The cast truncates a fraction toward zero.
        return frame.bcd2(v >= kBcd2Limit ? kBcd2Limit : v < 0 ? -1 : static_cast<int>(v));
    }
    }
    return refuse(frame);
}

QString CwKeyerLineText(const QString &fieldText)
{
    const QString trimmed = trimBlanks(fieldText);
    // An empty or all-blank field is sent as a single blank.
    return trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
}

// Pads to three digits with leading zeros; longer numbers stay as they are, so 1234 gives "1234".
QString CwQsoText(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

} // namespace velk
