/*
 * Starts the application: installs the Qt UI service, runs the main window's event loop, then
 * detaches and uninstalls the service before it is destroyed.
 */
#include "app/AppShell.h"
#include "app/WinMain.h"
#include "platform/QtUi.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELkram7000"));
    velk::QtUi ui;
    velk::Ui::install(&ui);
    {
        auto window = velk::CreateMainWindow();
        ui.setParent(window.get());
        window->show();
        QApplication::exec();
        ui.setParent(nullptr);
    }
    velk::Ui::install(nullptr);
    return 0;
}
