#include "registers/RegisterContents.h"

#include "link/NumberText.h"
#include "link/ReplyFields.h"
#include "memory/VFOBlock.h"
#include "platform/SameText.h"

namespace velk {

namespace {

constexpr int kCommand = 0x1A;
constexpr int kSubCommand = 0x01;
// Reply fields: 1A, 01, band, register, then the block.
constexpr int kBandField = 3;
constexpr int kRegisterField = 4;
constexpr int kBlockField = 5;
constexpr int kReplyFields = kBlockField + VFOBlock::kBytes - 1;

// The general-coverage receiver: 30 kHz up to the 2m band's top end.
constexpr double kLowestKHz = 30;
constexpr double kGeneralCoverageEndKHz = 200000;

bool inRange(double kHz, const RegisterBand &b) { return kHz >= b.lower && kHz <= b.upper; }

const RegisterBand &uhfBand() { return RegisterBandTable[RegisterContents::kUhf - 1]; }

// The number a cell starts with, clamped so that a huge one still reads as
// too high rather than wrapping.
int cellNumber(const QString &text)
{
    const double v = NumberValue(text);
    return v >= 100000 ? 100000 : v <= -1 ? -1 : int(v);
}

bool isPolarity(const QString &dtcs)
{
    for (const char *p : {"NN", "NR", "RN", "RR"})
        if (SameText(dtcs, p))
            return true;
    return false;
}

} // namespace

QString RegisterContents::label(int row)
{
    if (row < 0 || row >= kRows)
        return {};
    return QString::fromLatin1(RegisterBandTable[bandOfRow(row) - 1].label) + QLatin1Char('/')
        + QString::number(registerOfRow(row));
}

std::optional<RegisterContents::Decoded> RegisterContents::decode(const QByteArray &replyHex)
{
    const ReplyFields f(replyHex);
    // A short or garbled frame would wipe a register, and a register 0
    // would land on another band's row.
    if (f.count() != kReplyFields || !f.areNumbers(kBandField, kReplyFields))
        return std::nullopt;
    const int band = int(*f.value(kBandField));
    const int reg = int(*f.value(kRegisterField));
    const std::optional<VFOBlock> block = VFOBlock::decode(f, kBlockField);
    if (band < 1 || band > kBands || reg < 1 || reg > kRegisters || !block)
        return std::nullopt;
    Decoded d;
    d.row = row(band, reg);
    d.cells = QStringList(kColumns, QString());
    block->toCells(d.cells, Qrg, true);
    return d;
}

CivFrame RegisterContents::readRequest(int band, int reg)
{
    CivFrame frame(kCommand);
    frame.byte(kSubCommand).bcd1(band).byte(reg);
    return frame;
}

CivFrame RegisterContents::writeFrame(const QStringList &cells, int row)
{
    CivFrame frame = readRequest(bandOfRow(row), registerOfRow(row));
    frame.encoded(VFOBlock::fromCells(cells, Qrg, true).encode());
    return frame;
}

bool RegisterContents::hasContents(const QStringList &cells)
{
    return !cells.value(Qrg).isEmpty() && !cells.value(Mode).isEmpty();
}

std::vector<CivFrame> RegisterContents::liveFrames(const QStringList &cells)
{
    const VFOBlock b = VFOBlock::fromCells(cells, Qrg, true);
    auto on = [](bool s) { return s ? 0x01 : 0x00; };
    std::vector<CivFrame> frames;
    frames.push_back(CivFrame(0x00).encoded(VFOBlock::frequencyBytes(b.qrg)));
    frames.push_back(CivFrame(0x01).byte(VFOBlock::modeByte(b.mode)).byte(VFOBlock::filterByte(b.filter)));
    const int duplex = SameText(b.dup, "Dup-") ? 11 : SameText(b.dup, "Dup+") ? 12 : 10;
    frames.push_back(CivFrame(0x0F).bcd1(duplex));
    // The tone frequencies go with their switches, so an edited tone is
    // not lost when the row's mark is cleared.
    frames.push_back(CivFrame(0x1B).byte(0x00).encoded(VFOBlock::toneBytes(b.txSub)));
    frames.push_back(CivFrame(0x1B).byte(0x01).encoded(VFOBlock::toneBytes(b.rxSub)));
    frames.push_back(CivFrame(0x16).byte(0x42).byte(on(NumberValue(b.txSub) != 0)));
    frames.push_back(CivFrame(0x16).byte(0x43).byte(on(NumberValue(b.rxSub) != 0)));
    const bool dtcs = isPolarity(b.dtcs);
    frames.push_back(CivFrame(0x16).byte(0x4B).byte(on(dtcs)));
    if (dtcs)
        frames.push_back(CivFrame(0x1B).byte(0x02).byte(VFOBlock::polarityByte(b.dtcs)).bcd2(cellNumber(b.code)));
    return frames;
}

int RegisterContents::bandOfFrequency(qint64 hz)
{
    const double kHz = double(hz) / 1000.0;
    const int band = QRGtoxBand(kHz);
    if (band > 0)
        return band;
    return inRange(kHz, uhfBand()) ? kUhf : kGene;
}

RegisterContents::UseCheck RegisterContents::checkUse(double kHz, int band)
{
    if (band >= 1 && band < kUhf)
        return QRGtoxBand(kHz) == band ? UseCheck::Accepted : UseCheck::NotForBand;
    if (band == kUhf)
        return inRange(kHz, uhfBand()) ? UseCheck::Accepted : UseCheck::NotForBand;
    if (band != kGene)
        return UseCheck::NotForBand;
    // General coverage: what no other band takes, within the receiver.
    if (QRGtoxBand(kHz) > 0 || inRange(kHz, uhfBand()))
        return UseCheck::NotForBand;
    return kHz >= kLowestKHz && kHz < kGeneralCoverageEndKHz ? UseCheck::Accepted : UseCheck::OutOfRange;
}

} // namespace velk
