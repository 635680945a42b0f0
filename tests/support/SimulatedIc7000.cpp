#include "support/SimulatedIc7000.h"

#include "support/WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velk::test {

namespace {
constexpr char kPreamble = char(0xFE);
constexpr char kEnd = char(0xFD);
constexpr char kRadio = char(0x70);
constexpr char kController = char(0x00);

SimulatedIc7000::FailureHandler &failureHandler()
{
    static SimulatedIc7000::FailureHandler handler;
    return handler;
}

void fail(const QString &message)
{
    if (failureHandler())
        failureHandler()(message);
    else
        qFatal("%s", qPrintable(message));
}

// A serial port takes a lock file named after its terminal ("LCK..pts_7"
// for /dev/pts/7) in the first usable of the usual lock folders. Any of
// them counts here, since which is first depends on the machine.
bool terminalLocked(const QString &path)
{
    QString name = path;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString lock = QStringLiteral("/LCK..") + name;
    const QStringList folders = {
        QStringLiteral("/var/lock"),
        QStringLiteral("/run/lock"),
        QStringLiteral("/var/lock/lockdev"),
        QStringLiteral("/etc/locks"),
        QStringLiteral("/var/spool/locks"),
        QStringLiteral("/var/spool/uucp"),
        QStringLiteral("/tmp"),
        QStringLiteral("/var/tmp"),
        QDir::tempPath(),
        QStandardPaths::writableLocation(QStandardPaths::TempLocation),
    };
    for (const QString &folder : folders)
        if (QFileInfo::exists(folder + lock))
            return true;
    return false;
}

// The master side of a new pseudo-terminal whose name no lock file holds.
// A port that closes frees its terminal's number a moment before it removes
// its lock, so another process's new terminal can get that number while the
// lock still stands, and opening it would be refused. Locked terminals stay
// open until a free one is found, so the same number is not handed back.
int openFreeTerminal()
{
    constexpr int kAttempts = 64;
    std::vector<int> locked;
    int master = -1;
    for (int attempt = 0; attempt < kAttempts && master < 0; ++attempt) {
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0)
            break;
        if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
            ::close(fd);
            break;
        }
        if (terminalLocked(QString::fromLocal8Bit(::ptsname(fd))))
            locked.push_back(fd);
        else
            master = fd;
    }
    // Only locks that outlived their process left: one of those will do.
    if (master < 0 && !locked.empty()) {
        master = locked.back();
        locked.pop_back();
    }
    for (int fd : locked)
        ::close(fd);
    return master;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

void SimulatedIc7000::setFailureHandler(FailureHandler handler) { failureHandler() = std::move(handler); }

QByteArray SimulatedIc7000::bcdLsbFirst(qint64 n, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const int pair = static_cast<int>(n % 100);
        out.append(char((pair / 10) << 4 | pair % 10));
        n /= 100;
    }
    return out;
}

int SimulatedIc7000::fromBcd(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return (b >> 4) * 10 + (b & 0x0F);
}

SimulatedIc7000::SimulatedIc7000(QObject *parent)
    : QObject(parent)
{
    master_ = openFreeTerminal();
    if (master_ < 0)
        return;
    slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
    slaveKeeper_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slaveKeeper_ >= 0) {
        // Raw line: no byte is translated, echoed or taken as a signal.
        termios tio {};
        ::tcgetattr(slaveKeeper_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveKeeper_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { pump(); });
    installCommands();
}

SimulatedIc7000::~SimulatedIc7000() { vanish(); }

void SimulatedIc7000::setMode(int mode, int filter)
{
    mode_ = mode;
    filter_ = filter;
}

void SimulatedIc7000::setSplit(int chunks, int gapMs)
{
    chunks_ = qMax(1, chunks);
    gapMs_ = gapMs;
}

void SimulatedIc7000::addHandler(const QByteArray &prefix, Handler handler)
{
    rows_.insert(rows_.begin(), Row{prefix, std::move(handler)});
}

void SimulatedIc7000::addStoredItem(const QByteArray &prefix, int keyLength, const QByteArray &blank, Context context)
{
    addHandler(prefix, [prefix, keyLength, blank, context](SimulatedIc7000 &radio, const QByteArray &data) {
        if (data.size() < keyLength)
            return nak();
        const QByteArray named = prefix + data.left(keyLength);
        const QByteArray key = context ? prefix + context(radio) + data.left(keyLength) : named;
        const QByteArray value = data.mid(keyLength);
        if (!value.isEmpty()) {
            radio.store(key, value);
            return ack();
        }
        const QByteArray held = radio.store_.value(key, blank);
        return held.isEmpty() ? nak() : named + held;
    });
}

QByteArray SimulatedIc7000::modeAndFilter(const SimulatedIc7000 &radio)
{
    return bcdLsbFirst(radio.mode_, 1) + bcdLsbFirst(radio.filter_, 1);
}

QByteArray SimulatedIc7000::modeAndAgcSpeed(const SimulatedIc7000 &radio)
{
    return bcdLsbFirst(radio.mode_, 1) + radio.stored(bytes({0x16, 0x12})).left(1);
}

