/*
 * Describes, as rows for the control factory, the controls that belong to the window rather than
 * to a tab. These are the tab panel, the port status line, a memory progress bar with its caption,
 * and five hidden bank lists.
 */
#include "app/WindowLayout.h"

namespace velk {

// Position gives the tab index: Memories is 0, which the menu rules test, and Audio is 5.
const QStringList kTabCaptions = {
    QStringLiteral("Memories"), QStringLiteral("Filter Width"), QStringLiteral("AGC Time"), QStringLiteral("CW/RTTY"),
    QStringLiteral("VFO Register"), QStringLiteral("Audio"), QStringLiteral("Setup"),
};

// The receive and transmit halves repeat Mode, Fi., RX Sub, TX Sub, DTCS and Code.
const QStringList kMemoryHeadings = {
    QStringLiteral("Ch."),    QStringLiteral("Name"),   QStringLiteral("RX QRG"), QStringLiteral("Mode"),
    QStringLiteral("Fi."),    QStringLiteral("RX Sub"), QStringLiteral("TX Sub"), QStringLiteral("DTCS"),
    QStringLiteral("Code"),   QStringLiteral("Dup"),    QStringLiteral("Scan"),   QStringLiteral("Split"),
    QStringLiteral("TX QRG"), QStringLiteral("Mode"),   QStringLiteral("Fi."),    QStringLiteral("RX Sub"),
    QStringLiteral("TX Sub"), QStringLiteral("DTCS"),   QStringLiteral("Code"),   QStringLiteral("Flag"),
};

std::vector<LayoutRow> windowLayout()
{
    using K = ControlKind;
    // The progress bar runs from 0 to 102, and it and its caption text start hidden.
    std::vector<LayoutRow> layout = {
        {.kind = K::Tab, .name = "TabMain", .left = 15, .top = 0, .width = 870, .height = 430,
         .items = kTabCaptions, .listIndex = 0},
        {.kind = K::Static, .name = "StaticStatus", .left = 38, .top = 443, .width = 295, .height = 20,
         .text = QStringLiteral("COM Port closed"), .align = Qt::AlignCenter},
        {.kind = K::Progress, .name = "ProgressMem", .left = 531, .top = 446, .width = 200, .height = 16,
         .visible = false, .maximum = 102},
        {.kind = K::Static, .name = "StaticBarText", .left = 332, .top = 443, .width = 179, .height = 20,
         .text = QStringLiteral("Untitled"), .visible = false, .align = Qt::AlignRight | Qt::AlignVCenter},
    };
    // The bank store: never shown.
    for (int bank = 0; bank < 5; ++bank)
        layout.push_back({.kind = K::List, .name = "ListBackUp", .index = bank, .items = kMemoryHeadings,
                          .visible = false});
    return layout;
}

} // namespace velk
