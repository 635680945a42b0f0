// The four transfers. A width, shape or time constant names no mode, so
// each is asked or written right after the frame that selects its mode and
// filter or AGC speed; the replies, and the echo of every frame, are stored
// under the context in force when they are parsed.
#include "filters/FilterTab.h"

#include "app/WinMain.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>

#include <functional>

namespace velk {

void FilterTab::PushRead2_Action() { runTransfer(FilterReadPlan()); }
void FilterTab::PushWrite2_Action() { runTransfer(FilterWritePlan()); }
void FilterTab::PushRead3_Action() { runTransfer(AgcReadPlan()); }
void FilterTab::PushWrite3_Action() { runTransfer(AgcWritePlan()); }

QString FilterTab::itemCaption(const TransferStep &step) const
{
    const ModeRow &row = RowOfMember(step.member);
    const int column = step.member - row.offset;
    return QString::fromLatin1(row.caption) + QLatin1Char(' ') +
           (step.kind == TransferStep::SendAgcTime ? AgcColumnCaption(column) : FilterColumnCaption(column));
}

void FilterTab::runTransfer(const std::vector<TransferStep> &plan)
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    ReceiveDispatcher &context = link.dispatcher();
    QProgressBar *progress = win_.ProgressMem();
    progress->setMaximum(ProgressMaximum(plan));
    progress->setValue(0);
    progress->setHidden(false);

    // The radio is put back only into a mode and speed it reported during
    // this transfer; without a report there is nothing to put back.
    const quint64 modeReports = context.modeReports();
    const quint64 agcReports = context.agcReports();
    SavedContext saved;
    bool modeReported = false;
    bool speedReported = false;
    QStringList notBuildable;
    int counter = 0;
    bool portLost = false;
    for (const TransferStep &step : plan) {
        if (step.progress == TransferStep::AtStart)
            progress->setValue(++counter);
        bool send = true;
        int value = 0;
        if (step.readsControl()) {
            value = itemValue({step.kind == TransferStep::SendWidth   ? FilterItem::Width
                               : step.kind == TransferStep::SendShape ? FilterItem::Shape
                                                                      : FilterItem::AgcTime,
                               step.member, 0});
            // An SSB shape goes out only for a shown box.
            if (step.kind == TransferStep::SendShape && CheckSharp(step.member)->isHidden())
                send = false;
        }
        if (step.kind == TransferStep::RestoreMode)
            send = modeReported;
        if (step.kind == TransferStep::RestoreAgcSpeed)
            send = speedReported;
        if (send) {
            const CivFrame frame = StepFrame(step, value, saved);
            if (!frame.isBuildable() && step.readsControl())
                notBuildable << itemCaption(step);
            // The writers select the context themselves; the echo sets it
            // again. The AGC writer sets the mode before its frame goes out,
            // the filter writer mode and filter once the frame has left, so
            // that a frame that never went out selects nothing.
            if (step.kind == TransferStep::SetModeForAgc)
                context.setModex(step.mode);
            std::function<void()> sent;
            if (step.kind == TransferStep::SetMode)
                sent = [&context, &step] {
                    context.setModex(step.mode);
                    context.setFilterx(step.column);
                };
            const StepForm form = step.kind == TransferStep::RestoreAgcSpeed ? StepForm::Bare : StepForm::Standard;
            if (!link.SendAndWait(frame, form, sent)) {
                portLost = true;
                break;
            }
        }
        if (step.saveContext) {
            saved = {context.modex(), context.filterx(), context.AGCx()};
            modeReported = context.modeReports() != modeReports;
            speedReported = context.agcReports() != agcReports;
        }
        if (step.progress == TransferStep::AfterWait)
            progress->setValue(++counter);
    }
    if (!portLost)
        Ui::get().beep();
    progress->setHidden(true);
    if (!portLost && !notBuildable.isEmpty())
        Ui::get().msgBox(QStringLiteral("Not written, a value does not fit its field: ") +
                         notBuildable.join(QStringLiteral(", ")));
}

} // namespace velk
