#include "link/ReceiveDispatcher.h"

#include "link/Codecs.h"
#include "link/ReplyParsers.h"
#include "link/ReplyRouting.h"
#include "platform/Ui.h"

#include <QList>

#include <limits>

namespace velk {

namespace {

constexpr char Preamble = '\xFE';
constexpr char EndOfFrame = '\xFD';
constexpr char Filler = '\xFC';

QList<QByteArray> fieldsOf(const QByteArray &replyHex)
{
    return replyHex.isEmpty() ? QList<QByteArray>() : replyHex.split(' ');
}

constexpr qint64 IntMax = std::numeric_limits<int>::max();

// A field read as a decimal number: its leading digits, 0 when there are
// none. Stops growing past the int range so a long text cannot overflow.
qint64 decimalValue(const QByteArray &text)
{
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || value > IntMax)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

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

    if (!frame.startsWith(QByteArrayView("\xFE\xFE", 2))) {
        Ui::get().beep();
        Ui::get().msgBox(QStringLiteral("Communication Error !"));
        return;
    }
    const QByteArray replyRaw = Stringfunktionen::UnRight(Stringfunktionen::UnLeft(frame, 4), 1);
    RouteReply(ToReplyHex(replyRaw), replyRaw, parsers_ ? *parsers_ : ignoringParsers(), *this);
}

void ReceiveDispatcher::GetMode(const QByteArray &replyHex)
{
    const QList<QByteArray> fields = fieldsOf(replyHex);
    if (fields.size() != 3)
        return;
    const qint64 mode = decimalValue(fields[1]);
    const qint64 filter = decimalValue(fields[2]);
    if (mode > IntMax || filter > IntMax)
        return;
    modex_ = static_cast<int>(mode);
    filterx_ = static_cast<int>(filter);
    ++modeReports_;
}

void ReceiveDispatcher::setAGCx(int agcx)
{
    agcx_ = agcx;
    ++agcReports_;
}

void ReceiveDispatcher::GetQRG(const QByteArray &replyHex)
{
    const QList<QByteArray> fields = fieldsOf(replyHex);
    if (fields.size() != 6)
        return;
    // Five BCD bytes, least significant first.
    const qint64 hz = decimalValue(fields[5] + fields[4] + fields[3] + fields[2] + fields[1]);
    // Beyond the transceiver's range and an int: ignored, frequ keeps its value.
    if (hz > IntMax)
        return;
    frequ_ = static_cast<int>(hz);
    ++qrgReports_;
}

QByteArray ToReplyHex(const QByteArray &raw)
{
    return raw.toHex(' ').toUpper();
}

} // namespace velk
