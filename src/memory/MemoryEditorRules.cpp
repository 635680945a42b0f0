// The channel editor's rules. Each runs when its control's value changes,
// by the user, by another rule or by loading a row; a value set by a rule
// runs that control's rule at once, nested in the first.
#include "memory/MemoryTab.h"

#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>

namespace velk {

namespace {

// "WFM" is not "FM".
bool isFm(const QComboBox *mode) { return mode->currentText().compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0; }

} // namespace

// Leaving FM resets the tones before the DTCS polarity, so the TX tone rule
// finds the RX tone off and says nothing.
void MemoryTab::modeRule(const Block &b)
{
    if (isFm(b.mode)) {
        for (QComboBox *pop : {b.rxSub, b.txSub, b.dtcs, b.code})
            pop->setEnabled(true);
        b.dtcs->setCurrentIndex(0);
        if (b.dup)
            b.dup->setEnabled(true);
        return;
    }
    b.rxSub->setCurrentIndex(0);
    b.txSub->setCurrentIndex(0);
    for (QComboBox *pop : {b.rxSub, b.txSub, b.dtcs})
        pop->setEnabled(false);
    b.dtcs->setCurrentIndex(0);
    b.code->setEnabled(false);
    if (b.dup) {
        b.dup->setEnabled(false);
        b.dup->setCurrentIndex(0);
    }
}

// A tone squelch tone needs a repeater tone; a tone excludes DTCS.
void MemoryTab::rxToneRule(const Block &b)
{
    if (b.rxSub->currentIndex() <= 0)
        return;
    b.dtcs->setCurrentIndex(0);
    if (b.txSub->currentIndex() < 1)
        b.txSub->setCurrentIndex(b.rxSub->currentIndex());
}

void MemoryTab::txToneRule(const Block &b)
{
    if (b.txSub->currentIndex() > 0) {
        b.dtcs->setCurrentIndex(0);
        return;
    }
    if (b.rxSub->currentIndex() > 0) {
        b.txSub->setCurrentIndex(b.rxSub->currentIndex());
        Ui::get().beep();
        Ui::get().msgBox(QStringLiteral("When RX Sub Tone is on then must TX Sub Tone be on also!"));
    }
}

// DTCS excludes both tones; every new polarity starts at the first code.
void MemoryTab::dtcsRule(const Block &b)
{
    if (b.dtcs->currentIndex() == 0) {
        b.code->setCurrentIndex(-1);
        b.code->setEnabled(false);
        return;
    }
    b.code->setCurrentIndex(0);
    b.code->setEnabled(true);
    b.rxSub->setCurrentIndex(0);
    b.txSub->setCurrentIndex(0);
}

// Block 2 takes block 1's mode and filter when the split is switched on;
// its tone controls stay off while the split is.
void MemoryTab::CheckSplit_Action()
{
    const Block b2 = block(2);
    if (!ctl<QCheckBox>("CheckSplit")->isChecked()) {
        for (QComboBox *pop : {b2.rxSub, b2.txSub, b2.dtcs, b2.code})
            pop->setEnabled(false);
        return;
    }
    const Block b1 = block(1);
    if (isFm(b2.mode))
        for (QComboBox *pop : {b2.rxSub, b2.txSub, b2.dtcs, b2.code})
            pop->setEnabled(true);
    b2.mode->setCurrentIndex(b1.mode->currentIndex());
    b2.filter->setCurrentIndex(b1.filter->currentIndex());
}

void MemoryTab::PopMode1_Change() { modeRule(block(1)); }
void MemoryTab::PopMode2_Change() { modeRule(block(2)); }
void MemoryTab::PopRXSub1_Change() { rxToneRule(block(1)); }
void MemoryTab::PopRXSub2_Change() { rxToneRule(block(2)); }
void MemoryTab::PopTXSub1_Change() { txToneRule(block(1)); }
void MemoryTab::PopTXSub2_Change() { txToneRule(block(2)); }
void MemoryTab::PopDTCS1_Change() { dtcsRule(block(1)); }
void MemoryTab::PopDTCS2_Change() { dtcsRule(block(2)); }

} // namespace velk
