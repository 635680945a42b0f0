/*
 * Declares the Qt-backed Ui. It holds only a widget pointer that every box and dialog is shown
 * over, and setParent can change that pointer after construction.
 */
#pragma once

#include "platform/Ui.h"

class QWidget;

namespace velk {

// The application's Ui: real modal boxes and dialogs.
class QtUi final : public Ui {
public:
    explicit QtUi(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void msgBox(const QString &text) override;
    void cautionBox(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &text) override;
    QString openFileDialog(const QString &title) override;
    QString saveFileDialog(const QString &defaultName) override;
    void openUrl(const QString &url) override;

private:
    // Not owned. With nullptr, the boxes appear as top-level windows.
    QWidget *parent_;
};

} // namespace velk
