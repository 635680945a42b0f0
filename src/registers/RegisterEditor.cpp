// The register editor under the list: loading the selected row, the four
// rules that keep mode, tones and DTCS consistent, the frequency field, and
// "Use" with its band check. It works on the list alone.
#include "registers/RegisterTab.h"

#include "app/WinMain.h"
#include "link/NumberText.h"
#include "platform/EditorControls.h"
#include "platform/ListBox.h"
#include "platform/PageKeys.h"
#include "platform/SameText.h"
#include "platform/TabPanel.h"
#include "platform/Ui.h"
#include "registers/RegisterContents.h"
#include "registers/RegisterLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace velk {

namespace {

using R = RegisterContents;

// The field's value in kHz; a text that is no number reads as 0.
double frequencyValue(const QString &text) { return NumberValue(text); }

QString kHzText(double kHz) { return FormatKHz(std::llround(kHz * 1000.0)); }

bool isFm(const QComboBox *mode) { return SameText(mode->currentText(), "FM"); }

// A control not in use stores "-", the form the reader gives a non-FM row.
QString inUseText(const QComboBox *pop) { return pop->isEnabled() ? pop->currentText() : QStringLiteral("-"); }

} // namespace

void RegisterTab::bindEditor()
{
    QLineEdit *qrg = EditQRG5();
    MakeKilohertzField(*qrg);
    qrg->installEventFilter(this);

    connect(ListVFO(), &ListBox::Change, this, &RegisterTab::ListVFO_Change);
    const std::pair<const char *, void (RegisterTab::*)()> rules[] = {
        {"PopMode5", &RegisterTab::PopMode5_Change},
        {"PopRXSub5", &RegisterTab::PopRXSub5_Change},
        {"PopTXSub5", &RegisterTab::PopTXSub5_Change},
        {"PopDTCS5", &RegisterTab::PopDTCS5_Change},
    };
    for (const auto &[name, rule] : rules)
        connect(pop(name), &QComboBox::currentIndexChanged, this, rule);

    // "Use" answers Return while this tab is shown.
    BindDefaultAndCancelKeys(win_.TabMain()->page(kRegisterPage), ctl<QPushButton>("PushUse5"), nullptr);
}

bool RegisterTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != EditQRG5() || !(event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        || !MovesBetweenControls(event))
        return false;
    if (event->type() == QEvent::FocusIn)
        EditQRG5_GotFocus();
    else
        EditQRG5_LostFocus();
    return false;
}

void RegisterTab::EditQRG5_GotFocus() { SelectAllNowAndAfterClick(EditQRG5()); }

void RegisterTab::EditQRG5_LostFocus() { EditQRG5()->setText(kHzText(frequencyValue(EditQRG5()->text()))); }

// Each value set runs its rule at once; the later steps set what an
// earlier rule reset.
void RegisterTab::ListVFO_Change()
{
    const int r = ListVFO()->ListIndex();
    if (r < 0)
        return;
    const QStringList cells = rowCells(r);
    EditQRG5()->setText(cells.at(R::Qrg));
    ChooseItem(pop("PopMode5"), cells.at(R::Mode));
    const bool fm = isFm(pop("PopMode5"));
    for (const char *name : {"PopRXSub5", "PopTXSub5", "PopDTCS5", "PopCode5"})
        pop(name)->setEnabled(fm);
    ChooseItem(pop("PopFilter5"), cells.at(R::Filter));
    ChooseTone(pop("PopRXSub5"), cells.at(R::RxSub));
    ChooseTone(pop("PopTXSub5"), cells.at(R::TxSub));
    ChooseItemOrFirst(pop("PopDTCS5"), cells.at(R::Dtcs));
    ChooseItemOrFirst(pop("PopCode5"), cells.at(R::Code));
    ChooseItemOrFirst(pop("PopDup5"), cells.at(R::Dup));
}

