#pragma once

#include <QString>

namespace velk {

// The user-facing services the original framework gave as free functions:
// message box, beep, Yes/No question, file dialogs, opening a link.
// One instance is installed for the process; tests install a recorder.
class Ui {
public:
    virtual ~Ui();

    virtual void msgBox(const QString &text) = 0;
    // A refusal: the caution icon and an empty title. Where no such box
    // exists it is an ordinary message box.
    virtual void cautionBox(const QString &text) { msgBox(text); }
    virtual void beep() = 0;
    // Returns true for Yes. The box shows the caution icon; No is the
    // default button.
    virtual bool askYesNo(const QString &text) = 0;
    // Empty text when the user cancels.
    virtual QString openFileDialog(const QString &title) = 0;
    virtual QString saveFileDialog(const QString &defaultName) = 0;
    virtual void openUrl(const QString &url) = 0;

    // The installed instance. Before one is installed, a silent one that
    // answers No and cancels every dialog.
    static Ui &get();
    // Installs ui (not owned); nullptr restores the silent one.
    static void install(Ui *ui);
};

} // namespace velk
