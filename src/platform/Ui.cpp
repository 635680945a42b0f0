/*
 * Keeps the process-wide Ui pointer. It starts at a silent fallback, install swaps it, and get
 * hands out what it points to.
 */
#include "platform/Ui.h"

namespace velk {

namespace {

class SilentUi final : public Ui {
public:
    void msgBox(const QString &) override {}
    void beep() override {}
    bool askYesNo(const QString &) override { return false; }
    QString openFileDialog(const QString &) override { return {}; }
    QString saveFileDialog(const QString &) override { return {}; }
    void openUrl(const QString &) override {}
};

SilentUi silentUi;
// Never null: install maps nullptr back to silentUi.
Ui *installed = &silentUi;

} // namespace

Ui::~Ui() = default;

Ui &Ui::get() { return *installed; }

void Ui::install(Ui *ui) { installed = ui ? ui : &silentUi; }

} // namespace velk
