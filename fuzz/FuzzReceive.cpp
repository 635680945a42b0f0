// Feeds the input to the receive dispatcher in chunks, some of them from
// inside a parser or a message box (as a nested event loop would), and
// checks that the outcome equals feeding everything in one read. Every
// routed reply also goes through the tabs' real reply decoding.
//
// Input: byte 0 = number of cuts (low 3 bits) and nesting on/off (bit 3);
// then one byte per cut giving the chunk length; the rest is the stream.

#include "audio/AudioItems.h"
#include "cw/CwCodec.h"
#include "filters/FilterCodec.h"
#include "link/ReceiveDispatcher.h"
#include "link/ReplyParsers.h"
#include "memory/MemoryRecord.h"
#include "platform/Ui.h"
#include "registers/RegisterContents.h"
#include "setmode/SetModeData.h"

#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// The tabs' reply decoding, without widgets: reply in, values out. Each
// parser's replies go through every decoder listed for it in kDecoders; a
// tab adds its decoder there with one row (and its library in link.cmake).
enum class Parser { Memory, VFO, FilterWidth, FilterShape, AGCTime, AGCx, CW, Audio, Setup };

struct Decoder {
    Parser parser;
    void (*decode)(const QByteArray &hex, const QByteArray &raw);
};

void decodeMemory(const QByteArray &hex, const QByteArray &raw)
{
    using velk::MemoryRecord;
    const MemoryRecord::Decoded d = MemoryRecord::decode(hex, raw);
    const bool inList = d.row >= 0 && d.row < MemoryRecord::kRows;
    switch (d.kind) {
    case MemoryRecord::Decoded::Ignored:
        break;
    case MemoryRecord::Decoded::OutOfBounds:
        check(!inList);
        break;
    case MemoryRecord::Decoded::Channel:
        check(inList && d.cells.size() == MemoryRecord::kColumns && d.cells.at(MemoryRecord::Ch).isEmpty());
        break;
    }
}

void decodeCw(const QByteArray &hex, const QByteArray &raw)
{
    const velk::CwReply r = velk::DecodeCwReply(hex, raw);
    if (r.item && r.item->data == velk::CwData::Index)
        check(r.item->rows && r.listIndex >= 0 && r.listIndex < r.item->rows->size());
}

void decodeAudio(const QByteArray &hex, const QByteArray &)
{
    if (const auto v = velk::DecodeAudioReply(hex))
        check(v->item >= 0 && v->item < velk::kAudioItemCount
              && velk::AudioValueInRange(velk::kAudioItems[v->item], v->value));
}

void decodeRegister(const QByteArray &hex, const QByteArray &)
{
    using velk::RegisterContents;
    if (const auto d = RegisterContents::decode(hex))
        check(d->row >= 0 && d->row < RegisterContents::kRows && d->cells.size() == 10);
}

// The filter and AGC replies are read in the mode, filter and AGC speed
// of the moment: a few of them, in and out of range.
template <velk::FilterValue (*decode)(const QByteArray &, const velk::FilterContext &)>
void decodeInContexts(const QByteArray &hex, const QByteArray &)
{
    for (const velk::FilterContext &c : {velk::FilterContext{0, 0, 0}, velk::FilterContext{5, 1, 1},
                                         velk::FilterContext{3, 2, 2}, velk::FilterContext{8, 3, 3},
                                         velk::FilterContext{99, 4, -1}})
        (void)decode(hex, c);
}

const Decoder kDecoders[] = {
    {Parser::Memory, decodeMemory},
    {Parser::VFO, decodeRegister},
    {Parser::FilterWidth, decodeInContexts<velk::DecodeFilterWidth>},
    {Parser::FilterShape, decodeInContexts<velk::DecodeFilterShape>},
    {Parser::AGCTime, decodeInContexts<velk::DecodeAGCTime>},
    {Parser::AGCx, [](const QByteArray &hex, const QByteArray &) { (void)velk::DecodeAGCx(hex); }},
    {Parser::Setup, [](const QByteArray &hex, const QByteArray &raw) { (void)velk::DecodeSetupReply(hex, raw); }},
    {Parser::CW, decodeCw},
    {Parser::Audio, decodeAudio},
};

