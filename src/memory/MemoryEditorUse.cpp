// "Use": the channel in the editor goes into the selected row, marked for
// the next write, once its frequencies pass the checks.
#include "memory/MemoryTab.h"
#include "platform/SameText.h"

#include "memory/MemoryRecord.h"
#include "link/NumberText.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace velk {

namespace {

constexpr int kC1 = 105;
constexpr int kC2 = 106;
constexpr double kLowestFrequency = 30; // kHz

// The whole kilohertz at the start of a field; 0 when it holds no number.
double frequencyValue(const QString &text) { return std::trunc(NumberValue(text)); }

// The receive frequency cell a field stands for: one without a frequency
// (empty after "Blank ", ".000" once it lost the focus) for an empty cell.
QString frequencyCell(const QString &text) { return frequencyValue(text) == 0 ? QString() : text; }

struct UseInput {
    int row;
    double qrg, splitQrg;
    bool split;
    QString name; // untrimmed
    QString qrgCell;
};

bool outside(double f, double low, double high) { return f < low || f > high; }

// Checked in this order; the first that fails is reported and stores nothing.
const struct {
    bool (*fails)(const UseInput &in);
    bool beep;
    const char *message;
} kUseChecks[] = {
    {[](const UseInput &in) { return in.row == kC1 && outside(in.qrg, 144000, 148000); }, true,
     "C1 can be used for 2m only !"},
    {[](const UseInput &in) { return in.row == kC2 && outside(in.qrg, 430000, 460000); }, true,
     "C2 can be used for 70cm only !"},
    {[](const UseInput &in) { return in.qrg < kLowestFrequency && !MemoryRecord::isBlank(in.name, in.qrgCell); }, false,
     "Enter a valid Frequency!"},
    {[](const UseInput &in) { return in.split && in.splitQrg < kLowestFrequency; }, false,
     "Enter a valid Splitfrequency!"},
};

QString blankTrimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString toneCell(const QComboBox *pop) { return pop->isEnabled() ? pop->currentText() : QStringLiteral("-"); }

} // namespace

bool MemoryTab::useChecksPass(int row) const
{
    const QString qrg = ctl<QLineEdit>("EditQRG1")->text();
    const UseInput in{row, frequencyValue(qrg), frequencyValue(ctl<QLineEdit>("EditQRG2")->text()),
                      ctl<QCheckBox>("CheckSplit")->isChecked(), ctl<QLineEdit>("EditName")->text(),
                      frequencyCell(qrg)};
    for (const auto &check : kUseChecks) {
        if (!check.fails(in))
            continue;
        if (check.beep)
            Ui::get().beep();
        Ui::get().msgBox(QString::fromLatin1(check.message));
        return false;
    }
    return true;
}

// Frequency, mode, filter and the four tone controls from a column on; a
// disabled tone control stores "-".
void MemoryTab::storeBlock(const Block &b, int firstColumn, int row) const
{
    const QString cells[] = {b.qrg->text(), b.mode->currentText(), b.filter->currentText(), toneCell(b.rxSub),
                             toneCell(b.txSub),  toneCell(b.dtcs),     toneCell(b.code)};
    for (int k = 0; k < 7; ++k)
        ListMem()->SetCell(row, firstColumn + k, cells[k]);
}

void MemoryTab::PushUse1_Action()
{
    ListBox *list = ListMem();
    const int r = list->ListIndex();
    if (!useChecksPass(r) || r < 0)
        return;
    // A frequency field losing the focus formats itself before it is read.
    list->setFocus(Qt::OtherFocusReason);

    list->SetCell(r, MemoryRecord::Flag, QStringLiteral("Edit"));
    const QString name = blankTrimmed(ctl<QLineEdit>("EditName")->text());
    list->SetCell(r, MemoryRecord::Name, name);
    // With a frequency, "Blank" is just a name.
    if (MemoryRecord::isBlank(name, frequencyCell(ctl<QLineEdit>("EditQRG1")->text()))) {
        for (int c = MemoryRecord::RxQrg; c < MemoryRecord::Flag; ++c)
            list->SetCell(r, c, QString());
        return;
    }
    storeBlock(block(1), MemoryRecord::RxQrg, r);
    const QString dup = ctl<QComboBox>("PopDup")->currentText();
    list->SetCell(r, MemoryRecord::Dup, SameText(dup, "OFF") ? QString() : dup);
    list->SetCell(r, MemoryRecord::Scan, ctl<QCheckBox>("CheckScan")->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    const bool split = ctl<QCheckBox>("CheckSplit")->isChecked();
    list->SetCell(r, MemoryRecord::Split, split ? QStringLiteral("On") : QStringLiteral("Off"));
    if (split) {
        storeBlock(block(2), MemoryRecord::TxQrg, r);
        return;
    }
    for (int c = MemoryRecord::TxQrg; c < MemoryRecord::Flag; ++c)
        list->SetCell(r, c, QString());
}

} // namespace velk
