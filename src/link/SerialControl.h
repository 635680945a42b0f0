#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace velk {

// The window's serial control TX: the framework's serial operations over a
// QSerialPort. Settings are kept while the port is closed and applied when
// it opens; every frame travels as 8 data bits, no parity, one stop bit.
class SerialControl : public QObject {
    Q_OBJECT
public:
    // The rates a baud-rate index selects, index 0 to 13.
    static const QList<int> &BaudRateList();

    // The error codes the failure messages name.
    static constexpr int AccessDenied = 100;
    static constexpr int PortNotFound = 101;
    static constexpr int InvalidOptions = 102;
    // "AccessDenied", "PortNotFound", "InvalidOptions"; empty for any other.
    static QString NameOfCode(int code);

    // Listed by the system, or the path of an existing character device
    // (pseudo-terminals, udev links).
    static bool PortExists(const QString &name);

    // Everything the preferences and the port dialog give the control.
    struct Settings {
        QString port;
        int baud = 10; // index into BaudRateList
        bool xon = false;
        bool cts = true;
        bool dtr = true; // DTR flow control: Qt has none, so it is only kept
        bool dataTerminalReady = true;
        bool requestToSend = true;
    };

    explicit SerialControl(QObject *parent = nullptr);
    ~SerialControl() override;

    Settings settings() const { return settings_; }
    void apply(const Settings &settings);

    QString Port() const { return settings_.port; }
    void setPort(const QString &name) { settings_.port = name; }
    int Baud() const { return settings_.baud; }
    // An index outside BaudRateList keeps the rate in force.
    void setBaud(int index);
    bool XON() const { return settings_.xon; }
    void setXON(bool on);
    bool CTS() const { return settings_.cts; }
    void setCTS(bool on);
    bool DTR() const { return settings_.dtr; }
    void setDTR(bool on) { settings_.dtr = on; }
    bool DataTerminalReady() const { return settings_.dataTerminalReady; }
    void setDataTerminalReady(bool on);
    bool RequestToSend() const { return settings_.requestToSend; }
    void setRequestToSend(bool on);

    // True when the port opened. Line states and flow control a device
    // refuses do not make it fail.
    bool Open();
    void Close();
    bool isOpen() const;
    // Discards whatever waits in either direction.
    void Reset();
    // Pushes out what is still buffered.
    void Flush();
    void Write(const QByteArray &bytes);
    // Returns once every written byte has left the port, or when the time
    // those bytes need on the line (with a margin) has passed: a frame held
    // back by flow control must not hang the program. Processes no events.
    // False when bytes were still held: they are discarded and the port
    // counts as failed ("TimeoutError"), as if it had stopped working.
    bool XmitWait();
    QByteArray ReadAll();

    // The code of the last failure: 100, 101, 102 or QSerialPort's number.
    int LastErrorCode() const { return lastErrorCode_; }
    // Set from the port's failure until it is closed; the kind of failure,
    // such as "ResourceError".
    bool hasFailed() const { return failed_; }
    QString FailureText() const { return failureText_; }

signals:
    void dataAvailable();
    // The open port stopped working (device unplugged or broken); the owner
    // should close it. Emitted from inside the port's handling, so act on it
    // queued.
    void portFailed();

private:
    static int codeOf(QSerialPort::SerialPortError error);
    void applyFlowControl();
    void applyLineStates();
    void onError(QSerialPort::SerialPortError error);
    void giveUpHeldOutput();
    int msecsToSend(qint64 bytes) const;
    bool waitUntilSent(const QDeadlineTimer &deadline);

    QSerialPort port_;
    Settings settings_;
    int lastErrorCode_ = 0;
    qint64 pendingBytes_ = 0;
    bool failed_ = false;
    QString failureText_;
};

} // namespace velk
