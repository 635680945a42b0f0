// Reading and writing the tab's group on the transceiver. Nothing waits for
// a reply: each answer, and the echo of each frame sent, reaches GetCW while
// a request step processes events.
#include "cw/CwTab.h"

#include "app/WinMain.h"
#include "cw/CwCodec.h"
#include "link/NumberText.h"
#include "platform/Ui.h"

#include <QProgressBar>
#include <QStringList>

namespace velk {

void CwTab::showProgress()
{
    win_.ProgressMem()->setMaximum(kCwItems);
    win_.ProgressMem()->setValue(0);
    win_.ProgressMem()->setHidden(false);
}

void CwTab::setProgress(int value)
{
    win_.ProgressMem()->setValue(value);
    win_.ProgressMem()->repaint();
}

void CwTab::PushRead4_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    showProgress();
    int done = 0;
    for (const CwItem &item : CWItemTable) {
        if (!link.SendAndWait(CwReadRequest(item))) {
            win_.ProgressMem()->setHidden(true); // the port failed and said so
            return;
        }
        setProgress(++done);
    }
    win_.ProgressMem()->setHidden(true);
    Ui::get().beep();
}

void CwTab::PushWrite4_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    showProgress();
    QStringList notSent;
    int done = 0;
    for (const CwItem &item : CWItemTable) {
        // Each control is read as its own frame is built: a reply during an
        // earlier step may have changed it.
        if (item.data == CwData::QsoNumber && NumberValue(textOf(item)) == 0)
            setText(item, QStringLiteral("1"));
        const CivFrame frame = CwWriteFrame(item, listIndexOf(item), textOf(item));
        if (!frame.isBuildable())
            notSent << QString::fromLatin1(item.caption);
        if (!link.SendAndWait(frame)) {
            win_.ProgressMem()->setHidden(true);
            return;
        }
        setProgress(++done);
    }
    win_.ProgressMem()->setHidden(true);
    Ui::get().beep();
    if (!notSent.isEmpty())
        Ui::get().msgBox(QStringLiteral("Not written, a value does not fit its field: ") +
                         notSent.join(QStringLiteral(", ")));
}

} // namespace velk
