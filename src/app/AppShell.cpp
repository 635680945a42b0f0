#include "app/AppShell.h"

#include <QLabel>
#include <QMainWindow>

namespace velk {

QWidget *CreateMainWindow()
{
    auto *w = new QMainWindow;
    w->setWindowTitle(QStringLiteral("VELkram7000"));
    w->setFixedSize(900, 480);
    w->setCentralWidget(new QLabel(QStringLiteral("COM Port closed")));
    return w;
}

} // namespace velk
