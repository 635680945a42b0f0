/*
 * Describes the Memories page's controls outside the channel editor as layout rows, along with the
 * memory list's per-column width, alignment and offset. memoryLayout returns the list first, then
 * the bank pop-up, the four buttons and the Write All check box, all built by onTab.
 */
#include "memory/MemoryLayout.h"

#include "app/WindowLayout.h"

#include <QRect>

namespace velk {

namespace {

using A = ListBox::Alignment;

// Every row it makes sits on page 1 of TabMain, the Memories page; the rectangle gives left, top,
// width and height, and the font size defaults to 12.
LayoutRow onTab(ControlKind kind, const char *name, QRect place, const QString &text = {}, int fontSize = 12)
{
    LayoutRow s;
    s.kind = kind;
    s.name = name;
    s.parent = "TabMain";
    s.page = 1;
    s.left = place.left();
    s.top = place.top();
    s.width = place.width();
    s.height = place.height();
    s.text = text;
    s.fontSize = fontSize;
    return s;
}

} // namespace

// Frequencies line up on their decimal point; the label sits right.
const std::array<MemoryColumn, 20> kMemoryColumns = {{
    {25, A::Right, -5},   {67, A::Default, 0},  {68, A::Decimal, -20}, {35, A::Center, 0}, {25, A::Center, 0},
    {50, A::Center, 0},   {50, A::Center, 0},   {40, A::Center, 0},    {40, A::Center, 0}, {35, A::Center, 0},
    {35, A::Center, 0},   {35, A::Center, 0},   {68, A::Decimal, -20}, {35, A::Center, 0}, {25, A::Center, 0},
    {50, A::Center, 0},   {50, A::Center, 0},   {40, A::Center, 0},    {35, A::Center, 0}, {0, A::Default, 0},
}};

std::vector<LayoutRow> memoryLayout()
{
    using K = ControlKind;
    // Only the list takes a 10-point font; its items are the column headings.
    LayoutRow list = onTab(K::List, "ListMem", {20, 43, 859, 251}, {}, 10);
    list.items = kMemoryHeadings;
    LayoutRow bank = onTab(K::Pop, "PopBank", {626, 390, 100, 20});
    bank.items = {QStringLiteral("Bank A"), QStringLiteral("Bank B"), QStringLiteral("Bank C"),
                  QStringLiteral("Bank D"), QStringLiteral("Bank E")};
    // Index 0 shows Bank A at the start.
    bank.listIndex = 0;
    return {
        list,
        bank,
        onTab(K::Push, "PushRead1", {20, 401, 120, 20}, QStringLiteral("Read from TRX")),
        onTab(K::Push, "PushWrite1", {153, 401, 120, 20}, QStringLiteral("Write to TRX")),
        onTab(K::Push, "PushLoad1", {286, 401, 120, 20}, QStringLiteral("Load Default")),
        onTab(K::Push, "PushSave1", {420, 401, 120, 20}, QStringLiteral("Save Default")),
        onTab(K::Check, "CheckWriteAll", {172, 379, 80, 20}, QStringLiteral("Write All")),
    };
}

} // namespace velk