// Tones, DTCS and duplex belong to FM. Leaving it resets the tones before
// the polarity, so the TX tone rule finds the RX tone off and says nothing.
void RegisterTab::PopMode5_Change()
{
    if (isFm(pop("PopMode5"))) {
        for (const char *name : {"PopRXSub5", "PopTXSub5", "PopDTCS5"})
            pop(name)->setEnabled(true);
        pop("PopDTCS5")->setCurrentIndex(0);
        pop("PopDup5")->setCurrentIndex(0);
        pop("PopDup5")->setEnabled(true);
        return;
    }
    pop("PopRXSub5")->setCurrentIndex(0);
    pop("PopTXSub5")->setCurrentIndex(0);
    pop("PopRXSub5")->setEnabled(false);
    pop("PopTXSub5")->setEnabled(false);
    pop("PopDTCS5")->setCurrentIndex(0);
    pop("PopDTCS5")->setEnabled(false);
    pop("PopDup5")->setEnabled(false);
}

// A tone squelch brings the same repeater tone with it; a tone excludes DTCS.
void RegisterTab::PopRXSub5_Change()
{
    QComboBox *rx = pop("PopRXSub5");
    if (rx->currentIndex() <= 0)
        return;
    pop("PopDTCS5")->setCurrentIndex(0);
    if (pop("PopTXSub5")->currentIndex() < 1)
        pop("PopTXSub5")->setCurrentIndex(rx->currentIndex());
}

void RegisterTab::PopTXSub5_Change()
{
    QComboBox *tx = pop("PopTXSub5");
    if (tx->currentIndex() > 0) {
        pop("PopDTCS5")->setCurrentIndex(0);
        return;
    }
    const int rx = pop("PopRXSub5")->currentIndex();
    if (rx > 0) {
        tx->setCurrentIndex(rx);
        Ui::get().msgBox(QStringLiteral("When RX Sub Tone is on then must TX Sub Tone be on also!"));
    }
}

// DTCS excludes both tones; every new polarity starts at the first code.
void RegisterTab::PopDTCS5_Change()
{
    QComboBox *code = pop("PopCode5");
    if (pop("PopDTCS5")->currentIndex() == 0) {
        code->setCurrentIndex(-1);
        code->setEnabled(false);
        return;
    }
    code->setCurrentIndex(0);
    code->setEnabled(true);
    pop("PopRXSub5")->setCurrentIndex(0);
    pop("PopTXSub5")->setCurrentIndex(0);
}

void RegisterTab::PushUse5_Action()
{
    const double kHz = frequencyValue(EditQRG5()->text());
    EditQRG5()->setText(kHzText(kHz));
    ListBox *list = ListVFO();
    const int r = list->ListIndex();
    switch (R::checkUse(kHz, R::bandOfRow(r))) {
    case R::UseCheck::Accepted:
        break;
    case R::UseCheck::NotForBand:
        Ui::get().beep();
        Ui::get().cautionBox(QStringLiteral("QRG is not for this band !"));
        return;
    case R::UseCheck::OutOfRange:
        Ui::get().beep();
        Ui::get().cautionBox(QStringLiteral("QRG is out of range !"));
        return;
    }
    list->setFocus(Qt::OtherFocusReason);
    list->SetCell(r, R::Edit, QStringLiteral("X"));
    list->SetCell(r, R::Qrg, EditQRG5()->text());
    list->SetCell(r, R::Mode, pop("PopMode5")->currentText());
    list->SetCell(r, R::Filter, pop("PopFilter5")->currentText());
    list->SetCell(r, R::RxSub, inUseText(pop("PopRXSub5")));
    list->SetCell(r, R::TxSub, inUseText(pop("PopTXSub5")));
    list->SetCell(r, R::Dtcs, inUseText(pop("PopDTCS5")));
    list->SetCell(r, R::Code, inUseText(pop("PopCode5")));
    const QString dup = pop("PopDup5")->currentText();
    list->SetCell(r, R::Dup, SameText(dup, "OFF") ? QString() : dup);
}

} // namespace velk
