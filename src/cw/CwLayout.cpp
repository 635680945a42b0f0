/*
 * Describes the "CW/RTTY" tab's controls as LayoutRow values: three group boxes holding labels,
 * pop-up menus and edit fields, and a row of five buttons on TabMain. Small builders fill the
 * shared fields and each kind's defaults, so cwLayout only lists names, parents and pixel
 * positions. The names here must match those that CwTab and CWItemTable look up. "EditCW" appears
 * four times, told apart by index 1 to 4.
 */
#include "cw/CwLayout.h"

#include "cw/CwItems.h"

namespace velk {

namespace {

// Every row built in this file carries page 4.
constexpr int kPage = 4;

// Designated initializers set the placement; every other LayoutRow field keeps its default until a
// builder assigns it.
LayoutRow at(ControlKind kind, const char *name, const char *parent, int left, int top, int width, int height)
{
    return {.kind = kind, .name = name, .parent = parent, .page = kPage,
            .left = left, .top = top, .width = width, .height = height};
}

// Group boxes sit directly on TabMain; the caption is their title text.
LayoutRow group(const char *name, int left, int top, int width, int height, const char *caption)
{
    LayoutRow s = at(ControlKind::Group, name, "TabMain", left, top, width, height);
    s.text = QString::fromLatin1(caption);
    return s;
}

// All five buttons share top 398 and height 20; only left, width and caption differ.
LayoutRow button(const char *name, int left, int width, const char *caption)
{
    LayoutRow s = at(ControlKind::Push, name, "TabMain", left, 398, width, 20);
    s.text = QString::fromLatin1(caption);
    return s;
}

// Labels are 20 high with black text, and centred unless a caller passes another alignment, as the
// M1 to M4 labels do.
LayoutRow label(const char *name, const char *parent, int left, int top, int width, const char *caption,
                Qt::Alignment align = Qt::AlignCenter)
{
    LayoutRow s = at(ControlKind::Static, name, parent, left, top, width, 20);
    s.text = QString::fromLatin1(caption);
    s.textColor = Qt::black;
    s.align = align;
    return s;
}

// A non-empty list starts at its first row; an empty list, as for PopPitch, PopRepeat and
// PopBKDelay, starts at -1 with nothing selected.
LayoutRow pop(const char *name, const char *parent, int left, int top, int width, const QStringList &rows)
{
    LayoutRow s = at(ControlKind::Pop, name, parent, left, top, width, 20);
    s.items = rows;
    s.listIndex = rows.isEmpty() ? -1 : 0;
    return s;
}

// Edit fields; their validators are the tab's.
LayoutRow field(const char *name, int index, int left, int top, int width,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Every edit field goes into GroupBox7, the memories group, and is 22 high, two more than the
    // other rows.
    LayoutRow s = at(ControlKind::Edit, name, "GroupBox7", left, top, width, 22);
    // Memories use indices 1 to 4 and EditQSO uses -1, the same values their CwItem rows hold.
    s.index = index;
    s.textColor = Qt::black;
    s.align = align;
    return s;
}

} // namespace

std::vector<LayoutRow> cwLayout()
{
    // These parent names must equal the group rows' names in the list below, or the children name
    // a parent that does not exist.
    const char *memories = "GroupBox7";
    const char *keyer = "GroupBox8";
    const char *rtty = "GroupBox9";
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The memory fields start at x 128, just right of their 30-wide labels at x 105; each pop-up's
    // caption label sits 18 pixels below it, at the same left and width in most cases.
    std::vector<LayoutRow> out = {
        group("GroupBox7", 95, 36, 702, 164, "CW Memories"),
        group("GroupBox8", 72, 206, 360, 180, "CW Keyer"),
        group("GroupBox9", 466, 206, 350, 180, "RTTY Settings"),
        button("PushRead4", 30, 120, "Read from TRX"),
        button("PushWrite4", 170, 120, "Write to TRX"),
        button("PushLoad4", 340, 120, "Load Default"),
        button("PushSave4", 480, 120, "Save Default"),
        button("PushDefault4", 731, 69, "Reset"),

        label("StaticText37", memories, 105, 67, 30, "M1:", left),
        field("EditCW", 1, 128, 67, 450),
        label("StaticText38", memories, 105, 97, 30, "M2:", left),
        field("EditCW", 2, 128, 97, 450),
        label("StaticText39", memories, 105, 127, 30, "M3:", left),
        field("EditCW", 3, 128, 127, 450),
        label("StaticText40", memories, 105, 157, 30, "M4:", left),
        field("EditCW", 4, 128, 156, 450),
        pop("PopInc", memories, 594, 76, 60, kCwIncRows),
        label("StaticText42", memories, 594, 94, 60, "Increment"),
        pop("PopCWAbv", memories, 677, 76, 100, kCwAbvRows),
        label("StaticText41", memories, 677, 94, 100, "Abrevation"),
        field("EditQSO", -1, 594, 133, 60, Qt::AlignCenter),
        label("StaticText43", memories, 594, 151, 60, "QSO #"),
        pop("PopRepeat", memories, 685, 133, 80, {}),
        label("StaticText44", memories, 685, 151, 80, "Repeat Time"),

        pop("PopKeyerType", keyer, 97, 239, 90, kCwKeyerTypeRows),
        label("StaticText48", keyer, 92, 257, 100, "Keyer Type"),
        pop("PopRatio", keyer, 224, 239, 70, kCwRatioRows),
        label("StaticText45", keyer, 224, 257, 70, "./- Ratio"),
        pop("PopPitch", keyer, 332, 239, 90, {}),
        label("StaticText57", keyer, 327, 257, 100, "Pitch"),
        pop("PopUpDown", keyer, 110, 289, 60, kCwOffOnRows),
        label("StaticText49", keyer, 110, 307, 60, "U/D Keyer"),
        pop("PopPolartity", keyer, 219, 292, 80, kCwPolarityRows),
        label("StaticText47", keyer, 209, 310, 100, "Paddle Polarity"),
        pop("PopBK", keyer, 332, 289, 90, kCwBreakInRows),
        label("StaticText61", keyer, 322, 307, 100, "Break-in"),
        pop("PopSync", keyer, 97, 339, 60, kCwOffOnRows),
        label("StaticText63", keyer, 81, 357, 100, "CW/SSB Synchron"),
        pop("PopSide", keyer, 184, 339, 60, kCwSideRows),
        label("StaticText62", keyer, 184, 357, 60, "Side"),
        pop("PopRise", keyer, 272, 339, 70, kCwRiseRows),
        label("StaticText46", keyer, 272, 357, 70, "Rise Time"),
        pop("PopBKDelay", keyer, 361, 339, 60, {}),
        label("StaticText50", keyer, 361, 357, 60, "BK Delay"),

        pop("PopMark", rtty, 498, 257, 90, kCwMarkRows),
        label("StaticText51", rtty, 502, 275, 80, "Mark"),
        pop("PopShift", rtty, 614, 257, 80, kCwShiftRows),
        label("StaticText52", rtty, 613, 275, 80, "Shift"),
        pop("PopUSOS", rtty, 727, 257, 60, kCwOffOnRows),
        label("StaticText54", rtty, 717, 275, 80, "USOS"),
        pop("PopNewLine", rtty, 497, 309, 90, kCwNewLineRows),
        label("StaticText55", rtty, 503, 331, 80, "New Line"),
        pop("PopRTTYKey", rtty, 614, 313, 80, kCwPolarityRows),
        label("StaticText53", rtty, 613, 331, 80, "Keying"),
        pop("PopTwin", rtty, 727, 313, 60, kCwOffOnRows),
        label("StaticText95", rtty, 717, 331, 80, "Twin Peak"),
    };
    return out;
}

} // namespace velk
