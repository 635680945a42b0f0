/*
 * Builds the plain-text settings report from the window's controls, which are looked up by name
 * and index. Report gathers lines in the order SettingsReportLines calls its sections: header,
 * shared channels, the five banks, filters, AGC, keyer, registers, audio, and then the display and
 * miscellaneous set-mode items. Memory and register rows are laid out from the Field tables
 * through fields(). Every other value is a control's shown text read through textOf, so a control
 * the window lacks prints as an empty string. Every section ends with an empty line except the
 * last.
 */
#include "files/SettingsReport.h"

#include "link/Codecs.h"
#include "memory/MemoryRecord.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/SameText.h"
#include "setmode/SetModeItemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace velk {

namespace {

const QString kChannelHeading = QStringLiteral(
    "#    Name        Frequency  Mode Flt.  RX    TX  DTSC Code Dup Scan  Frequency  Mode Flt.  RX    TX  DTSC Code");
const QString kRegisterHeading =
    QStringLiteral("  #        Frequency  Mode Flt.    RX     TX     DTSC  Code  Dup");
constexpr int kRegisterRows = 39;
constexpr int kBanks = 5;
// The width to which item labels and the TX band width captions are padded.
constexpr int kLabelField = 24;

// Cells of a memory row and their widths; a width of 0 is a blank of its
// own, a negative width is right-aligned.
struct Field {
    // The list cell read; -1 reads no cell and goes with a width of 0.
    int column;
    int width;
};
// Receive side: column 2 right-aligned in 11, one blank, then columns 3 to 10 left-aligned. For
// example, {3, 7} pads column 3's text on the right to 7 characters.
const Field kReceiveSide[] = {{2, -11}, {-1, 0}, {3, 7}, {4, 4}, {5, 6}, {6, 6}, {7, 4}, {8, 4}, {9, 5}, {10, 4}};
// Transmit side, printed only for a split row, laid out like the receive side from columns 12 to
// 18.
const Field kTransmitSide[] = {{12, -11}, {-1, 0}, {13, 7}, {14, 4}, {15, 6}, {16, 6}, {17, 4}, {18, 4}};
constexpr int kNameWidth = 11;
// The cell that must match "On" for a row to print its transmit side.
constexpr int kSplitColumn = 11;

// A register row: label, frequency, one blank, then the left-aligned cells.
const Field kRegisterCells[] = {{1, -11}, {-1, 0}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 5}};

// Gives the shown text of a pop-up, label or edit field; any other widget, or nullptr, gives an
// empty string.
QString textOf(const QWidget *w)
{
    if (auto *pop = qobject_cast<const QComboBox *>(w))
        return pop->currentText();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return {};
}

// Appends the cells from first up to, but not including, last. A register row yields 11 + 1 + 5×7
// + 5 characters before its last cell is added.
QString fields(const ListBox &list, int row, const Field *first, const Field *last)
{
    QString line;
    for (const Field *p = first; p != last; ++p) {
        if (p->width == 0)
            line += QLatin1Char(' ');
        else if (p->width < 0)
            line += FillLeft(list.Cell(row, p->column), -p->width);
        else
            line += FillRight(list.Cell(row, p->column), p->width);
    }
    return line;
}

// The name is padded to 11 characters, after trimming only when trimName is set, which is how the
// banks call it; the shared channels keep the name as stored.
QString channelBody(const ListBox &list, int row, bool trimName)
{
    const QString name = list.Cell(row, MemoryRecord::Name);
    QString line = FillRight(trimName ? name.trimmed() : name, kNameWidth);
    line += fields(list, row, std::begin(kReceiveSide), std::end(kReceiveSide));
    if (SameText(list.Cell(row, kSplitColumn), "On"))
        line += fields(list, row, std::begin(kTransmitSide), std::end(kTransmitSide));
    return line;
}

// Item numbers take three characters: " 7 ", "13 ".
QString itemLabel(int n, const QString &caption)
{
    // For example, n = 7 and "Beep" give " 7 Beep", padded on the right to 24 characters.
    return FillRight(FillLeft(QString::number(n), 2) + QLatin1Char(' ') + caption, kLabelField);
}

// Holds a reference to the controls, so they must outlive the Report; each section appends to
// lines in call order.
class Report {
public:
    Report(const Controls &controls) : controls_(controls) {}

    QString text(const char *name, int index = -1) const
    {
        return textOf(controls_.find(QString::fromLatin1(name), index));
    }
    const ListBox *list(const char *name, int index = -1) const
    {
        return controls_.get<ListBox>(QString::fromLatin1(name), index);
    }

    void header(const QDateTime &moment);
    void sharedChannels();
    void banks();
    void filters();
    void agc();
    void keyer();
    void registers();
    void audio();
    void setMode(bool display);

    QStringList lines;

private:
    QString setModeCaption(const SetModeItemRow &row) const;
    QString setModeValue(const SetModeItemRow &row) const;

    const Controls &controls_;
};

