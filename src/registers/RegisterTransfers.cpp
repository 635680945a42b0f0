// Reading and writing the band stacking registers. Nothing waits for a
// reply: each answer, and the echo of each frame sent, reaches GetVFO while
// a request step processes events.
#include "registers/RegisterTab.h"

#include "app/WinMain.h"
#include "link/CivFrame.h"
#include "platform/ListBox.h"
#include "platform/SameText.h"
#include "platform/Ui.h"
#include "registers/RegisterContents.h"

#include <QCheckBox>
#include <QProgressBar>

#include <algorithm>

namespace velk {

namespace {
using R = RegisterContents;
constexpr int kWriteMaximum = 46;
const QString kMark = QStringLiteral("X");
} // namespace

void RegisterTab::setProgress(int count)
{
    QProgressBar *bar = win_.ProgressMem();
    // A write of every register can take a step or three more than the bar
    // holds; it then stays full.
    bar->setValue(std::min(count, bar->maximum()));
    bar->repaint();
}

void RegisterTab::PushRead5_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    QProgressBar *bar = win_.ProgressMem();
    bar->setValue(0);
    bar->setMaximum(R::kRows);
    bar->setHidden(false);
    // In row order, "160m/1" first; a failed port ends the read.
    for (int r = 0; r < R::kRows; ++r) {
        if (!link.SendAndWait(R::readRequest(R::bandOfRow(r), R::registerOfRow(r))))
            break;
        setProgress(r + 1);
    }
    Ui::get().beep();
    bar->setHidden(true);
}

bool RegisterTab::sendLive(int row, int &count, QStringList &notWritten)
{
    const QStringList cells = rowCells(row);
    const std::vector<CivFrame> frames = R::liveFrames(cells);
    // Half a VFO is worse than none: a row with a value that does not fit
    // sends nothing and stays marked.
    if (!R::hasContents(cells)
        || !std::all_of(frames.begin(), frames.end(), [](const CivFrame &f) { return f.isBuildable(); })) {
        notWritten << cells.at(R::Label);
        return true;
    }
    ListBox *list = ListVFO();
    list->SetCell(row, R::Edit, QString());
    for (const CivFrame &frame : frames) {
        if (!win_.link().SendAndWait(frame)) {
            list->SetCell(row, R::Edit, kMark);
            return false;
        }
        setProgress(++count);
    }
    return true;
}

void RegisterTab::PushWrite5_Action()
{
    CivLink &link = win_.link();
    if (!link.OpenPort())
        return;
    QProgressBar *bar = win_.ProgressMem();
    bar->setValue(0);
    bar->setMaximum(kWriteMaximum);
    bar->setHidden(false);

    ListBox *list = ListVFO();
    QStringList notWritten;
    int count = 0;
    const int reportsBefore = link.dispatcher().qrgReports();
    bool portUp = link.SendAndWait(CivFrame(0x07)); // VFO mode
    if (portUp)
        setProgress(++count);
    portUp = portUp && link.SendAndWait(CivFrame(0x03));
    if (portUp)
        setProgress(++count);
    // The band the radio is on is set live, but only when the radio told
    // its frequency now: a guess would retune it to another register.
    const bool answered = link.dispatcher().qrgReports() != reportsBefore;
    const int current = answered ? R::row(R::bandOfFrequency(link.dispatcher().frequ()), 1) : -1;

    auto chosen = [&](int r) { return SameText(list->Cell(r, R::Edit), kMark) || CheckWriteAll5()->isChecked(); };
    const int rows = std::min(list->ListCount(), R::kRows);
    for (int r = 0; portUp && r < rows; ++r) {
        if (r == current || !chosen(r))
            continue;
        const QStringList cells = rowCells(r);
        // An empty frequency or mode would set the register to 0 Hz LSB.
        if (!R::hasContents(cells)) {
            notWritten << cells.at(R::Label);
            continue;
        }
        const CivFrame frame = R::writeFrame(cells, r);
        if (!frame.isBuildable()) {
            // Not sent, so still to be written; the step still takes its turn.
            notWritten << cells.at(R::Label);
            portUp = link.SendAndWait(frame);
        } else {
            list->SetCell(r, R::Edit, QString());
            portUp = link.SendAndWait(frame);
            if (!portUp)
                list->SetCell(r, R::Edit, kMark); // nothing went out
        }
        if (portUp)
            setProgress(++count);
    }
    if (portUp && current >= 0 && current < rows && chosen(current))
        sendLive(current, count, notWritten);

    Ui::get().beep();
    bar->setHidden(true);
    if (!notWritten.isEmpty())
        Ui::get().msgBox(QStringLiteral("Not written, a value is missing or does not fit its field: ")
                         + notWritten.join(QStringLiteral(", ")));
}

} // namespace velk
