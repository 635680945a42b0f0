/*
 * Describes every control of the two tabs as layout rows, with positions worked out from row and
 * column, for the control factory to create. The names and indices must match what FilterTab looks
 * up: PopWidth, CheckSharp and PopAGC by member, and the buttons by name. at() fills the common
 * fields. caption, pop and group adjust them. Only rows whose parent is TabMain carry a page;
 * controls inside a group box get page 0.
 */
#include "filters/FilterLayout.h"

#include "filters/FilterCodec.h"

namespace velk {

namespace {

using K = ControlKind;

constexpr int kFilterPage = 2;
constexpr int kAgcPage = 3;
// Mode rows sit 30 pixels apart.
constexpr int kRowStep = 30;

LayoutRow at(K kind, const char *name, int index, const char *parent, int page, int left, int top, int width,
             const QString &text = {})
{
    // Every row is 20 pixels high unless group overrides it.
    return {.kind = kind, .name = name, .index = index, .parent = parent, .page = page,
            .left = left, .top = top, .width = width, .height = 20, .text = text};
}

// Row and column captions: black, 14 points.
LayoutRow caption(const char *name, int index, const char *group, int left, int top, const QString &text)
{
    // Captions sit inside a group box, so their page is 0.
    LayoutRow s = at(K::Static, name, index, group, 0, left, top, 50, text);
    s.fontSize = 14;
    s.textColor = Qt::black;
    return s;
}

LayoutRow pop(const char *name, int index, const char *group, int left, int top, int width,
              const QStringList &items)
{
    LayoutRow s = at(K::Pop, name, index, group, 0, left, top, width);
    s.items = items;
    // Every menu starts at index 0, a narrow width.
    s.listIndex = 0;
    return s;
}

// The transfer buttons below the group box, the same on both tabs.
void addButtons(std::vector<LayoutRow> &out, int page, const char *read, const char *write, const char *load,
                const char *save)
{
    const struct {
        const char *name;
        int left;
        const char *text;
    } buttons[] = {{read, 40, "Read from TRX"}, {write, 180, "Write to TRX"},
                   {load, 596, "Load Default"}, {save, 736, "Save Default"}};
    for (const auto &b : buttons)
        out.push_back(at(K::Push, b.name, -1, "TabMain", page, b.left, 376, 120, QString::fromLatin1(b.text)));
}

LayoutRow group(const char *name, int page, int left, int top, int width, int height)
{
    LayoutRow s = at(K::Group, name, -1, "TabMain", page, left, top, width);
    s.height = height;
    return s;
}

} // namespace

std::vector<LayoutRow> filterWidthLayout()
{
    const char *const box = "GroupBox6";
    std::vector<LayoutRow> out;
    addButtons(out, kFilterPage, "PushRead2", "PushWrite2", "PushLoad2", "PushSave2");
    out.push_back(group(box, kFilterPage, 173, 65, 555, 259));
    const char *const columnNames[] = {"StaticText1", "StaticText2", "StaticText3"};
    const int columnLeft[] = {254, 414, 574};
    for (int f = 1; f <= 3; ++f)
        out.push_back(caption(columnNames[f - 1], -1, box, 304 + 160 * (f - 1), 84, FilterColumnCaption(f)));
    for (size_t r = 0; r < kModeRows.size(); ++r) {
        const ModeRow &row = kModeRows[r];
        // The row tops are 133, 163, 193 and 223.
        const int top = 133 + kRowStep * int(r);
        out.push_back(caption("StaticMode", int(r), box, 189, top, QString::fromLatin1(row.caption)));
        for (int f = 1; f <= 3; ++f) {
            // Example: the SSB row has offset 6, so filter 2 gives member 8.
            const int member = row.offset + f;
            // The AM row's first menu stands one pixel further left.
            const int left = member == 10 ? 253 : columnLeft[f - 1];
            out.push_back(pop("PopWidth", member, box, left, top, 70, WidthItems(member)));
            if (HasShapeBox(member)) {
                // The box starts 80 pixels past its menu's left, which is ten past the 70-pixel
                // menu.
                LayoutRow sharp = at(K::Check, "CheckSharp", member, box, 0, columnLeft[f - 1] + 80, top, 60,
                                     member == 3 ? QStringLiteral("Sharp ") : QStringLiteral("Sharp"));
                // The menus start at index 0, a narrow width, so the SSB boxes start hidden, just
                // as PopWidth_Change would leave them.
                sharp.visible = member <= 3; // SSB boxes show with a wide width only
                out.push_back(sharp);
            }
        }
    }
    // Reset sits inside the group box, not among the page buttons.
    LayoutRow reset = at(K::Push, "PushDefault2", -1, box, 0, 574, 281, 70, QStringLiteral("Reset"));
    out.push_back(reset);
    return out;
}

std::vector<LayoutRow> agcTimeLayout()
{
    const char *const box = "GroupBox4";
    std::vector<LayoutRow> out;
    addButtons(out, kAgcPage, "PushRead3", "PushWrite3", "PushLoad3", "Pushsave3");
    out.push_back(group(box, kAgcPage, 249, 65, 423, 248));
    // The caption lefts are tied to the menu lefts 370, 470 and 570.
    const int captionLeft[] = {390, 484, 584};
    for (int a = 1; a <= 3; ++a)
        out.push_back(caption("StaticAGC", a, box, captionLeft[a - 1], 98, AgcColumnCaption(a)));
    const char *const rowNames[] = {"StaticText11", "StaticText12", "StaticText13", "StaticText14"};
    for (size_t r = 0; r < kModeRows.size(); ++r) {
        const ModeRow &row = kModeRows[r];
        const int top = 138 + kRowStep * int(r);
        out.push_back(caption(rowNames[r], -1, box, 275, top, QString::fromLatin1(row.caption)));
        for (int a = 1; a <= 3; ++a)
            out.push_back(pop("PopAGC", row.offset + a, box, 370 + 100 * (a - 1), top, 60, AgcItems(row.offset + a)));
    }
    out.push_back(at(K::Push, "PushDefault3", -1, box, 0, 520, 270, 69, QStringLiteral("Reset")));
    return out;
}

} // namespace velk
