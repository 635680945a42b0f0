// Reading, writing and erasing a bank on the transceiver. Nothing waits for
// a reply: each answer, and the echo of each frame sent, reaches GetMemory
// while a request step processes events.
#include "memory/MemoryTab.h"

#include "app/WinMain.h"
#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"
#include "platform/SameText.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QProgressBar>

namespace velk {

namespace {
constexpr int kSharedRows = 8;
constexpr int kSharedBankByte = 1;
constexpr int kFirstSharedChannel = 100;
constexpr int kReadWriteMaximum = 106;
const QString kEdit = QStringLiteral("Edit");

} // namespace

void MemoryTab::showProgress(int maximum)
{
    win_.ProgressMem()->setMaximum(maximum);
    win_.ProgressMem()->setHidden(false);
}

void MemoryTab::setProgress(int value)
{
    win_.ProgressMem()->setValue(value);
    win_.ProgressMem()->repaint();
}

void MemoryTab::hideProgress() { win_.ProgressMem()->setHidden(true); }

void MemoryTab::PushRead1_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    win_.ProgressMem()->setHidden(false);
    win_.ProgressMem()->setMaximum(kReadWriteMaximum);
    // Stops at the first step that sent nothing: the port failed or the
    // application is closing.
    bool sending = true;
    for (int channel = 0; sending && channel <= MemoryRecord::kChannelRows; ++channel) {
        setProgress(channel);
        // The bank is read afresh: a bank switch meanwhile reads the new bank.
        if (channel > 0)
            sending = link.SendAndWait(MemoryRecord::readRequest(win_.CurrentBank + 1, channel));
    }
    // The shared rows are asked as bank A's, whatever bank is shown.
    for (int k = 0; sending && k < kSharedRows; ++k) {
        sending = link.SendAndWait(MemoryRecord::readRequest(kSharedBankByte, kFirstSharedChannel + k));
        setProgress(kFirstSharedChannel + k + 1);
    }
    Ui::get().beep();
    hideProgress();
}

void MemoryTab::PushWrite1_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    showProgress(kReadWriteMaximum);
    QStringList notBuildable;
    // The write keeps to the bank it started on: another bank picked
    // meanwhile is only looked at, and the rest of this bank goes out from
    // its stored list. The shared rows go out as they stand now.
    const int bank = win_.CurrentBank;
    for (int r = 0; r < bankRows(bank)->ListCount(); ++r) {
        setProgress(r);
        ListBox *list = rowHolder(bank, r);
        if (!SameText(list->Cell(r, MemoryRecord::Flag), kEdit) && !CheckWriteAll()->isChecked())
            continue;
        // A row past the shared ones has no channel on the line.
        if (r >= MemoryRecord::kRows)
            continue;
        const QStringList cells = rowCells(*list, r);
        const CivFrame frame = MemoryRecord::frame(cells, r, bank);
        if (!frame.isBuildable()) {
            // Not sent, so still to be written; the step still takes its turn.
            notBuildable << cells.at(MemoryRecord::Ch);
            if (!link.SendAndWait(frame))
                break;
            continue;
        }
        list->SetCell(r, MemoryRecord::Flag, QString());
        const bool blank = MemoryRecord::isBlank(cells);
        if (!link.SendAndWait(frame, blank ? StepForm::Pause : StepForm::Standard)) {
            // Nothing went out (the port failed, or the application is
            // closing): this row and the rest keep their marks.
            rowHolder(bank, r)->SetCell(r, MemoryRecord::Flag, kEdit);
            break;
        }
    }
    hideProgress();
    Ui::get().beep();
    if (!notBuildable.isEmpty())
        Ui::get().msgBox(QStringLiteral("Not written, a value does not fit its field: ") +
                         notBuildable.join(QStringLiteral(", ")));
}

void MemoryTab::_MemoryEraseallandwriteTRX_Action()
{
    // The bank the user confirms is the bank erased, whatever is shown later.
    const int bank = win_.CurrentBank;
    const QString question =
        QStringLiteral("Do you realy want to delete Bank ") + QChar(65 + bank) + QStringLiteral("?");
    if (!Ui::get().askYesNo(question))
        return;
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    showProgress(MemoryRecord::kChannelRows);
    for (int r = 0; r < MemoryRecord::kChannelRows; ++r) {
        setProgress(r);
        const int channel = MemoryRecord::channelOf({ListMem()->Cell(r, MemoryRecord::Ch)}, r);
        if (!link.SendAndWait(MemoryRecord::blankFrame(bank, channel), StepForm::Pause))
            break;
    }
    hideProgress();
}

} // namespace velk