void Report::header(const QDateTime &moment)
{
    // Uses the default locale: its long date format, then its long time format.
    const QLocale locale;
    lines << QStringLiteral("Settings from ") + locale.toString(moment.date(), QLocale::LongFormat) + QStringLiteral("  ")
                 + locale.toString(moment, locale.timeFormat(QLocale::LongFormat))
          << QString();
}

void Report::sharedChannels()
{
    lines << QStringLiteral("Scan edges and call channels") << kChannelHeading;
    // Prints rows kChannelRows up to kRows of the shown list, bounded by its row count. Each row
    // starts with its column 0 text and ":  ".
    if (const ListBox *shown = list("ListMem"))
        for (int r = MemoryRecord::kChannelRows; r < MemoryRecord::kRows && r < shown->ListCount(); ++r)
            lines << shown->Cell(r, 0) + QStringLiteral(":  ") + channelBody(*shown, r, false);
    lines << QString();
}

void Report::banks()
{
    // Each of the five kept lists prints only its channel rows that isBlank does not rule out by
    // name and receive frequency. The label is the bank letter, column 0 and a colon, padded to 5
    // characters.
    for (int b = 0; b < kBanks; ++b) {
        const QChar letter = QLatin1Char(char('A' + b));
        lines << QStringLiteral("Bank ") + letter << kChannelHeading;
        if (const ListBox *bank = list("ListBackUp", b))
            for (int r = 0; r < MemoryRecord::kChannelRows && r < bank->ListCount(); ++r)
                if (!MemoryRecord::isBlank(bank->Cell(r, MemoryRecord::Name), bank->Cell(r, MemoryRecord::RxQrg)))
                    lines << FillRight(letter + bank->Cell(r, 0) + QLatin1Char(':'), 5) + channelBody(*bank, r, true);
        lines << QString();
    }
}

void Report::filters()
{
    lines << QStringLiteral("Filter width");
    for (int m = 0; m <= 3; ++m) {
        QString line = FillRight(text("StaticMode", m), 5);
        for (int f = 1; f <= 3; ++f) {
            // Filters are numbered 1 to 12 across modes; mode 2's filter 3, for example, is index
            // 3×2+3 = 9.
            const int i = 3 * m + f;
            QString shape;
            const auto *box = controls_.get<QCheckBox>(QStringLiteral("CheckSharp"), i);
            // Only the CW and SSB rows have shapes, and a hidden box none.
            if ((m == 0 || m == 2) && box && !box->isHidden())
                shape = box->isChecked() ? QStringLiteral("Sharp") : QStringLiteral("Soft");
            line += QStringLiteral("Filter ") + QString::number(f) + QStringLiteral(": ")
                    + FillRight(text("PopWidth", i) + QStringLiteral("Hz"), 7) + FillRight(shape, 8);
        }
        lines << line;
    }
    lines << QString();
}

void Report::agc()
{
    lines << QStringLiteral("AGC time");
    for (int m = 0; m <= 3; ++m) {
        QString line = FillRight(text("StaticMode", m), 5);
        for (int f = 1; f <= 3; ++f) {
            const QString time = text("PopAGC", 3 * m + f);
            // An "Off" time takes six spaces where other times take "sec   ", so both end with the
            // same six characters.
            line += text("StaticAGC", f) + QStringLiteral(": ") + time
                    + (SameText(time, "Off") ? QStringLiteral("      ") : QStringLiteral("sec   "));
        }
        lines << line;
    }
    lines << QString();
}

void Report::keyer()
{
    // Label and control name pairs, printed in this order after the four memories; the labels are
    // printed exactly as written here.
    static const std::pair<const char *, const char *> kLines[] = {
        {"CW Keyer Count up Trigger: ", "PopInc"},
        {"CW Keyer Numberstyle: ", "PopCWAbv"},
        {"CW Keyer Present Number: ", "EditQSO"},
        {"CW Keyer Repeat Time: ", "PopRepeat"},
        {"CW Keyer Type:", "PopKeyerType"},
        {"CW Dot/Dash Ratio: ", "PopRatio"},
        {"CW Pitch:", "PopPitch"},
        {"Mic's Up/Down key for CW: ", "PopUpDown"},
        {"CW Paddle Polarity: ", "PopPolartity"},
        {"CW Break in Mode: ", "PopBK"},
        {"CW Braek in Delay: ", "PopBKDelay"},
        {"CW/SSB Synchron Tuning: ", "PopSync"},
        {"CW Side Band: ", "PopSide"},
        {"CW Rise Time: ", "PopRise"},
        {"RTTY Mark: ", "PopMark"},
        {"RTTY Shift: ", "PopShift"},
        {"RTTY Decode Unshift on Space: ", "PopUSOS"},
        {"RTTY Decode New Line Code: ", "PopNewLine"},
        {"RTTY Keying Polarity: ", "PopRTTYKey"},
        {"RTTY Twin Peak Filter: ", "PopTwin"},
    };
    lines << QStringLiteral("CW/RTTY");
    // The memories M1 to M4 come from EditCW fields 1 to 4.
    for (int i = 1; i <= 4; ++i)
        lines << QStringLiteral("M") + QString::number(i) + QStringLiteral(": ") + text("EditCW", i);
    for (const auto &[label, control] : kLines)
        lines << QString::fromLatin1(label) + text(control);
    lines << QString();
}

