#include "link/CivLink.h"

#include "link/CivFrame.h"
#include "link/LinkStatus.h"
#include "platform/Events.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QEvent>

namespace velk {

namespace {
const QString kOpen = QStringLiteral("COM Port open");
const QString kCantOpen = QStringLiteral("Can't open COM Port");
const QString kClosed = QStringLiteral("COM Port closed");
const QString kLineEnd = QStringLiteral("\n");
constexpr int kOpenSettleMs = 200;
constexpr int kPauseMs = 60;
} // namespace

CivLink::CivLink(LinkStatus *status, QObject *parent)
    : QObject(parent)
    , status_(status)
{
    connect(&tx_, &SerialControl::dataAvailable, this, &CivLink::TX_DataAvailable);
    // The failure is raised inside the port's own handling; close it later.
    connect(&tx_, &SerialControl::portFailed, this, &CivLink::dropFailedPort, Qt::QueuedConnection);
    // A quit ends every event loop, nested ones included, and makes later
    // ones return at once: a transfer's waits would no longer wait.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool CivLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        closing_ = true;
    return QObject::eventFilter(watched, event);
}

bool CivLink::OpenPort()
{
    if (closing_)
        return false;
    dropFailedPort();
    if (!portIsOpen_) {
        if (openTx()) // CI-V Transceive on, so the transceiver reports its changes
            SendAndWait(CivFrame(0x1A).byte(0x05).byte(0x00).bcd1(92).byte(0x01), StepForm::Bare);
        else
            reportOpenFailure({});
    }
    DoEvents(kOpenSettleMs);
    return portIsOpen_;
}

bool CivLink::ReopenPort(const SerialControl::Settings &settings)
{
    tx_.Close();
    tx_.Reset();
    tx_.Flush();
    tx_.apply(settings);
    portIsOpen_ = false;
    if (!tx_.Open()) {
        reportOpenFailure(QStringLiteral("Error "));
        return false;
    }
    portIsOpen_ = true;
    showStatus(kOpen);
    return true;
}

bool CivLink::SendAndWait(const CivFrame &frame, StepForm form, const std::function<void()> &sent)
{
    if (closing_ || dropFailedPort() || !portIsOpen_ || !tx_.isOpen())
        return false;
    if (frame.isBuildable()) {
        tx_.Write(frame.bytes());
        // A frame still held back (by flow control) when the bound is up
        // fails the port: XmitWait has discarded it.
        const bool written = tx_.XmitWait();
        if (dropFailedPort() || !written)
            return false;
    }
    if (sent)
        sent();
    switch (form) {
    case StepForm::Standard: {
        // Compared as the 32-bit numbers they are: a tick count that wraps
        // ends the wait.
        const int t0 = Ticks();
        const int until = static_cast<int>(static_cast<qint64>(t0) + tacks_);
        // A wait of a tick or more runs at least one pass of events, also
        // when the tick turns at once: otherwise this frame's echo and
        // answer are handled in the next step, under that step's context.
        if (tacks_ > 0 && !closing_) {
            do {
                DoEvents(-1);
            } while (!closing_ && Ticks() < until);
        }
        break;
    }
    case StepForm::Pause:
        DoEvents(kPauseMs);
        break;
    case StepForm::Bare:
        break;
    }
    return true;
}

void CivLink::TX_DataAvailable() { dispatcher_.receive(tx_.ReadAll()); }

bool CivLink::openTx()
{
    tx_.Close();
    tx_.Reset();
    tx_.Flush();
    if (!tx_.Open())
        return false;
    portIsOpen_ = true;
    showStatus(kOpen);
    return true;
}

void CivLink::reportOpenFailure(const QString &codePrefix)
{
    const int code = tx_.LastErrorCode();
    portIsOpen_ = false;
    showStatus(kCantOpen);
    Ui::get().msgBox(kCantOpen + kLineEnd + kLineEnd + codePrefix + QString::number(code) + QStringLiteral(" -  ")
                     + SerialControl::NameOfCode(code));
}

void CivLink::showStatus(const QString &text)
{
    if (status_)
        status_->setPortStatus(text);
}

bool CivLink::dropFailedPort()
{
    if (!tx_.hasFailed())
        return false;
    const QString reason = QString::number(tx_.LastErrorCode()) + QStringLiteral(" -  ") + tx_.FailureText();
    tx_.Close();
    portIsOpen_ = false;
    showStatus(kClosed);
    Ui::get().msgBox(kClosed + kLineEnd + kLineEnd + reason);
    return true;
}

} // namespace velk
