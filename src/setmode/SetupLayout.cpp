/*
 * Builds the Setup tab's layout as a list of LayoutRow descriptions: first the inner tab panel
 * TabPanel2 and five buttons on page 7 of TabMain, then the rows of the Display, Setup 1-20, Setup
 * 20-41 and Setup 42-50 pages in that order. Small helpers fill the shared fields: onPanel places
 * a control on a page of TabPanel2, and label, pop, slider, caption and edit add each kind's fixed
 * height, width or text. Pop-up menus copy their items from the set-mode item table, matched by
 * control name and index, so the layout and the table must use identical names and indices.
 */
#include "setmode/SetupLayout.h"

#include "setmode/SetModeItemTable.h"

namespace velk {

namespace {

using K = ControlKind;

// The page of TabMain that the buttons and TabPanel2 sit on.
constexpr int kSetupTab = 7;
// The text every percent caption starts with.
const QString kNoValue = QStringLiteral("0%");

// The pages of TabPanel2, numbered from 1 in the order of the panel's items.
enum Page { Display = 1, Setup1 = 2, Setup2 = 3, Setup3 = 4 };

// Every control but the buttons and the panel itself is a child of TabPanel2; page picks which of
// its pages holds it.
LayoutRow onPanel(K kind, const char *name, int index, int page, int left, int top, int width, int height)
{
    LayoutRow row;
    row.kind = kind;
    row.name = name;
    row.index = index;
    row.parent = "TabPanel2";
    row.page = page;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}

// Labels are always 20 high; only the width varies.
LayoutRow label(const char *name, int index, int page, int left, int top, int width, const QString &text)
{
    LayoutRow row = onPanel(K::Static, name, index, page, left, top, width, 20);
    row.text = text;
    return row;
}

// Scans every part of every table row and returns the first match; qstrcmp compares the names'
// characters, not their pointers. A control the table does not hold, or one without items, gets an
// empty menu.
QStringList itemsOf(const char *name, int index)
{
    for (const SetModeItemRow &item : SetModeItemTable())
        for (const SetModeControl &part : item.parts)
            if (part.name && part.items && qstrcmp(part.name, name) == 0 && part.index == index)
                return *part.items;
    return {};
}

LayoutRow pop(const char *name, int index, int page, int left, int top, int width)
{
    // Menus are 20 high; their width is given per row.
    LayoutRow row = onPanel(K::Pop, name, index, page, left, top, width, 20);
    row.items = itemsOf(name, index);
    // Each menu starts on its first item.
    row.listIndex = 0;
    return row;
}

// Sliders are always 100 wide and 16 high.
LayoutRow slider(const char *name, int index, int page, int left, int top)
{
    return onPanel(K::Slider, name, index, page, left, top, 100, 16);
}

// The percent caption under a level slider.
LayoutRow caption(const char *name, int index, int page, int left, int top)
{
    // A caption is 40 wide, centred under its slider.
    LayoutRow row = onPanel(K::Static, name, index, page, left, top, 40, 20);
    row.text = kNoValue;
    row.align = Qt::AlignCenter;
    return row;
}

// Fields are 22 high; the font size defaults to 12, and only the call sign asks for 14.
LayoutRow edit(const char *name, int index, int page, int left, int top, int width, int fontSize = 12)
{
    LayoutRow row = onPanel(K::Edit, name, index, page, left, top, width, 22);
    row.fontSize = fontSize;
    return row;
}

// Buttons sit on TabMain, not on the panel, all along top 398.
LayoutRow button(const char *name, int left, int width, const char *text)
{
    return {.kind = K::Push, .name = name, .parent = "TabMain", .page = kSetupTab, .left = left, .top = 398,
            .width = width, .height = 20, .text = QString::fromLatin1(text)};
}

// A label with a pop-up menu 80 wide to its right; most rows of the pages.
struct PopRow {
    // The index of the label in its control array; -1 for a label that is no array member.
    int labelIndex;
    const char *text;
    int labelLeft, top, labelWidth;
    const char *pop;
    int popIndex;
    // Most menus are 80 wide; PopSign is 40 and a few long menus are 90, 100 or 110.
    int popLeft, popWidth;
};

// Each entry adds two rows, the label first and then its menu, both at the entry's top.
void addPopRows(std::vector<LayoutRow> &out, const char *labelName, int page, std::initializer_list<PopRow> rows)
{
    for (const PopRow &r : rows) {
        out.push_back(label(labelName, r.labelIndex, page, r.labelLeft, r.top, r.labelWidth, QString::fromUtf8(r.text)));
        out.push_back(pop(r.pop, r.popIndex, page, r.popLeft, r.top, r.popWidth));
    }
}

void addDisplayPage(std::vector<LayoutRow> &out)
{
    const char *const sliders[] = {"Contrast (LCD):", "Bright (LCD):", "LCD Unit Bright:", "LCD Flicker:",
                                   "Backlight Sw.:"};
    for (int i = 1; i <= 5; ++i) {
        // Sliders stack 40 apart: i = 1 gives top 89, matching the first row of the right-hand
        // columns, and i = 5 gives 289.
        const int top = 49 + 40 * i;
        out.push_back(label("StaticDisplaySlider", i, Display, 93, top, 100, QString::fromLatin1(sliders[i - 1])));
        out.push_back(slider("SliderDisplay", i, Display, 202, top));
        // The caption goes 19 below the slider's top, so slider 1 at 89 has its caption at 108.
        out.push_back(caption("StaticDisplay", i, Display, 233, top + 19));
    }
    // On this page a label and its menu share one index, 6 to 20 and 22.
    addPopRows(out, "StaticDisplayPopUp", Display, {
        {6, "Display Type:", 93, 289, 100, "PopDisplay", 6, 207, 80},
        {7, "Display Font Type:", 93, 329, 110, "PopDisplay", 7, 207, 80},
        {8, "Display Font Size:", 347, 89, 110, "PopDisplay", 8, 471, 80},
        {9, "Meter Peak Hold:", 347, 129, 110, "PopDisplay", 9, 471, 80},
        {10, "Filter Popup (PBT):", 347, 169, 110, "PopDisplay", 10, 471, 80},
        {11, "Filter Popup (FIL):", 347, 209, 110, "PopDisplay", 11, 471, 80},
        {12, "1Hz Mode Popup:", 347, 249, 110, "PopDisplay", 12, 471, 80},
        {13, "Scope Ctr/fix Popup:", 347, 289, 120, "PopDisplay", 13, 471, 80},
        {14, "TV Popup (Up/Dwn):", 347, 329, 120, "PopDisplay", 14, 471, 80},
        {15, "TV Popup (Amp/Att):", 594, 89, 120, "PopDisplay", 15, 718, 80},
        {16, "Voice TX  Name:", 594, 129, 110, "PopDisplay", 16, 718, 80},
        {17, "Keyer Mem. Display:", 594, 169, 120, "PopDisplay", 17, 718, 80},
        {18, "DTMF Mem. Display:", 594, 209, 120, "PopDisplay", 18, 718, 80},
        {19, "External Display:", 594, 249, 110, "PopDisplay", 19, 718, 80},
        {20, "Opening Message:", 594, 289, 120, "PopDisplay", 20, 718, 80},
        {22, "Power On Check:", 594, 329, 120, "PopDisplay", 22, 718, 80},
    });
}

void addSetup1Page(std::vector<LayoutRow> &out)
{
    // The call sign field holds at most 10 characters, the same limit its validator keeps.
    out.push_back(label("StaticText75", -1, Setup1, 81, 90, 120, QStringLiteral("My Call:")));
    out.push_back(edit("EditMyCall", -1, Setup1, 203, 93, 110, 14));
    out.back().maxLength = 10;
    // The TX monitor menu sits alone between the call sign and its slider, hence a one-entry list.
    addPopRows(out, "StaticText117", Setup1, {{-1, "Monitor:", 81, 130, 74, "PopTXMonitor2", -1, 203, 80}});
    out.push_back(label("StaticText74", -1, Setup1, 81, 170, 74, QStringLiteral("TX Monitor:")));
    out.push_back(slider("SliderTXMon", -1, Setup1, 203, 170));
    out.push_back(caption("StaticTXMon", -1, Setup1, 227, 189));
    addPopRows(out, "StaticSetUp", Setup1, {
        {3, "Beep Confirmation:", 81, 210, 115, "PopSetup1", 0, 203, 80},
        {4, "Beep Band Edge:", 81, 250, 100, "PopSetup1", 1, 203, 80},
    });
    // The beep level label is part of the StaticSetUp array (index 5) while its slider and caption
    // are single controls.
    out.push_back(label("StaticSetUp", 5, Setup1, 81, 290, 74, QStringLiteral("Beep Level:")));
    out.push_back(slider("SliderBeep", -1, Setup1, 203, 290));
    out.push_back(caption("StaticBeep", -1, Setup1, 227, 309));
    addPopRows(out, "StaticSetUp", Setup1, {
        {6, "Beep Level Limit:", 81, 330, 100, "PopSetup1", 2, 203, 80},
        {7, "RF/SQL Control:", 358, 90, 100, "PopSetup1", 3, 481, 80},
        {8, "Quick Split:", 358, 130, 100, "PopSetup1", 4, 481, 80},
        {9, "Split Offset:", 358, 170, 70, "PopSign", -1, 465, 40},
    });
    out.push_back(edit("EditSplitOffeset", -1, Setup1, 511, 169, 50));
    addPopRows(out, "StaticSetUp", Setup1, {{10, "Split Lock:", 358, 210, 100, "PopSetup1", 5, 480, 80}});
    // Each DUP place holds the label's left, top and width, then the field's left; the fourth
    // starts the third column at 610, 90.
    const char *const dups[] = {"DUP Offset HF:", "DUP Offset 50MHz:", "DUP Offset 144MHz:", "DUP Offset 430MHz:"};
    const int dupPlaces[][4] = {{358, 250, 100, 480}, {358, 290, 120, 480}, {358, 330, 120, 480}, {610, 90, 120, 732}};
    for (int i = 0; i < 4; ++i) {
        const int *at = dupPlaces[i];
        // Label indices run 11 to 14 while the fields are EditDup 0 to 3.
        out.push_back(label("StaticSetUp", 11 + i, Setup1, at[0], at[1], at[2], QString::fromLatin1(dups[i])));
        out.push_back(edit("EditDup", i, Setup1, at[3], at[1], 80));
    }
    addPopRows(out, "StaticSetUp", Setup1, {
        {15, "One Touch Rpter:", 610, 130, 120, "PopSetup1", 6, 732, 80},
        {16, "Auto Repeater:", 610, 170, 100, "PopSetup1", 7, 732, 80},
        {17, "Tuner (Auto Start):", 610, 210, 120, "PopSetup1", 8, 732, 80},
        {18, "Tuner (PTT Start):", 610, 250, 110, "PopSetup1", 9, 732, 80},
        {19, "[Tuner] Switch:", 610, 290, 100, "PopSetup1", 10, 732, 80},
        {20, "VSEND Select:", 610, 330, 100, "PopSetup1", 11, 722, 90},
    });
}

void addSetup2Page(std::vector<LayoutRow> &out)
{
    // The speech level label takes index 21 of StaticSetUp; its slider and caption are single
    // controls.
    out.push_back(label("StaticSetUp", 21, Setup2, 81, 90, 80, QStringLiteral("Speech Level:")));
    out.push_back(slider("SliderSpeachlevel", -1, Setup2, 203, 90));
    out.push_back(caption("StaticSpeachlevel", -1, Setup2, 227, 109));
    // Label indices here run 22 to 41 against PopSetup2 indices 0 to 19, always 22 apart.
    addPopRows(out, "StaticSetUp", Setup2, {
        {22, "Speech Language:", 81, 130, 115, "PopSetup2", 0, 203, 100},
        {23, "Speech Speed:", 81, 170, 115, "PopSetup2", 1, 203, 80},
        {24, "Speech S-Level:", 81, 210, 115, "PopSetup2", 2, 203, 80},
        {25, "Speech Mode Switch:", 81, 250, 120, "PopSetup2", 3, 203, 80},
        {26, "Memopad Numbers:", 81, 290, 120, "PopSetup2", 4, 203, 80},
        {27, "Scan Speed:", 81, 330, 115, "PopSetup2", 5, 203, 80},
        {28, "Scan resume:", 340, 90, 115, "PopSetup2", 6, 467, 80},
        {29, "Main Dial Auto TS:", 340, 130, 115, "PopSetup2", 7, 467, 80},
        {30, "HM-151 (F-1):", 340, 170, 115, "PopSetup2", 8, 467, 100},
        {31, "HM-151 (F-2):", 340, 210, 120, "PopSetup2", 9, 467, 100},
        {32, "Mic Up/Down Speed:", 340, 250, 120, "PopSetup2", 10, 467, 80},
        {33, "Quick RIT/\u0394TX Clear:", 340, 290, 125, "PopSetup2", 11, 467, 80},
        {34, "SSB/CW Sync Tuning:", 340, 330, 120, "PopSetup2", 12, 467, 80},
        {35, "CW Normal Side:", 588, 90, 115, "PopSetup2", 13, 706, 80},
        {36, "Voice 1st Menu:", 588, 130, 115, "PopSetup2", 14, 706, 110},
        {37, "Keyer 1st Menu:", 588, 170, 120, "PopSetup2", 15, 706, 110},
        {38, "DTMF 1st Menu:", 588, 210, 120, "PopSetup2", 16, 706, 110},
        {39, "Mode Select (SSB):", 588, 250, 115, "PopSetup2", 17, 706, 80},
        {40, "Mode Select (CW):", 588, 290, 115, "PopSetup2", 18, 706, 80},
        {41, "Mode Select (RTTY):", 588, 330, 120, "PopSetup2", 19, 706, 80},
    });
}

void addSetup3Page(std::vector<LayoutRow> &out)
{
    // Labels 42 to 47 pair with PopSetup3 0 to 5, and label 50 with PopSetup3 6.
    addPopRows(out, "StaticSetUp", Setup3, {
        {42, "Mode Select (AM):", 81, 90, 115, "PopSetup3", 0, 203, 80},
        {43, "Mode Select (FM):", 81, 130, 115, "PopSetup3", 1, 203, 80},
        {44, "Mode Select (WFM):", 81, 170, 120, "PopSetup3", 2, 203, 80},
        {45, "Ext. Keypad (Voice):", 81, 210, 115, "PopSetup3", 3, 203, 80},
        {46, "Ext. Keypad (Keyer):", 81, 250, 115, "PopSetup3", 4, 203, 80},
        {47, "Front Keypad Type:", 81, 290, 120, "PopSetup3", 5, 203, 100},
        {50, "CI-V Transceive:", 81, 330, 115, "PopSetup3", 6, 203, 80},
    });
}

} // namespace

std::vector<LayoutRow> setupLayout()
{
    // TabPanel2 comes first in the list, ahead of every row that names it as parent, and the
    // buttons follow it before the pages.
    std::vector<LayoutRow> out = {
        {.kind = K::Tab, .name = "TabPanel2", .parent = "TabMain", .page = kSetupTab, .left = 71, .top = 43,
         .width = 750, .height = 320,
         .items = {QStringLiteral("Display"), QStringLiteral("Setup 1-20"), QStringLiteral("Setup 20-41"),
                   QStringLiteral("Setup 42-50")},
         .listIndex = 0},
        button("PushRead6", 25, 120, "Read from TRX"),
        button("PushWrite6", 186, 120, "Write to TX"),
        button("PushLoad6", 396, 120, "Load Default"),
        button("PushSave6", 558, 120, "Save Default"),
        button("PushDefault", 760, 69, "Reset"),
    };
    addDisplayPage(out);
    addSetup1Page(out);
    addSetup2Page(out);
    addSetup3Page(out);
    return out;
}

} // namespace velk
