#pragma once

#include "link/ReceiveDispatcher.h"
#include "link/SerialControl.h"

#include <QObject>
#include <QString>

#include <functional>

namespace velk {

class CivFrame;
class LinkStatus;

// How a request step waits after its frame has left the port.
enum class StepForm {
    Standard, // events until tacks ticks have passed
    Pause,    // one pass of events of at most 60 ms
    Bare,     // no wait, no events
};

// The sending half of the CI-V link and its port: the serial control TX,
// the lazy opening on the first transfer and the request step. Replies are
// handed to the receive dispatcher whenever events are processed.
class CivLink : public QObject {
    Q_OBJECT
public:
    explicit CivLink(LinkStatus *status = nullptr, QObject *parent = nullptr);

    SerialControl &TX() { return tx_; }
    ReceiveDispatcher &dispatcher() { return dispatcher_; }
    void setStatus(LinkStatus *status) { status_ = status; }

    bool PortIsOpen() const { return portIsOpen_; }
    int tacks() const { return tacks_; }
    void setTacks(int tacks) { tacks_ = tacks; }

    // Opens the port unless it is open, then switches the transceiver's
    // transceive item on; always processes events for 200 ms.
    bool OpenPort();
    // The port dialog's "Okay": closes the port, gives TX the settings and
    // opens it again at once. Sends no frame and does not wait.
    bool ReopenPort(const SerialControl::Settings &settings);

    // One request step. False when nothing went out: the port is not open,
    // failed, or held the frame back beyond its bound, or the application
    // is closing; a transfer stops at the first false. A frame that is not
    // buildable is not sent, but the step waits as any other. `sent` runs
    // once the frame has left the port (or, not buildable, was skipped),
    // before the wait: what it sets holds for the replies parsed in that
    // wait. It does not run when the step returns false.
    bool SendAndWait(const CivFrame &frame, StepForm form = StepForm::Standard,
                     const std::function<void()> &sent = {});

    // Set once the application quits: every wait would return at once, so
    // nothing more is sent and no port is opened.
    bool closing() const { return closing_; }
    void setClosing() { closing_ = true; }

    // Handler of TX's data-available event.
    void TX_DataAvailable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openTx();
    void reportOpenFailure(const QString &codePrefix);
    void showStatus(const QString &text);
    // Closes a port that failed while open and tells the user once.
    bool dropFailedPort();

    SerialControl tx_;
    ReceiveDispatcher dispatcher_;
    LinkStatus *status_;
    bool portIsOpen_ = false;
    bool closing_ = false;
    int tacks_ = 6;
};

} // namespace velk
