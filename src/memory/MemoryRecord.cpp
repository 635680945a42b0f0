#include "memory/MemoryRecord.h"
#include "platform/SameText.h"

#include "link/Codecs.h"
#include "link/NumberText.h"
#include "link/ReplyFields.h"
#include "memory/VFOBlock.h"

namespace velk {

namespace {

constexpr int kCommand = 0x1A;
constexpr int kSubCommand = 0x00;
constexpr int kBlankMark = 0xFF;
constexpr int kReadEchoFields = 5;

// Reply fields: 1A, 00, bank, then the record. Record byte k is field k + 4.
constexpr int kBankField = 3;
constexpr int kChannelField = 4;
constexpr int kSelectField = 6;
constexpr int kBlock1Field = 7;
constexpr int kBlock2Field = kBlock1Field + VFOBlock::kBytes;
constexpr int kRecordFields = kBlock2Field + VFOBlock::kBytes + MemoryRecord::kNameBytes - 1;
// Raw bytes: command, sub-command and bank, then the record; the name is
// the record's last nine bytes.
constexpr int kNameRawOffset = 3 + 2 + 1 + 2 * VFOBlock::kBytes;

const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");

} // namespace

MemoryRecord::Decoded MemoryRecord::decode(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const ReplyFields f(replyHex);
    Decoded d;
    if (f.count() <= kReadEchoFields)
        return d;
    // A field that is no number leaves the record unread, whatever it holds.
    const std::optional<qint64> channel = f.joinedValue({kChannelField, kChannelField + 1});
    const std::optional<qint64> bank = f.value(kBankField);
    if (!channel || !bank)
        return d;
    const int row = int(*channel) - 1;
    if (row < 0 || row >= kRows) {
        d.kind = Decoded::OutOfBounds;
        d.row = row;
        return d;
    }
    QStringList cells(kColumns, QString());
    if (f.text(kSelectField) == "FF") {
        cells[Name] = QStringLiteral("Blank");
    } else {
        // A cut record would blank the fields it lacks, the name among them.
        if (f.count() < kRecordFields || !f.isNumber(kSelectField))
            return d;
        const bool split = f.first(kSelectField) == '1';
        cells[Scan] = f.last(kSelectField) == '1' ? kOn : kOff;
        cells[Split] = split ? kOn : kOff;
        const std::optional<VFOBlock> receive = VFOBlock::decode(f, kBlock1Field);
        // The transmit block counts only for a split channel.
        const std::optional<VFOBlock> transmit = split ? VFOBlock::decode(f, kBlock2Field) : VFOBlock{};
        if (!receive || !transmit)
            return d;
        receive->toCells(cells, RxQrg, true);
        if (split)
            transmit->toCells(cells, TxQrg, false);
        cells[Name] = QString::fromLatin1(replyRaw.mid(kNameRawOffset, kNameBytes)).trimmed();
    }
    d.kind = Decoded::Channel;
    d.row = row;
    d.bankByte = int(*bank);
    d.cells = cells;
    return d;
}

bool MemoryRecord::belongsToBank(const Decoded &decoded, int bank)
{
    return decoded.kind == Decoded::Channel && (decoded.row >= kChannelRows || decoded.bankByte == bank + 1);
}

CivFrame MemoryRecord::head(int bank, int channel)
{
    CivFrame frame(kCommand);
    frame.byte(kSubCommand).byte(bank);
    // A negative number has no BCD form; Make2BCD would drop its sign.
    if (channel < 0)
        frame.encoded({});
    else
        frame.bcd2(channel);
    return frame;
}

CivFrame MemoryRecord::readRequest(int bankByte, int channel) { return head(bankByte, channel); }

CivFrame MemoryRecord::blankFrame(int bank, int channel)
{
    CivFrame frame = head(bank + 1, channel);
    frame.byte(kBlankMark);
    return frame;
}

bool MemoryRecord::isBlank(const QString &name, const QString &rxQrg)
{
    return SameText(name, "Blank") && rxQrg.isEmpty();
}

bool MemoryRecord::isBlank(const QStringList &cells) { return isBlank(cells.value(Name), cells.value(RxQrg)); }

int MemoryRecord::channelOf(const QStringList &cells, int row)
{
    if (row >= kChannelRows)
        return row + 1;
    const double label = NumberValue(cells.value(Ch));
    // A label beyond any BCD channel is refused by Make2BCD as too high.
    return label >= 10000 ? 10000 : int(label);
}

CivFrame MemoryRecord::frame(const QStringList &cells, int row, int bank)
{
    const int channel = channelOf(cells, row);
    if (isBlank(cells))
        return blankFrame(bank, channel);
    CivFrame frame = head(bank + 1, channel);
    const bool split = SameText(cells.value(Split), "On");
    frame.byte((SameText(cells.value(Scan), "On") ? 0x01 : 0x00) | (split ? 0x10 : 0x00));
    const QByteArray block1 = VFOBlock::fromCells(cells, RxQrg, true).encode();
    // Without split the transmit side repeats the receive side, duplex too.
    const QByteArray block2 = split ? VFOBlock::fromCells(cells, TxQrg, false).encode() : block1;
    frame.encoded(block1).encoded(block2).text(nameBytes(cells.value(Name)));
    return frame;
}

QByteArray MemoryRecord::nameBytes(const QString &name)
{
    const QString padded = FillRight(name, kNameBytes);
    QByteArray out;
    for (QChar c : padded)
        out += (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ? char(c.unicode()) : '?';
    return out;
}

} // namespace velk
