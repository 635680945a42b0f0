#pragma once

#include <QByteArray>

namespace velk {

class ReplyParsers;

// The receiving half of the CI-V link: cuts the bytes that arrive into
// frames at FDh, turns each payload into reply text and routes it. Keeps
// the link's context (modex, filterx, frequ) for the tabs' parsers.
class ReceiveDispatcher {
public:
    explicit ReceiveDispatcher(ReplyParsers *parsers = nullptr);
    ReceiveDispatcher(const ReceiveDispatcher &) = delete;
    ReceiveDispatcher &operator=(const ReceiveDispatcher &) = delete;

    void setParsers(ReplyParsers *parsers);

    // Everything the serial control read since the last call. A call made
    // while a frame is being handled (from a parser or a message box's
    // event loop) only queues its bytes; the running call handles them.
    void receive(const QByteArray &data);

    // The incomplete frame kept between calls; never holds an FDh.
    const QByteArray &serin() const { return serin_; }

    int modex() const { return modex_; }
    int filterx() const { return filterx_; }
    int AGCx() const { return agcx_; }
    int frequ() const { return frequ_; }
    // How many frequency reports have set frequ so far: a transfer compares
    // it before and after a step to know whether the radio answered.
    int qrgReports() const { return qrgReports_; }
    // The filter and AGC write handlers select the context themselves.
    void setModex(int modex) { modex_ = modex; }
    void setFilterx(int filterx) { filterx_ = filterx; }
    // Set by the AGC speed parser from a three-field 16 12 reply.
    void setAGCx(int agcx);

    // How many replies have set the mode (GetMode) and the AGC speed
    // (setAGCx) so far: a transfer compares two readings to learn whether
    // the radio reported them meanwhile.
    quint64 modeReports() const { return modeReports_; }
    quint64 agcReports() const { return agcReports_; }

    // Mode and filter from a three-field reply to 01h, 04h or 06h. A reply
    // with a field that is no number (see ReplyFields) sets nothing.
    void GetMode(const QByteArray &replyHex);
    // Frequency in Hz from a six-field reply to 03h; likewise.
    void GetQRG(const QByteArray &replyHex);

private:
    void handleFrame(QByteArray frame);

    ReplyParsers *parsers_;
    QByteArray serin_;
    bool draining_ = false;
    int modex_ = 0;
    int filterx_ = 0;
    int agcx_ = 0;
    int frequ_ = 0;
    int qrgReports_ = 0;
    quint64 modeReports_ = 0;
    quint64 agcReports_ = 0;
};

// Payload bytes as reply text: "1A 05 00 03 01", empty for no bytes.
QByteArray ToReplyHex(const QByteArray &raw);

} // namespace velk
