#pragma once

#include "link/CivLink.h"
#include "link/LinkStatus.h"
#include "RecordingParsers.h"
#include "support/RecordingUi.h"
#include "support/OpenSettled.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace velk::test {

inline QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Queues an event; true once an event loop has delivered it.
inline std::shared_ptr<bool> queueProbe()
{
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    return ran;
}

class RecordingStatus final : public LinkStatus {
public:
    void setPortStatus(const QString &text) override { texts << text; }
    QStringList texts;
};

// A link with tacks 1 whose TX points at a simulated transceiver.
class LinkFixture : public ::testing::Test {
protected:
    LinkFixture()
    {
        link.setTacks(1);
        link.dispatcher().setParsers(&parsers);
        link.TX().setPort(radio.slavePath());
    }

    // Opens the port and forgets what the opening sent and recorded.
    void openQuietly()
    {
        ASSERT_TRUE(OpenedAndSettled(link, radio));
        radio.clearReceived();
        parsers.calls.clear();
        parsers.raws.clear();
        status.texts.clear();
        ui.events.clear();
    }

    // A port name no other test process locks at the same time.
    QString missingPort() const { return scratch.filePath(QStringLiteral("no-such-port")); }

    QTemporaryDir scratch;
    RecordingUi ui;
    RecordingParsers parsers;
    RecordingStatus status;
    SimulatedIc7000 radio;
    CivLink link{&status};
};

} // namespace velk::test