// Hands every reply to the real decoders and records the calls.
class FuzzParsers final : public velk::ReplyParsers {
public:
    void GetMemory(const QByteArray &hex, const QByteArray &raw) override { take(Parser::Memory, "M", hex, &raw); }
    void GetVFO(const QByteArray &hex) override { take(Parser::VFO, "V", hex); }
    void GetFilterWidth(const QByteArray &hex) override { take(Parser::FilterWidth, "W", hex); }
    void GetFilterShape(const QByteArray &hex) override { take(Parser::FilterShape, "S", hex); }
    void GetAGCTime(const QByteArray &hex) override { take(Parser::AGCTime, "T", hex); }
    void GetAGCx(const QByteArray &hex) override { take(Parser::AGCx, "X", hex); }
    void GetCW(const QByteArray &hex, const QByteArray &raw) override { take(Parser::CW, "C", hex, &raw); }
    void GetAudio(const QByteArray &hex) override { take(Parser::Audio, "A", hex); }
    void GetSetup(const QByteArray &hex, const QByteArray &raw) override { take(Parser::Setup, "U", hex, &raw); }

    QList<QByteArray> calls;
    std::function<void()> onCall;

private:
    void take(Parser parser, const char *name, const QByteArray &hex, const QByteArray *raw = nullptr)
    {
        // The reply text is the payload's bytes, two hex digits each.
        const QByteArray bytes = raw ? *raw : QByteArray::fromHex(hex);
        check(velk::ToReplyHex(bytes) == hex);
        for (const Decoder &d : kDecoders)
            if (d.parser == parser)
                d.decode(hex, bytes);
        calls << QByteArray(name) + ' ' + hex;
        if (onCall)
            onCall();
    }
};

// The message box's event loop may deliver data as well.
class FeedingUi final : public velk::Ui {
public:
    FeedingUi() { Ui::install(this); }
    ~FeedingUi() override { Ui::install(nullptr); }
    void msgBox(const QString &) override
    {
        ++boxes;
        if (onBox)
            onBox();
    }
    void beep() override {}
    bool askYesNo(const QString &) override { return false; }
    QString openFileDialog(const QString &) override { return {}; }
    QString saveFileDialog(const QString &) override { return {}; }
    void openUrl(const QString &) override {}

    int boxes = 0;
    std::function<void()> onBox;
};

struct Outcome {
    QList<QByteArray> calls;
    QByteArray serin;
    int boxes, modex, filterx, frequ;
    bool operator==(const Outcome &) const = default;
};

Outcome run(const QList<QByteArray> &reads, bool nested)
{
    FeedingUi ui;
    FuzzParsers parsers;
    velk::ReceiveDispatcher dispatcher(&parsers);
    std::deque<QByteArray> pending(reads.begin(), reads.end());
    const auto deliverNext = [&] {
        if (pending.empty())
            return;
        const QByteArray next = pending.front();
        pending.pop_front();
        dispatcher.receive(next);
    };
    if (nested) {
        parsers.onCall = deliverNext;
        ui.onBox = deliverNext;
    }
    while (!pending.empty())
        deliverNext();
    check(!dispatcher.serin().contains('\xFD'));
    return {parsers.calls, dispatcher.serin(), ui.boxes, dispatcher.modex(), dispatcher.filterx(),
            dispatcher.frequ()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int cuts = data[0] & 0x07;
    const bool nested = (data[0] & 0x08) != 0;
    size_t at = 1;
    QList<size_t> lengths;
    for (int i = 0; i < cuts && at < size; ++i)
        lengths << data[at++];
    const QByteArray stream(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(size - at));

    QList<QByteArray> reads;
    qsizetype from = 0;
    for (size_t length : lengths) {
        reads << stream.mid(from, static_cast<qsizetype>(length));
        from = std::min(stream.size(), from + static_cast<qsizetype>(length));
    }
    reads << stream.mid(from);

    check(run(reads, nested) == run({stream}, false));
    return 0;
}
