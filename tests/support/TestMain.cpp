// Every test program runs inside a QApplication (offscreen platform), so the
// event loop, timers, serial notifiers and widgets all work headless.
#include "support/SimulatedIc7000.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    velk::test::SimulatedIc7000::setFailureHandler(
        [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    return RUN_ALL_TESTS();
}
