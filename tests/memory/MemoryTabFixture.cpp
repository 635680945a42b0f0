/*
 * Sets up and removes the memory-tab test fixture. Each test gets a temporary preferences folder
 * and a main window whose memory tab is opened on the simulated radio, with its UI events cleared.
 * makeWindow can be called again mid-test to replace the window. The helpers read and write list
 * rows and pick out the memory frames the radio received.
 */
#include "MemoryTabFixture.h"

#include "memory/MemoryRecord.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "support/OpenSettled.h"

namespace velk::test {

void MemoryTabFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    SetPreferencesFolder(dir.path());
    makeWindow();
}

void MemoryTabFixture::makeWindow()
{
    // Clear tab first: it points into the window that reset destroys.
    tab = nullptr;
    win.reset();
    win = std::make_unique<WinMain>();
    tab = AddTab<MemoryTab>(*win);
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void MemoryTabFixture::TearDown()
{
    win.reset();
    SetPreferencesFolder(QString());
}

QStringList MemoryTabFixture::rowCells(int row) const { return rowCells(*list(), row); }

QStringList MemoryTabFixture::rowCells(const ListBox &rows, int row)
{
    QStringList cells;
    for (int c = 0; c < MemoryRecord::kColumns; ++c)
        cells << rows.Cell(row, c);
    return cells;
}

void MemoryTabFixture::setRow(int row, const QString &columns)
{
    const QStringList cells = columns.split(QLatin1Char('|'));
    // Column 0 keeps the channel number; missing fields become empty, so "A|B" sets columns 1 and
    // 2 and clears the rest.
    for (int c = 1; c < MemoryRecord::kColumns; ++c)
        list()->SetCell(row, c, cells.value(c - 1));
}

void MemoryTabFixture::openPort()
{
    ASSERT_TRUE(OpenedAndSettled(win->link(), radio));
    radio.clearReceived();
    ui.events.clear();
}

QList<QByteArray> MemoryTabFixture::memoryFrames()
{
    QList<QByteArray> frames;
    // Only frames starting with the 1A 00 header count, so other traffic is ignored.
    for (const QByteArray &frame : radio.receivedFrames())
        if (frame.startsWith(QByteArray::fromHex("FEFE70001A00")))
            frames << frame;
    return frames;
}

} // namespace velk::test
