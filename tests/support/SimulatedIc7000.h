#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QSocketNotifier;

namespace velk::test {

// A simulated IC-7000 on the master side of a pseudo-terminal. The code
// under test opens slavePath() with its real serial control. Every frame is
// echoed first, as the CI-V bus does, then answered from the radio's state.
// Runs on the test's own event loop.
class SimulatedIc7000 : public QObject {
    Q_OBJECT
public:
    // Answers a frame's data (the bytes after the command prefix) with a
    // payload, FB, FA, or empty text for no answer at all.
    using Handler = std::function<QByteArray(SimulatedIc7000 &radio, const QByteArray &data)>;
    // Bytes of the radio's state that make an item's key, such as the
    // current mode and filter for a filter width.
    using Context = std::function<QByteArray(const SimulatedIc7000 &radio)>;

    // Tells that the radio could not keep a promise (a paced answer that was
    // never taken). The tests make it a failure of the running test; without
    // a handler the program stops with the message.
    using FailureHandler = std::function<void(const QString &message)>;
    static void setFailureHandler(FailureHandler handler);

    static QByteArray ack() { return QByteArray(1, char(0xFB)); }
    static QByteArray nak() { return QByteArray(1, char(0xFA)); }
    // n as packed BCD, two digits a byte, least significant byte first.
    static QByteArray bcdLsbFirst(qint64 n, int bytes);
    static int fromBcd(char byte);

    explicit SimulatedIc7000(QObject *parent = nullptr);
    ~SimulatedIc7000() override;

    bool isValid() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }

    // ---- the radio's state
    qint64 frequency() const { return frequency_; }
    void setFrequency(qint64 hz) { frequency_ = hz; }
    int mode() const { return mode_; }
    int filter() const { return filter_; }
    void setMode(int mode, int filter);
    // Stored items by their full key: command bytes then key bytes, such
    // as 1A 05 00 92 or 1A 00 01 00 07. Empty when nothing is stored.
    QByteArray stored(const QByteArray &key) const { return store_.value(key); }
    void store(const QByteArray &key, const QByteArray &value) { store_.insert(key, value); }

    // A stored item kind: `prefix`, then `keyLength` key bytes, then the
    // value. Without a value it is a read, answered with prefix, key and the
    // stored value (`blank` when none is stored; FA when blank is empty);
    // with one it is a write, stored and answered FB. A context adds the
    // state's bytes to the stored key (after the prefix), not to the answer.
    void addStoredItem(const QByteArray &prefix, int keyLength, const QByteArray &blank, Context context = {});
    // The contexts the filter and AGC settings are kept by.
    static QByteArray modeAndFilter(const SimulatedIc7000 &radio);
    static QByteArray modeAndAgcSpeed(const SimulatedIc7000 &radio);
    // Another command; rows added later are tried first.
    void addHandler(const QByteArray &prefix, Handler handler);

    // ---- faults
    void setSilent(bool on) { silent_ = on; }        // no echo, no answers
    void setEcho(bool on) { echo_ = on; }            // off: answers without the bus echo
    void setLateMs(int ms) { lateMs_ = ms; }         // answers come this late
    void setSplit(int chunks, int gapMs);            // answers in pieces
    void setFcPrefix(int count) { fcPrefix_ = count; } // FC bytes before answers
    void setGarbage(const QByteArray &bytes) { garbage_ = bytes; } // before answers
    // Changes each answer as the line would damage it: the whole frame in,
    // what goes out instead (a record cut short, a lost FDh). Echoes stay whole.
    using Damage = std::function<QByteArray(const QByteArray &frame)>;
    void setDamage(Damage damage) { damage_ = std::move(damage); }
    // On: nothing goes out, echoes and answers included; off: what was held
    // goes out, in order. Answers then come as late as a test needs.
    void setHeld(bool on);
    // On: after each frame it takes, the radio waits until the other end has
    // read and handled its echo and answer, as a step's wait of several ticks
    // would let it. With the shortest step wait, every echo and answer then
    // lands within the step that sent the frame, however loaded the machine.
    // An answer the other end does not take within the wait bound is a
    // failure (see setFailureHandler).
    void setPaced(bool on) { paced_ = on; }
    // Bytes sent unasked, such as a report in transceive mode.
    void send(const QByteArray &bytes);
    // The device is gone: the master side closes, as on unplugging.
    void vanish();

    // Every byte that arrived, in order; bytes waiting on the line are
    // taken (and answered) first, without the event loop.
    QByteArray received();
    // The received bytes cut after each FDh.
    QList<QByteArray> receivedFrames();
    void clearReceived();
    // True once the port on the other end has read every byte the radio
    // sent: none is still to go out late or held, none waits on the line. Asking
    // makes the line pass on what it holds, so an XON or XOFF sent before
    // is in force then.
    bool allSentTaken();

private:
    struct Row {
        QByteArray prefix;
        Handler handler;
    };

    void installCommands();
    void pump();
    void handleFrame(const QByteArray &frame);
    QByteArray answer(const QByteArray &payload);
    void deliver(const QByteArray &bytes);
    void writeOut(const QByteArray &bytes);

    int master_ = -1;
    int slaveKeeper_ = -1; // keeps the line up while the port is closed
    QString slavePath_;
    QSocketNotifier *notifier_ = nullptr;
    QByteArray input_;
    QByteArray received_;
    std::vector<Row> rows_;

    qint64 frequency_ = 14100000;
    int mode_ = 1;
    int filter_ = 1;
    QMap<QByteArray, QByteArray> store_;

    bool silent_ = false;
    bool echo_ = true;
    int lateMs_ = 0;
    int chunks_ = 1;
    int gapMs_ = 0;
    int fcPrefix_ = 0;
    QByteArray garbage_;
    Damage damage_;
    int lateWrites_ = 0; // pieces of answers still to go out
    bool holding_ = false;
    QByteArray held_;
    bool paced_ = false;
};

} // namespace velk::test
