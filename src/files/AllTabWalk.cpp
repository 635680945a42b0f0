// Read all, Write all, Save all Default and Load all Default: one walk over
// the five banks and then the other tabs, pressing each tab's own button
// with a status text per step.
#include "files/AllSettings.h"

#include "app/WinMain.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace velk {

namespace {

// Buttons by command, in the order of AllSettings::Walk: read, write, save,
// load.
struct Step {
    const char *what;
    const char *buttons[4];
};

const Step kBankStep = {"Bank", {"PushRead1", "PushWrite1", "PushSave1", "PushLoad1"}};
// After the banks; the "Audio" tab comes before the "Setup" tab although
// their buttons carry 7 and 6.
const Step kTabSteps[] = {
    {"Filters", {"PushRead2", "PushWrite2", "PushSave2", "PushLoad2"}},
    {"AGC", {"PushRead3", "PushWrite3", "Pushsave3", "PushLoad3"}},
    {"CW/RTTY", {"PushRead4", "PushWrite4", "PushSave4", "PushLoad4"}},
    {"Registers", {"PushRead5", "PushWrite5", "PushSave5", "PushLoad5"}},
    {"Audio", {"PushRead7", "PushWrite7", "PushSave7", "PushLoad7"}},
    {"Setup", {"PushRead6", "PushWrite6", "PushSave6", "PushLoad6"}},
};
const Step &kRegisterStep = kTabSteps[3];
const char *const kVerbs[] = {"Reading", "Writing", "Saving", "Loading"};
constexpr int kBanks = 5;

// A "Write All" box checked for the walk goes back to what the user had,
// however the walk ends.
class WriteAllBox {
public:
    explicit WriteAllBox(QCheckBox *box) : box_(box), before_(box && box->isChecked()) {}
    ~WriteAllBox() { restore(); }
    WriteAllBox(const WriteAllBox &) = delete;
    WriteAllBox &operator=(const WriteAllBox &) = delete;

    void check()
    {
        if (box_)
            box_->setChecked(true);
    }
    void restore()
    {
        if (box_)
            box_->setChecked(before_);
    }

private:
    QCheckBox *box_;
    bool before_;
};

} // namespace

bool AllSettings::_TRCVRReadallfromTRX_Action()
{
    walk(Walk::Read);
    return false;
}

bool AllSettings::_TRCVRWritealltoTRX_Action()
{
    walk(Walk::Write);
    return false;
}

bool AllSettings::_FileSavealltoFile_Action()
{
    walk(Walk::Save);
    return false;
}

bool AllSettings::_FileLoadallfromFile_Action()
{
    walk(Walk::Load);
    return false;
}

void AllSettings::showStep(const QString &text)
{
    QLabel *bar = win_.StaticBarText();
    bar->setText(text);
    // The walk returns to no event loop between steps: paint now.
    bar->repaint();
}

bool AllSettings::press(const char *button)
{
    auto *b = win_.controls().get<QAbstractButton>(QString::fromLatin1(button));
    if (!b)
        return false;
    b->click();
    return true;
}

void AllSettings::selectBank(int bank)
{
    if (auto *pop = win_.controls().get<QComboBox>(QStringLiteral("PopBank")))
        pop->setCurrentIndex(bank);
}

void AllSettings::walk(Walk command)
{
    const int c = static_cast<int>(command);
    const QString verb = QString::fromLatin1(kVerbs[c]);
    const bool transfer = command == Walk::Read || command == Walk::Write;
    const bool writing = command == Walk::Write;
    WriteAllBox channels(writing ? win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll")) : nullptr);
    WriteAllBox registers(writing ? win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll5")) : nullptr);
    QLabel *bar = win_.StaticBarText();

    bar->setHidden(false);
    for (int bank = 0; bank < kBanks; ++bank) {
        showStep(verb + QStringLiteral(" Bank ") + QLatin1Char(char('A' + bank)) + QStringLiteral(" ..."));
        if (bank == 0)
            channels.check();
        selectBank(bank);
        press(kBankStep.buttons[c]);
        // The first press opened the port or told the user it could not.
        if (transfer && bank == 0 && !win_.link().PortIsOpen()) {
            channels.restore();
            if (writing)
                Ui::get().beep();
            bar->setHidden(true);
            return;
        }
    }
    channels.restore();
    selectBank(0);
    for (const Step &step : kTabSteps) {
        showStep(verb + QLatin1Char(' ') + QString::fromLatin1(step.what) + QStringLiteral(" ..."));
        const bool allRegisters = &step == &kRegisterStep;
        if (allRegisters)
            registers.check();
        press(step.buttons[c]);
        if (allRegisters)
            registers.restore();
    }
    Ui::get().beep();
    bar->setHidden(true);
}

} // namespace velk
