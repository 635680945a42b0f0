/*
 * Lists the Audio tab's controls as layout rows: three bandwidth groups with lower and upper edge
 * pop-ups, the bandwidth selector, a group of level sliders with value captions and on/off
 * switches, and the row of command buttons. Tables of positions and captions feed small helpers
 * that fill in the fields every row shares. Each group row is pushed ahead of the rows that name
 * it as their parent.
 */
#include "audio/AudioLayout.h"

namespace velk {

namespace {

// Every row built here goes on this page of its parent.
constexpr int kPage = 6;
// The bandwidth groups, their labels and their pop-ups use this size; every other row uses 12
// unless it asks otherwise.
constexpr int kSystemFontSize = 13; // the platform's default size

struct Place {
    int left, top, width, height;
};

// Fills only the fields every row shares; items, range and alignment are left for the caller to
// set.
LayoutRow row(ControlKind kind, const char *name, int index, const char *parent, Place p, const QString &text = {},
              int fontSize = 12)
{
    LayoutRow r;
    r.kind = kind;
    r.name = name;
    r.index = index;
    r.parent = parent;
    r.page = kPage;
    r.left = p.left;
    r.top = p.top;
    r.width = p.width;
    r.height = p.height;
    r.text = text;
    r.fontSize = fontSize;
    return r;
}

LayoutRow pop(const char *name, int index, const char *parent, Place p, const QStringList &items, int fontSize)
{
    LayoutRow r = row(ControlKind::Pop, name, index, parent, p, {}, fontSize);
    r.items = items;
    // A pop-up starts on its first item.
    r.listIndex = 0;
    return r;
}

// A pop-up's index is the value it sends, as AudioData::Index, so the order of these lists sets
// what each index means.
const QStringList kLowerEdges = {QStringLiteral("100 Hz"), QStringLiteral("200 Hz"), QStringLiteral("300 Hz"),
                                 QStringLiteral("500 Hz")};
const QStringList kUpperEdges = {QStringLiteral("2500 Hz"), QStringLiteral("2700 Hz"), QStringLiteral("2800 Hz"),
                                 QStringLiteral("2900 Hz")};
const QStringList kOffOn = {QStringLiteral("Off"), QStringLiteral("On")};

// One bandwidth's group box with its two edges.
struct Bandwidth {
    const char *group;
    const char *caption;
    int groupLeft;
    const char *lowerLabel;
    const char *upperLabel;
    // Middle's lower pop-up sits at 76, the other two groups' at 75.
    int lowerPopTop; // the middle one sits a pixel lower
};
// Groups start 210 apart, and each group's children are placed at fixed offsets from its left
// edge.
constexpr Bandwidth kBandwidths[] = {
    {"GroupBox1", "Wide", 69, "StaticText17", "StaticText18", 75},
    {"GroupBox2", "Middle", 279, "StaticText58", "StaticText19", 76},
    {"GroupBox3", "Narrow", 489, "StaticText59", "StaticText60", 75},
};

// One level slider: its name label, the slider and its value caption.
struct Level {
    int index;
    const char *label;
    Place labelAt;
    Place sliderAt;
    int maximum;
    Place captionAt;
    const char *caption;
};
// index is the SliderAudio member and must agree with kAudioItems: member 3, VOX Delay, has a
// maximum of 20 there too, and member 5, Compressor, has 10. The rows follow screen order, not
// member order.
constexpr Level kLevels[] = {
    {0, "TX Monitor:", {119, 198, 74, 20}, {199, 200, 100, 16}, 100, {230, 219, 40, 20}, "0%"},
    {5, "Compressor:", {119, 282, 74, 20}, {199, 284, 100, 16}, 10, {233, 303, 30, 20}, "0"},
    {3, "VOX Delay:", {334, 194, 74, 20}, {414, 196, 100, 16}, 20, {440, 215, 50, 20}, "0s"},
    {1, "VOX Gain:", {334, 238, 74, 20}, {414, 240, 100, 16}, 100, {444, 258, 40, 20}, "0%"},
    {2, "Anti-VOX:", {334, 282, 74, 20}, {414, 284, 100, 16}, 100, {444, 303, 40, 20}, "0%"},
    {4, "CW Sidetone:", {549, 194, 74, 20}, {639, 194, 100, 16}, 100, {670, 213, 40, 20}, "0%"},
};

// A switch with its label.
struct Switch {
    const char *label;
    const char *text;
    Place labelAt;
    const char *name;
    Place popAt;
};
// These names match the kAudioItems pop-ups whose maximum is 1, the two entries of kOffOn.
constexpr Switch kSwitches[] = {
    {"StaticText56", "TX Monitor:", {119, 240, 74, 20}, "PopTXMonitor", {208, 240, 80, 20}},
    {"StaticText66", "Compressor:", {119, 324, 74, 20}, "PopCompressor", {208, 324, 80, 20}},
    {"StaticText67", "VOX:", {334, 323, 74, 20}, "PopVOX", {423, 323, 80, 20}},
    {"StaticText35", "CW Limit:", {549, 238, 74, 20}, "PopLimiter", {649, 238, 80, 20}},
};

struct Button {
    const char *name;
    int left;
    int width;
    const char *caption;
};
// The 7 in these names is what WinMain's current-tab commands press while this tab is current.
constexpr Button kButtons[] = {
    {"PushRead7", 46, 120, "Read from TRX"},  {"PushWrite7", 180, 120, "Write to TRX"},
    {"PushLoad7", 342, 120, "Load Default"},  {"PushSave7", 476, 120, "Save Default"},
    {"PushDefault7", 653, 69, "Reset"},
};

void addBandwidths(std::vector<LayoutRow> &rows)
{
    using K = ControlKind;
    // member counts 0 to 5 across the groups, lower edge even and upper odd: Wide gets 0 and 1,
    // Middle 2 and 3, Narrow 4 and 5, matching TBW.0 to TBW.5.
    int member = 0;
    for (const Bandwidth &b : kBandwidths) {
        // For Middle at 279, this puts the labels at 284 and the pop-ups at 369.
        const int inside = b.groupLeft + 5;
        const int popLeft = b.groupLeft + 90;
        rows.push_back(row(K::Group, b.group, -1, "TabMain", {b.groupLeft, 38, 200, 120},
                           QString::fromLatin1(b.caption), kSystemFontSize));
        rows.push_back(row(K::Static, b.lowerLabel, -1, b.group, {inside, 75, 100, 20}, QStringLiteral("Lower Edge:"),
                           kSystemFontSize));
        rows.push_back(pop("PopupTBW", member++, b.group, {popLeft, b.lowerPopTop, 100, 20}, kLowerEdges,
                           kSystemFontSize));
        rows.push_back(row(K::Static, b.upperLabel, -1, b.group, {inside, 110, 100, 20}, QStringLiteral("Upper Edge:"),
                           kSystemFontSize));
        rows.push_back(pop("PopupTBW", member++, b.group, {popLeft, 110, 100, 20}, kUpperEdges, kSystemFontSize));
    }
    // Member 6 picks the active bandwidth; it has three choices where the edge pop-ups have four,
    // which matches its maximum of 2.
    rows.push_back(pop("PopupTBW", 6, "TabMain", {717, 81, 100, 20},
                       {QStringLiteral("Wide"), QStringLiteral("Middle"), QStringLiteral("Narrow")}, kSystemFontSize));
    LayoutRow tbw = row(K::Static, "StaticText64", -1, "TabMain", {717, 107, 100, 20}, QStringLiteral("TBW"),
                        kSystemFontSize);
    tbw.align = Qt::AlignCenter;
    rows.push_back(tbw);
}

void addLevels(std::vector<LayoutRow> &rows)
{
    using K = ControlKind;
    rows.push_back(row(K::Group, "GroupBox5", -1, "TabMain", {97, 184, 670, 180}));
    for (const Level &l : kLevels) {
        rows.push_back(row(K::Static, "StaticAudioSlider", l.index, "GroupBox5", l.labelAt,
                           QString::fromLatin1(l.label)));
        LayoutRow slider = row(K::Slider, "SliderAudio", l.index, "GroupBox5", l.sliderAt);
        slider.minimum = 0;
        // The slider's maximum comes from the table above, and its value starts at 0 to match the
        // caption's starting text.
        slider.maximum = l.maximum;
        slider.value = 0;
        rows.push_back(slider);
        LayoutRow caption = row(K::Static, "StaticAudio", l.index, "GroupBox5", l.captionAt,
                                QString::fromLatin1(l.caption));
        caption.align = Qt::AlignCenter;
        rows.push_back(caption);
    }
    for (const Switch &s : kSwitches) {
        rows.push_back(row(K::Static, s.label, -1, "GroupBox5", s.labelAt, QString::fromLatin1(s.text)));
        // The switches set font size 12 explicitly, the same size row uses by default.
        rows.push_back(pop(s.name, -1, "GroupBox5", s.popAt, kOffOn, 12));
    }
}

} // namespace

std::vector<LayoutRow> audioLayout()
{
    std::vector<LayoutRow> rows;
    // Bandwidths, then levels, then buttons; each helper pushes a group before its children.
    addBandwidths(rows);
    addLevels(rows);
    for (const Button &b : kButtons)
        rows.push_back(row(ControlKind::Push, b.name, -1, "TabMain", {b.left, 399, b.width, 20},
                           QString::fromLatin1(b.caption)));
    return rows;
}

} // namespace velk
