#include "link/SerialControl.h"

#include <QFile>
#include <QMetaEnum>
#include <QSerialPortInfo>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#endif

namespace velk {

namespace {
// 8N1: a start bit, eight data bits, a stop bit.
constexpr int kBitsPerByte = 10;
// On top of twice the line time: scheduling and the driver's own latency.
constexpr int kXmitMarginMs = 100;

bool isCharacterDevice(const QString &path)
{
#if defined(Q_OS_UNIX)
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}
} // namespace

const QList<int> &SerialControl::BaudRateList()
{
    static const QList<int> rates{300, 600, 1200, 1800, 2400, 3600, 4800, 7200, 9600, 14400, 19200, 28800, 38400, 57600};
    return rates;
}

QString SerialControl::NameOfCode(int code)
{
    switch (code) {
    case AccessDenied:
        return QStringLiteral("AccessDenied");
    case PortNotFound:
        return QStringLiteral("PortNotFound");
    case InvalidOptions:
        return QStringLiteral("InvalidOptions");
    default:
        return {};
    }
}

bool SerialControl::PortExists(const QString &name)
{
    if (name.isEmpty())
        return false;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        if (info.portName() == name || info.systemLocation() == name)
            return true;
    return isCharacterDevice(name);
}

SerialControl::SerialControl(QObject *parent)
    : QObject(parent)
{
    // The port may announce data from inside a wait for written bytes; the
    // handler runs only when events are processed, as the framework's did.
    connect(&port_, &QSerialPort::readyRead, this, &SerialControl::dataAvailable, Qt::QueuedConnection);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialControl::onError);
}

SerialControl::~SerialControl() = default;

void SerialControl::apply(const Settings &settings)
{
    setPort(settings.port);
    setBaud(settings.baud);
    setXON(settings.xon);
    setCTS(settings.cts);
    setDTR(settings.dtr);
    setDataTerminalReady(settings.dataTerminalReady);
    setRequestToSend(settings.requestToSend);
}

void SerialControl::setBaud(int index)
{
    // An index from a file beyond the list keeps the rate in force.
    if (index >= 0 && index < BaudRateList().size())
        settings_.baud = index;
}

void SerialControl::setXON(bool on)
{
    settings_.xon = on;
    applyFlowControl();
}

void SerialControl::setCTS(bool on)
{
    settings_.cts = on;
    applyFlowControl();
}

void SerialControl::setDataTerminalReady(bool on)
{
    settings_.dataTerminalReady = on;
    applyLineStates();
}

void SerialControl::setRequestToSend(bool on)
{
    settings_.requestToSend = on;
    applyLineStates();
}

bool SerialControl::Open()
{
    if (port_.isOpen())
        return true;
    if (settings_.port.isEmpty()) {
        lastErrorCode_ = PortNotFound;
        return false;
    }
    port_.setPortName(settings_.port);
    port_.setBaudRate(BaudRateList().at(settings_.baud));
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    // Flow control and line states follow the opening, so that a device
    // refusing them does not make it fail.
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.clearError();
    if (!port_.open(QIODevice::ReadWrite)) {
        lastErrorCode_ = codeOf(port_.error());
        return false;
    }
    failed_ = false;
    pendingBytes_ = 0;
    applyFlowControl();
    applyLineStates();
    port_.clearError();
    return true;
}

void SerialControl::Close()
{
    if (port_.isOpen())
        port_.close();
    failed_ = false;
    pendingBytes_ = 0;
}

bool SerialControl::isOpen() const { return port_.isOpen(); }

void SerialControl::Reset()
{
    if (!port_.isOpen())
        return;
    port_.clear(QSerialPort::AllDirections);
    pendingBytes_ = 0;
}

void SerialControl::Flush()
{
    if (port_.isOpen())
        port_.flush();
}

void SerialControl::Write(const QByteArray &bytes)
{
    if (!port_.isOpen() || bytes.isEmpty())
        return;
    port_.write(bytes);
    pendingBytes_ += bytes.size();
}

bool SerialControl::XmitWait()
{
    if (!port_.isOpen())
        return false;
    // The bytes of this frame, or more when earlier ones are still held.
    QDeadlineTimer deadline(msecsToSend(qMax(pendingBytes_, port_.bytesToWrite())));
    pendingBytes_ = 0;
    while (port_.bytesToWrite() > 0 && !deadline.hasExpired() && !failed_)
        if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    if (failed_)
        return false;
    if (port_.bytesToWrite() > 0 || !waitUntilSent(deadline)) {
        giveUpHeldOutput();
        return false;
    }
    return true;
}

void SerialControl::giveUpHeldOutput()
{
    // Held bytes that left later would reach the transceiver unpaced, long
    // after their step: drop them, and the port counts as failed.
    port_.clear(QSerialPort::Output);
    pendingBytes_ = 0;
    failed_ = true;
    lastErrorCode_ = codeOf(QSerialPort::TimeoutError);
    failureText_ = QString::fromLatin1(QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(QSerialPort::TimeoutError));
}

QByteArray SerialControl::ReadAll() { return port_.isOpen() ? port_.readAll() : QByteArray(); }

int SerialControl::codeOf(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::PermissionError:
        return AccessDenied;
    case QSerialPort::DeviceNotFoundError:
        return PortNotFound;
    case QSerialPort::UnsupportedOperationError:
        return InvalidOptions;
    default:
        return static_cast<int>(error);
    }
}

void SerialControl::applyFlowControl()
{
    if (!port_.isOpen())
        return;
    // XON wins when both are asked for: QSerialPort has one mode at a time.
    const auto mode = settings_.xon  ? QSerialPort::SoftwareControl
                      : settings_.cts ? QSerialPort::HardwareControl
                                      : QSerialPort::NoFlowControl;
    port_.setFlowControl(mode);
}

void SerialControl::applyLineStates()
{
    if (!port_.isOpen())
        return;
    // A device without modem lines refuses these; the port works all the same.
    port_.setDataTerminalReady(settings_.dataTerminalReady);
    if (port_.flowControl() != QSerialPort::HardwareControl)
        port_.setRequestToSend(settings_.requestToSend);
}

void SerialControl::onError(QSerialPort::SerialPortError error)
{
    const bool fatal = error == QSerialPort::ResourceError || error == QSerialPort::ReadError
                       || error == QSerialPort::WriteError;
    if (!fatal || !port_.isOpen() || failed_)
        return;
    failed_ = true;
    lastErrorCode_ = codeOf(error);
    // The port's own text may carry a stale system message; the kind of
    // failure is what helps the user.
    failureText_ = QString::fromLatin1(QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error));
    emit portFailed();
}

int SerialControl::msecsToSend(qint64 bytes) const
{
    const qint64 lineMs = bytes * kBitsPerByte * 1000 / BaudRateList().at(settings_.baud);
    return static_cast<int>(2 * lineMs + kXmitMarginMs);
}

bool SerialControl::waitUntilSent(const QDeadlineTimer &deadline)
{
#if defined(Q_OS_UNIX) && defined(TIOCOUTQ)
    // The driver's queue: the bytes still to leave the wire.
    int queued = 0;
    while (::ioctl(static_cast<int>(port_.handle()), TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
#else
    Q_UNUSED(deadline);
#endif
    return true;
}

} // namespace velk
