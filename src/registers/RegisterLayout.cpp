/*
 * Describes every control of the VFO Register tab as LayoutRow values on page kRegisterPage of
 * TabMain, with the register list's column table and the caption line under the editor row. at()
 * fills the fields all rows share and pop() adds the popup fields at the editor row's height.
 * registerLayout() returns the rows in one vector for a factory to build, and RegisterTab reads
 * kRegisterColumns again to set widths and alignments.
 */
#include "registers/RegisterLayout.h"

#include "memory/EditorLists.h"

#include <QColor>

namespace velk {

namespace {

using A = ListBox::Alignment;

// Each caption of the row with the blanks before it.
const struct {
    // Number of spaces put before the word in the caption line; 0 for the first entry, so "QRG"
    // starts the text.
    int blanks;
    const char *word;
} kCaptions[] = {
    {0, "QRG"}, {18, "Mode"}, {10, "Filter"}, {6, "RX-Sub"}, {8, "TX-Sub"}, {9, "DTCS"}, {6, "Code"}, {10, "Dup"},
};

// Every row built here lands on TabMain's register page; text stays empty unless given, as for the
// list and the edit field.
LayoutRow at(ControlKind kind, const char *name, int left, int top, int width, int height, const QString &text = {})
{
    return {.kind = kind, .name = name, .parent = "TabMain", .page = kRegisterPage,
            .left = left, .top = top, .width = width, .height = height, .text = text};
}

LayoutRow pop(const char *name, int left, int width, const QStringList &items, int listIndex, bool enabled)
{
    // All editor popups sit at top 390 with height 20, in the row of EditQRG5 (top 389, height
    // 22); only their left edge and width differ.
    LayoutRow s = at(ControlKind::Pop, name, left, 390, width, 20);
    s.items = items;
    s.listIndex = listIndex;
    s.enabled = enabled;
    return s;
}

} // namespace

// Labels sit right, frequencies line up on their point, the rest centred.
const std::array<RegisterColumn, 10> kRegisterColumns = {{
    {"VFO", 60, A::Right, -5},
    {"QRG", 80, A::Decimal, -30},
    {"Mode", 80, A::Center, 0},
    {"Filter", 60, A::Center, 0},
    {"RX Sub", 60, A::Center, 0},
    {"TX Sub", 60, A::Center, 0},
    {"DTCS", 60, A::Center, 0},
    {"Code", 40, A::Center, 0},
    {"Dup", 40, A::Center, 0},
    {"Edit", 0, A::Center, 0},
}};

// Concatenates the captions with their leading spaces: the first two entries give "QRG", then 18
// spaces, then "Mode".
QString registerCaptionRow()
{
    QString row;
    for (const auto &c : kCaptions)
        row += QString(c.blanks, QLatin1Char(' ')) + QLatin1String(c.word);
    return row;
}

std::vector<LayoutRow> registerLayout()
{
    using K = ControlKind;
    // The list's items are its column headings in kRegisterColumns order; the register rows are
    // added after the control exists.
    LayoutRow list = at(K::List, "ListVFO", 108, 35, 583, 344);
    list.fontSize = 10;
    for (const RegisterColumn &c : kRegisterColumns)
        list.items << QString::fromLatin1(c.heading);

    LayoutRow qrg = at(K::Edit, "EditQRG5", 112, 389, 90, 22);
    qrg.textColor = Qt::black;

    LayoutRow use = at(K::Push, "PushUse5", 770, 390, 69, 20, QStringLiteral("Use"));
    use.isDefault = true;
    LayoutRow defaults = at(K::Push, "PushDefault5", 765, 315, 69, 20, QStringLiteral("Default"));
    // The Default button is created hidden, though bind still connects its click.
    defaults.visible = false;
    LayoutRow captions = at(K::Static, "StaticText36", 140, 410, 540, 20, registerCaptionRow());
    captions.textColor = Qt::black;

    return {
        list,
        at(K::Push, "PushRead5", 741, 92, 120, 20, QStringLiteral("Read from TRX")),
        at(K::Check, "CheckWriteAll5", 765, 128, 80, 20, QStringLiteral("Write All")),
        at(K::Push, "PushWrite5", 741, 151, 120, 20, QStringLiteral("Write to TRX")),
        at(K::Push, "PushLoad5", 741, 214, 120, 20, QStringLiteral("Load Default")),
        at(K::Push, "PushSave5", 741, 246, 120, 20, QStringLiteral("Save Default")),
        defaults,
        qrg,
        pop("PopMode5", 209, 80, kEditorModes, 0, true),
        pop("PopFilter5", 296, 40, kEditorFilters, 0, true),
        pop("PopRXSub5", 343, 70, kEditorTones, 0, false),
        pop("PopTXSub5", 419, 70, kEditorTones, 0, false),
        pop("PopDTCS5", 496, 50, kEditorDtcs, 0, false),
        pop("PopCode5", 551, 60, kEditorCodes, -1, false),
        pop("PopDup5", 618, 65, kEditorDuplex, 0, false),
        use,
        captions,
    };
}

} // namespace velk