void SimulatedIc7000::installCommands()
{
    // Memory contents: bank, two channel bytes; an empty channel reads as
    // the blank form. Band stacking registers: band and register. Keyer
    // memories: their number. Set-mode items: two item bytes. Levels and
    // switches: their sub-command.
    addStoredItem(bytes({0x1A, 0x00}), 3, bytes({0xFF}));
    addStoredItem(bytes({0x1A, 0x01}), 2, {});
    addStoredItem(bytes({0x1A, 0x02}), 1, bytes({0x20}));
    addStoredItem(bytes({0x1A, 0x05}), 2, bytes({0x00}));
    addStoredItem(bytes({0x1A, 0x06}), 0, bytes({0x00}));
    addStoredItem(bytes({0x14}), 1, bytes({0x00, 0x00}));
    addStoredItem(bytes({0x16}), 1, bytes({0x00}));
    // Filter widths and shapes per mode and filter, AGC time constants per
    // mode and AGC speed.
    addStoredItem(bytes({0x1A, 0x03}), 0, bytes({0x00}), modeAndFilter);
    addStoredItem(bytes({0x1A, 0x07}), 0, bytes({0x00}), modeAndFilter);
    addStoredItem(bytes({0x1A, 0x04}), 0, bytes({0x00}), modeAndAgcSpeed);

    addHandler(bytes({0x03}), [](SimulatedIc7000 &radio, const QByteArray &) {
        return bytes({0x03}) + bcdLsbFirst(radio.frequency_, 5);
    });
    addHandler(bytes({0x04}), [](SimulatedIc7000 &radio, const QByteArray &) {
        return bytes({0x04}) + bcdLsbFirst(radio.mode_, 1) + bcdLsbFirst(radio.filter_, 1);
    });
    const Handler selectMode = [](SimulatedIc7000 &radio, const QByteArray &data) {
        if (data.isEmpty())
            return nak();
        radio.mode_ = fromBcd(data.at(0));
        if (data.size() > 1)
            radio.filter_ = fromBcd(data.at(1));
        return ack();
    };
    addHandler(bytes({0x01}), selectMode);
    addHandler(bytes({0x06}), selectMode);
}

void SimulatedIc7000::send(const QByteArray &bytes) { writeOut(bytes); }

void SimulatedIc7000::setHeld(bool on)
{
    holding_ = on;
    if (!on)
        writeOut(std::exchange(held_, {}));
}

void SimulatedIc7000::vanish()
{
    delete notifier_;
    notifier_ = nullptr;
    if (slaveKeeper_ >= 0)
        ::close(slaveKeeper_);
    if (master_ >= 0)
        ::close(master_);
    slaveKeeper_ = master_ = -1;
}

QByteArray SimulatedIc7000::received()
{
    pump();
    return received_;
}

QList<QByteArray> SimulatedIc7000::receivedFrames()
{
    QList<QByteArray> frames;
    QByteArray all = received();
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i) == kEnd) {
            frames << all.mid(start, i + 1 - start);
            start = i + 1;
        }
    if (start < all.size())
        frames << all.mid(start);
    return frames;
}

void SimulatedIc7000::clearReceived()
{
    pump();
    received_.clear();
}

bool SimulatedIc7000::allSentTaken()
{
    if (lateWrites_ > 0 || !held_.isEmpty())
        return false;
    if (master_ < 0 || slaveKeeper_ < 0)
        return true;
    // The keeper never reads: input on the slave side is what the other
    // end has not read yet.
    pollfd line {slaveKeeper_, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&line, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready <= 0 || !(line.revents & POLLIN);
}

void SimulatedIc7000::pump()
{
    if (master_ < 0)
        return;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            received_.append(buf, n);
            input_.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && notifier_)
            notifier_->setEnabled(false); // line gone: stop the notifier spinning
        break;
    }
    qsizetype end;
    while ((end = input_.indexOf(kEnd)) >= 0) {
        const QByteArray frame = input_.left(end + 1);
        input_.remove(0, end + 1);
        handleFrame(frame);
        // Runs inside the other end's step wait, which then handles them.
        if (paced_ && !(WaitFor([this] { return allSentTaken(); }) && WaitForQueued()))
            fail(QStringLiteral("paced radio: the answer to %1 was not taken within %2 ms")
                     .arg(QString::fromLatin1(frame.toHex(' ')))
                     .arg(kWaitBoundMs));
    }
}

void SimulatedIc7000::handleFrame(const QByteArray &frame)
{
    if (silent_)
        return;
    if (echo_)
        writeOut(frame); // the bus echo
    if (frame.size() < 6 || frame.at(0) != kPreamble || frame.at(1) != kPreamble || frame.at(2) != kRadio)
        return;
    const QByteArray payload = frame.mid(4, frame.size() - 5);
    for (const Row &row : rows_) {
        if (!payload.startsWith(row.prefix))
            continue;
        const QByteArray reply = row.handler(*this, payload.mid(row.prefix.size()));
        if (!reply.isEmpty())
            deliver(answer(reply));
        return;
    }
    deliver(answer(nak()));
}

QByteArray SimulatedIc7000::answer(const QByteArray &payload)
{
    QByteArray out(fcPrefix_, char(0xFC));
    out += garbage_;
    out += QByteArray(2, kPreamble);
    out += kController;
    out += kRadio;
    out += payload;
    out += kEnd;
    return damage_ ? damage_(out) : out;
}

void SimulatedIc7000::deliver(const QByteArray &bytes)
{
    const qsizetype piece = (bytes.size() + chunks_ - 1) / chunks_;
    int at = lateMs_;
    for (qsizetype from = 0; from < bytes.size(); from += piece, at += gapMs_) {
        const QByteArray part = bytes.mid(from, piece);
        if (at == 0)
            writeOut(part);
        else {
            ++lateWrites_;
            QTimer::singleShot(at, this, [this, part] {
                --lateWrites_;
                writeOut(part);
            });
        }
    }
}

void SimulatedIc7000::writeOut(const QByteArray &bytes)
{
    if (holding_) {
        held_ += bytes;
        return;
    }
    if (master_ < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
}

} // namespace velk::test
