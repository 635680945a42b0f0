#include "app/AppShell.h"
#include "platform/QtUi.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELkram7000"));
    velk::QtUi ui;
    velk::Ui::install(&ui);
    QWidget *window = velk::CreateMainWindow();
    ui.setParent(window);
    window->show();
    const int rc = QApplication::exec();
    delete window;
    velk::Ui::install(nullptr);
    return rc;
}
