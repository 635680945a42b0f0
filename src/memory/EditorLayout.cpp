/*
 * Produces the control rows of the channel editor on page 1 of TabMain: kind, name, position,
 * size, list items, starting selection and enabled state. editorLayout appends them in a fixed
 * order. First come the channel and name fields, the first QRG field, block 0's six pop-ups,
 * duplex and scan. Then the caption row, the split label and box, the second QRG field and block
 * 1's pop-ups. The three buttons come last. Both blocks share the column geometry and lists in
 * kBlockPops and differ only in names and top.
 */
#include "memory/EditorLayout.h"

#include "memory/EditorLists.h"

namespace velk {

namespace {

constexpr QRgb kChannelBackground = 0xE5E4E7;

// Each caption of the row with the blanks before it.
const struct {
    int blanks;
    const char *word;
} kCaptions[] = {
    {1, "Ch."},    {8, "Name"},    {19, "QRG"},   {14, "Mode"}, {12, "Filter"}, {6, "RX-Sub"},
    {8, "TX-Sub"}, {9, "DTCS"},    {6, "Code"},   {11, "Dup"},  {7, "Scan"},
};

LayoutRow at(ControlKind kind, const char *name, int left, int top, int width, int height)
{
    // Every row made here belongs to page 1 of TabMain. Callers adjust only the further fields
    // they need.
    return {.kind = kind, .name = name, .parent = "TabMain", .page = 1,
            .left = left, .top = top, .width = width, .height = height};
}

LayoutRow pop(const char *name, int left, int top, int width, const QStringList &items, int listIndex,
                bool enabled)
{
    // Every pop-up menu is 20 high, whatever its width.
    LayoutRow s = at(ControlKind::Pop, name, left, top, width, 20);
    s.items = items;
    s.listIndex = listIndex;
    s.enabled = enabled;
    return s;
}

LayoutRow qrgField(const char *name, int top)
{
    // Kilohertz with three decimals; the tab attaches the validator.
    return at(ControlKind::Edit, name, 139, top, 90, 22);
}

// The pop-up menus of a block, left to right: mode, filter, RX tone, TX
// tone, DTCS polarity, DTCS code. The tone controls start disabled.
const char *const kBlockNames[2][6] = {
    {"PopMode1", "PopFilter1", "PopRXSub1", "PopTXSub1", "PopDTCS1", "PopCode1"},
    {"PopMode2", "PopFilter2", "PopRXSub2", "PopTXSub2", "PopDTCS2", "PopCode2"},
};
// Column k of kBlockNames takes entry k here. The code menu alone starts at listIndex -1 rather
// than 0. Its list, unlike the tone and DTCS lists, has no Off item.
const struct {
    int left, width;
    const QStringList *items;
    int listIndex;
    bool enabled;
} kBlockPops[6] = {
    {236, 80, &kEditorModes, 0, true}, {323, 40, &kEditorFilters, 0, true}, {370, 70, &kEditorTones, 0, false},
    {446, 70, &kEditorTones, 0, false}, {523, 50, &kEditorDtcs, 0, false}, {578, 60, &kEditorCodes, -1, false},
};

void addBlock(std::vector<LayoutRow> &out, int block, int top)
{
    // Six rows per block, in kBlockNames' left-to-right order, all at the same top.
    for (int k = 0; k < 6; ++k) {
        const auto &p = kBlockPops[k];
        out.push_back(pop(kBlockNames[block][k], p.left, top, p.width, *p.items, p.listIndex, p.enabled));
    }
}

LayoutRow button(const char *name, int top, const char *text)
{
    // All buttons share left 791 and size 69 by 20, so only top and text tell them apart.
    LayoutRow s = at(ControlKind::Push, name, 791, top, 69, 20);
    s.text = QString::fromLatin1(text);
    return s;
}

} // namespace

QString editorCaptionRow()
{
    QString row;
    // The blanks place each word as a column heading. The first two entries give " Ch." followed
    // by eight blanks and "Name".
    for (const auto &c : kCaptions)
        row += QString(c.blanks, QLatin1Char(' ')) + QLatin1String(c.word);
    return row;
}

std::vector<LayoutRow> editorLayout()
{
    using K = ControlKind;
    std::vector<LayoutRow> out;

    // The channel number is shown read-only, centred and bold on its own background.
    LayoutRow channel = at(K::Edit, "EditChannel", 20, 305, 20, 22);
    channel.readOnly = true;
    channel.bold = true;
    channel.align = Qt::AlignCenter;
    channel.background = QColor(kChannelBackground);
    out.push_back(channel);
    LayoutRow name = at(K::Edit, "EditName", 47, 305, 85, 22);
    // A name longer than nine characters cannot be typed.
    name.maxLength = 9;
    out.push_back(name);
    out.push_back(qrgField("EditQRG1", 305));
    // Block 0 sits one pixel below the edits of its line (306 against 305). Block 1 shares top 348
    // with EditQRG2.
    addBlock(out, 0, 306);
    out.push_back(pop("PopDup", 645, 306, 65, kEditorDuplex, 0, false));
    LayoutRow scan = at(K::Check, "CheckScan", 717, 306, 20, 20);
    scan.text = QStringLiteral("Scan");
    out.push_back(scan);

    LayoutRow captions = at(K::Static, "StaticText15", 19, 326, 730, 20);
    captions.text = editorCaptionRow();
    captions.textColor = Qt::black;
    out.push_back(captions);
    LayoutRow splitLabel = at(K::Static, "StaticText16", 37, 349, 30, 20);
    splitLabel.text = QStringLiteral("Split:");
    out.push_back(splitLabel);
    LayoutRow split = at(K::Check, "CheckSplit", 68, 348, 20, 20);
    // The split box starts disabled, like the tone, DTCS and duplex menus.
    split.text = QStringLiteral("Untitled");
    split.enabled = false;
    out.push_back(split);
    out.push_back(qrgField("EditQRG2", 348));
    addBlock(out, 1, 348);

    out.push_back(button("PushBlank", 322, "Blank "));
    out.push_back(button("PushCancel", 350, "Cancel"));
    LayoutRow use = button("PushUse1", 383, "Use");
    // PushUse1 is the editor's default button.
    use.isDefault = true;
    out.push_back(use);
    return out;
}

} // namespace velk
