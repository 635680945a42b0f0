#include "link/ReceiveDispatcher.h"

#include "link/Codecs.h"
#include "link/ReplyFields.h"
#include "link/ReplyParsers.h"
#include "link/ReplyRouting.h"
#include "platform/Ui.h"

#include <limits>

namespace velk {

namespace {

constexpr char Preamble = '\xFE';
constexpr char EndOfFrame = '\xFD';
constexpr char Filler = '\xFC';

constexpr qint64 IntMax = std::numeric_limits<int>::max();

ReplyParsers &ignoringParsers()
{
    static ReplyParsers none;
    return none;
}

} // namespace

ReceiveDispatcher::ReceiveDispatcher(ReplyParsers *parsers) : parsers_(parsers) {}

void ReceiveDispatcher::setParsers(ReplyParsers *parsers) { parsers_ = parsers; }

void ReceiveDispatcher::receive(const QByteArray &data)
{
    // A message box shown while a frame is handled runs an event loop that
    // can deliver more data here. One buffer and one running loop keep the
    // bytes in order and handle every frame exactly once.
    serin_.append(data);
    if (draining_)
        return;
    draining_ = true;
    qsizetype start = 0;
    qsizetype end;
    while ((end = serin_.indexOf(EndOfFrame, start)) >= 0) {
        // A copy: a nested call may grow serin_ while the frame is handled.
        QByteArray frame = serin_.mid(start, end + 1 - start);
        start = end + 1;
        handleFrame(std::move(frame));
    }
    serin_.remove(0, start);
    draining_ = false;
}

void ReceiveDispatcher::handleFrame(QByteArray frame)
{
    qsizetype fillers = 0;
    while (fillers < frame.size() && frame[fillers] == Filler)
        ++fillers;
    frame.remove(0, fillers);
    // The first preamble byte can be lost on the line.
    if (frame.startsWith(Preamble) && (frame.size() < 2 || frame[1] != Preamble))
        frame.prepend(Preamble);

    const QByteArrayView preamble("\xFE\xFE", 2);
    // CI-V never carries FEh inside a frame: a preamble after the start
    // means the frame before it lost its terminator and ran into the next
    // one. Its bytes are no reply; the frame from that preamble on is. A run
    // of three or more FEh at the start is read from its last two.
    if (frame.startsWith(preamble)) {
        const qsizetype next = frame.lastIndexOf(preamble);
        if (next > 0)
            frame.remove(0, next);
    }

    if (!frame.startsWith(preamble)) {
        Ui::get().beep();
        Ui::get().msgBox(QStringLiteral("Communication Error !"));
        return;
    }
    const QByteArray replyRaw = Stringfunktionen::UnRight(Stringfunktionen::UnLeft(frame, 4), 1);
    RouteReply(ToReplyHex(replyRaw), replyRaw, parsers_ ? *parsers_ : ignoringParsers(), *this);
}

void ReceiveDispatcher::GetMode(const QByteArray &replyHex)
{
    const ReplyFields fields(replyHex);
    if (fields.count() != 3)
        return;
    const std::optional<qint64> mode = fields.value(2);
    const std::optional<qint64> filter = fields.value(3);
    if (!mode || !filter || *mode > IntMax || *filter > IntMax)
        return;
    modex_ = static_cast<int>(*mode);
    filterx_ = static_cast<int>(*filter);
    ++modeReports_;
}

void ReceiveDispatcher::setAGCx(int agcx)
{
    agcx_ = agcx;
    ++agcReports_;
}

void ReceiveDispatcher::GetQRG(const QByteArray &replyHex)
{
    const ReplyFields fields(replyHex);
    if (fields.count() != 6)
        return;
    // Five BCD bytes, least significant first.
    const std::optional<qint64> hz = fields.joinedValue({6, 5, 4, 3, 2});
    // Beyond the transceiver's range and an int: ignored, frequ keeps its value.
    if (!hz || *hz > IntMax)
        return;
    frequ_ = static_cast<int>(*hz);
    ++qrgReports_;
}

QByteArray ToReplyHex(const QByteArray &raw)
{
    return raw.toHex(' ').toUpper();
}

} // namespace velk