void Report::registers()
{
    lines << QStringLiteral("VFO Band Stacking Register:") << kRegisterHeading;
    // At most 39 rows. Column 0 and ":  " are right-aligned in 9 characters, followed by the Field
    // cells and column 8 unpadded.
    if (const ListBox *vfo = list("ListVFO"))
        for (int r = 0; r < kRegisterRows && r < vfo->ListCount(); ++r)
            lines << FillLeft(vfo->Cell(r, 0) + QStringLiteral(":  "), 9)
                         + fields(*vfo, r, std::begin(kRegisterCells), std::end(kRegisterCells)) + vfo->Cell(r, 8);
    lines << QString();
}

void Report::audio()
{
    static const char *const kWidths[] = {"Wide:", "Middle: ", "Narrow: "};
    static const std::pair<const char *, const char *> kSwitches[] = {
        {"TX Monitor:", "PopTXMonitor"},
        {"Compressor:", "PopCompressor"},
        {"VOX:", "PopVOX"},
        {"CW Limiter:", "PopLimiter"},
    };
    lines << QStringLiteral("Audio");
    // Each width line joins PopupTBW pop-ups 2k and 2k+1, so Wide uses 0 and 1 and Narrow uses 4
    // and 5; pop-up 6 holds the selected width.
    for (int k = 0; k < 3; ++k)
        lines << FillRight(QStringLiteral("TX Band Width ") + QString::fromLatin1(kWidths[k]), kLabelField)
                     + text("PopupTBW", 2 * k) + QStringLiteral(" - ") + text("PopupTBW", 2 * k + 1);
    lines << QStringLiteral("Selected TX Band Width: ") + text("PopupTBW", 6);
    // Six lines, each with caption i padded to 13 characters and then value i.
    for (int i = 0; i <= 5; ++i)
        lines << FillRight(text("StaticAudioSlider", i), 13) + text("StaticAudio", i);
    for (const auto &[label, control] : kSwitches)
        lines << FillRight(QString::fromLatin1(label), 13) + text(control);
    lines << QString();
}

// A set-mode item's caption: the caption control of its number, or the
// report's own text for the call sign and the monitor's two items.
QString Report::setModeCaption(const SetModeItemRow &row) const
{
    if (row.display) {
        if (row.form == DataForm::CallSign)
            return QStringLiteral("My Callsign:");
        // A display item takes the slider caption of its number for a level, and the pop-up
        // caption otherwise.
        return text(row.form == DataForm::Level ? "StaticDisplaySlider" : "StaticDisplayPopUp", row.number);
    }
    if (row.number == 1)
        return QStringLiteral("Monitor:");
    if (row.number == 2)
        return QStringLiteral("Monitor Level:");
    return text("StaticSetUp", row.number);
}

// A level prints the percent caption its slider keeps ("SliderBeep" shows
// in "StaticBeep"); offsets are in MHz, the split offset with its direction.
QString Report::setModeValue(const SetModeItemRow &row) const
{
    const SetModeControl &c = row.valueControl();
    const QString shown = textOf(controls_.find(c.controlName(), c.index));
    switch (row.form) {
    case DataForm::Index:
    case DataForm::CallSign:
        return shown;
    case DataForm::Level:
        // mid(6) drops the control name's first six characters, and the rest is prefixed with
        // "Static".
        return textOf(controls_.find(QStringLiteral("Static") + c.controlName().mid(6), c.index));
    case DataForm::Offset:
        return shown + QStringLiteral("MHz");
    case DataForm::SplitOffset: {
        const SetModeControl *sign = row.signControl();
        const auto *pop = controls_.get<QComboBox>(sign->controlName(), sign->index);
        // Row 0 of the sign pop-up gives "+"; any other row, or a missing pop-up, gives "-".
        return (pop && pop->currentIndex() == 0 ? QStringLiteral("+") : QStringLiteral("-")) + shown
               + QStringLiteral("MHz");
    }
    }
    return shown;
}

void Report::setMode(bool display)
{
    lines << (display ? QStringLiteral("Display Set Mode") : QStringLiteral("Miscellaneous Set Mode"));
    // Items are taken in table order, keeping only those whose display flag matches.
    for (const SetModeItemRow &row : SetModeItemTable())
        if (row.display == display)
            lines << itemLabel(row.number, setModeCaption(row)) + setModeValue(row);
    // The last section ends the file without an empty line.
    if (display)
        lines << QString();
}

} // namespace

// The moment is used only by the header; every other line comes from the controls as they stand
// when this is called.
QStringList SettingsReportLines(const Controls &controls, const QDateTime &moment)
{
    Report r(controls);
    r.header(moment);
    r.sharedChannels();
    r.banks();
    r.filters();
    r.agc();
    r.keyer();
    r.registers();
    r.audio();
    r.setMode(true);
    r.setMode(false);
    return r.lines;
}

} // namespace velk
