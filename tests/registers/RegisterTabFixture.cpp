/*
 * Each register test gets a main window with the register tab, preferences and application folders
 * in a temporary folder, and its port opened on the simulated radio. The helpers fill and read
 * list rows, press buttons by object name, and reduce what the radio received to frame bodies.
 * Every helper reaches the window through win or tab, so none may be called before SetUp or after
 * TearDown. answerFrequencyInTime hooks the progress bar and stays connected for as long as the
 * window lives.
 */
#include "RegisterTabFixture.h"

#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "registers/RegisterContents.h"
#include "support/OpenSettled.h"

#include <QProgressBar>
#include <QPushButton>

namespace velk::test {

void RegisterTabFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    // Both folders point at the temporary folder, so the preferences file and any saved file land
    // there and are removed with dir.
    SetPreferencesFolder(dir.path());
    SetApplicationFolder(dir.path());
    win = std::make_unique<WinMain>();
    tab = AddTab<RegisterTab>(*win);
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void RegisterTabFixture::TearDown()
{
    win.reset();
    SetPreferencesFolder(QString());
    SetApplicationFolder(QString());
}

QStringList RegisterTabFixture::rowCells(int row) const
{
    QStringList cells;
    // Reads all kColumns cells, including the label in column 0 and the mark in the last column.
    for (int c = 0; c < RegisterContents::kColumns; ++c)
        cells << list()->Cell(row, c);
    return cells;
}

void RegisterTabFixture::setRow(int row, const QString &columns)
{
    const QStringList cells = columns.split(QLatin1Char('|'));
    // Column 0 holds the label and is never written, so field c - 1 of the text goes to column c;
    // value() returns an empty string past the last field, so a short text blanks the remaining
    // columns.
    for (int c = 1; c < RegisterContents::kColumns; ++c)
        list()->SetCell(row, c, cells.value(c - 1));
}

void RegisterTabFixture::click(const char *button)
{
    win->controls().get<QPushButton>(QString::fromLatin1(button))->click();
}

ControlScript RegisterTabFixture::script() const
{
    return {[this](const QString &name) { return win->control(name); }, [this](int row) { list()->SetListIndex(row); }};
}

void RegisterTabFixture::load(int row)
{
    list()->SetListIndex(row);
    ui.events.clear();
}

void RegisterTabFixture::openPort()
{
    ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
    radio.clearReceived();
    ui.events.clear();
}

QList<QByteArray> RegisterTabFixture::framesBody()
{
    QList<QByteArray> bodies;
    for (const QByteArray &frame : radio.receivedFrames())
        bodies << frame.mid(4, frame.size() - 5).toHex(' ').toUpper();
    return bodies;
}

void RegisterTabFixture::answerFrequencyInTime()
{
    // Shared so the lambda can keep updating the last report count on later progress signals,
    // after this function has returned.
    auto seen = std::make_shared<int>(win->link().dispatcher().qrgReports());
    // The write counts its frequency request as step 2 of 46.
    QObject::connect(win->ProgressMem(), &QProgressBar::valueChanged, win.get(), [this, seen](int value) {
        // Reads and every other step of a write pass through untouched.
        if (value != 2 || win->ProgressMem()->maximum() != 46)
            return;
        ++frequencyHolds;
        // Blocks inside the progress signal until the dispatcher has counted a new frequency
        // report, then records that count so the next write must wait for a later one.
        EXPECT_TRUE(WaitFor([&] { return win->link().dispatcher().qrgReports() > *seen; }))
            << "no frequency answer after the write's request";
        *seen = win->link().dispatcher().qrgReports();
    });
}

} // namespace velk::test
