// Reading and writing the set-mode items. Nothing waits for a reply: each
// answer, and the echo of each frame sent, reaches GetSetup while a request
// step processes events.
#include "setmode/SetupTab.h"

#include "app/WinMain.h"
#include "link/SetModeItem.h"
#include "platform/Ui.h"

#include <QProgressBar>
#include <QStringList>

namespace velk {

void SetupTab::showProgress(int maximum)
{
    win_.ProgressMem()->setValue(0);
    win_.ProgressMem()->setMaximum(maximum);
    win_.ProgressMem()->setHidden(false);
}

void SetupTab::setProgress(int value)
{
    win_.ProgressMem()->setValue(value);
    win_.ProgressMem()->repaint();
}

void SetupTab::hideProgress() { win_.ProgressMem()->setHidden(true); }

void SetupTab::PushRead6_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    const std::vector<int> items = SetModeReadItems();
    showProgress(int(items.size()));
    int step = 0;
    for (int item : items) {
        if (!link.SendAndWait(SetModeFrame(item))) {
            hideProgress(); // the port failed and said so
            return;
        }
        setProgress(++step);
    }
    Ui::get().beep();
    hideProgress();
}

void SetupTab::PushWrite6_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    const std::vector<const SetModeItemRow *> rows = SetModeWriteOrder();
    showProgress(int(rows.size()));
    QStringList notBuildable;
    int step = 0;
    for (const SetModeItemRow *row : rows) {
        // Read when its turn comes: a change during the run goes out.
        const CivFrame frame = SetModeWriteFrame(*row, valueOf(*row));
        if (!frame.isBuildable())
            notBuildable << QStringLiteral("%1").arg(row->item, 4, 10, QLatin1Char('0'));
        if (!link.SendAndWait(frame)) {
            hideProgress();
            return;
        }
        setProgress(++step);
    }
    Ui::get().beep();
    hideProgress();
    if (!notBuildable.isEmpty())
        Ui::get().msgBox(QStringLiteral("Not written, a value does not fit its field: ")
                         + notBuildable.join(QStringLiteral(", ")));
}

} // namespace velk
