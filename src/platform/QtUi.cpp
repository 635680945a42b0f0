/*
 * Implements each Ui service with a Qt modal box or a standard dialog, all shown over the widget
 * held in parent_. Each call blocks until the user answers, and the answer goes straight back to
 * the caller.
 */
#include "platform/QtUi.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace velk {

void QtUi::msgBox(const QString &text)
{
    // Titled with the application name and shown without an icon, unlike cautionBox, which uses
    // the warning icon and an empty title.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtUi::cautionBox(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtUi::beep() { QApplication::beep(); }

bool QtUi::askYesNo(const QString &text)
{
    // The one question asked is whether to erase a bank: it warns.
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Pressing Enter answers No, so erasing needs an explicit Yes.
    box.setDefaultButton(QMessageBox::No);
    // Any other way of closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}

QString QtUi::openFileDialog(const QString &title)
{
    // Starts in the home directory; cancelling gives an empty string.
    return QFileDialog::getOpenFileName(parent_, title, QDir::homePath());
}

QString QtUi::saveFileDialog(const QString &defaultName)
{
    // The suggested name is joined onto the home path, so "Bank.plist" starts the dialog at that
    // file in the home directory.
    return QFileDialog::getSaveFileName(parent_, QString(), QDir::home().filePath(defaultName));
}

void QtUi::openUrl(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }

} // namespace velk
