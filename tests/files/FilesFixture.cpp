#include "FilesFixture.h"

#include "app/AppShell.h"
#include "platform/ControlFactory.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "support/TabWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QValidator>

namespace velk::test {

namespace {

const char *const kButtons[] = {
    "PushRead1", "PushWrite1", "PushSave1", "PushLoad1", "PushRead2", "PushWrite2", "PushSave2",
    "PushLoad2", "PushRead3",  "PushWrite3", "Pushsave3", "PushLoad3", "PushRead4", "PushWrite4",
    "PushSave4", "PushLoad4", "PushRead5",  "PushWrite5", "PushSave5", "PushLoad5", "PushRead6",
    "PushWrite6", "PushSave6", "PushLoad6", "PushRead7", "PushWrite7", "PushSave7", "PushLoad7",
};

} // namespace

// Each row expands to one key per index from first to last inclusive, with the number appended to
// the prefix. For example, {"Sharp.", "CheckSharp", 1, 3} gives Sharp.1, Sharp.2 and Sharp.3, and
// the second Sharp row adds 7 to 9. A row of -1, -1 is a single key with no number.
const std::vector<DocumentFamily> kDocumentFamilies = {
    {"Filterwidth.", "PopWidth", 1, 12, "integer"},
    {"Sharp.", "CheckSharp", 1, 3, "boolean"},
    {"Sharp.", "CheckSharp", 7, 9, "boolean"},
    {"AGC.", "PopAGC", 1, 12, "integer"},
    {"CWText.", "EditCW", 1, 4, "string"},
    {"CWInc", "PopInc", -1, -1, "integer"},
    {"CWAbv", "PopCWAbv", -1, -1, "integer"},
    {"CWRpt", "PopRepeat", -1, -1, "integer"},
    {"CWNumber", "EditQSO", -1, -1, "string"},
    {"CWKeyer", "PopKeyerType", -1, -1, "integer"},
    {"CWRatio", "PopRatio", -1, -1, "integer"},
    {"CWPitch", "PopPitch", -1, -1, "integer"},
    {"CWUD", "PopUpDown", -1, -1, "integer"},
    {"CWPaddle", "PopPolartity", -1, -1, "integer"},
    {"CWBreak", "PopBK", -1, -1, "integer"},
    {"CWSync", "PopSync", -1, -1, "integer"},
    {"CWSide", "PopSide", -1, -1, "integer"},
    {"CWRise", "PopRise", -1, -1, "integer"},
    {"CWDelay", "PopBKDelay", -1, -1, "integer"},
    {"RYMark", "PopMark", -1, -1, "integer"},
    {"RYShift", "PopShift", -1, -1, "integer"},
    {"RYUSOS", "PopUSOS", -1, -1, "integer"},
    {"RYLine", "PopNewLine", -1, -1, "integer"},
    {"RYKeying", "PopRTTYKey", -1, -1, "integer"},
    {"RYTwin", "PopTwin", -1, -1, "integer"},
    {"ListVFO.-1", "ListVFO", -1, -1, "dict"},
    {"TBW.", "PopupTBW", 0, 6, "integer"},
    {"AudioSlider.", "SliderAudio", 0, 5, "integer"},
    {"AudioTXMon", "PopTXMonitor", -1, -1, "integer"},
    {"AudioCWLimit", "PopLimiter", -1, -1, "integer"},
    {"AudioComp", "PopCompressor", -1, -1, "integer"},
    {"AudioVOX", "PopVOX", -1, -1, "integer"},
    {"DisplaySlider.", "SliderDisplay", 1, 5, "integer"},
    {"DisplayPopups.", "PopDisplay", 6, 20, "integer"},
    {"DisplayPopups.", "PopDisplay", 22, 22, "integer"},
    {"EditMyCall", "EditMyCall", -1, -1, "string"},
    {"S1TXMon", "PopTXMonitor2", -1, -1, "integer"},
    {"S1MonLevel", "SliderTXMon", -1, -1, "integer"},
    {"S1Popups.", "PopSetup1", 0, 11, "integer"},
    {"S1BeepLevel", "SliderBeep", -1, -1, "integer"},
    {"S1Sign", "PopSign", -1, -1, "integer"},
    {"EditSplitOffeset", "EditSplitOffeset", -1, -1, "string"},
    {"S1Dup.", "EditDup", 0, 3, "string"},
    {"S2SpeechLevel", "SliderSpeachlevel", -1, -1, "integer"},
    {"S2Popups.", "PopSetup2", 0, 19, "integer"},
    {"S3Popups.", "PopSetup3", 0, 6, "integer"},
};

// The order is Application, then ListBackUp.0 through ListBackUp.4, then each family's keys in
// table order.
QStringList DocumentKeys()
{
    QStringList keys = {"Application"};
    for (int bank = 0; bank < 5; ++bank)
        keys << QStringLiteral("ListBackUp.%1").arg(bank);
    for (const DocumentFamily &f : kDocumentFamilies)
        for (int n = f.first; n <= f.last; ++n)
            keys << (n < 0 ? QString::fromLatin1(f.key) : QString::fromLatin1(f.key) + QString::number(n));
    return keys;
}

void StandInTab::createControls(ControlFactory &factory)
{
    auto missing = [this](const char *name) { return !win_.control(QString::fromLatin1(name)); };
    if (missing("PopBank"))
        factory.create({.kind = ControlKind::Pop, .name = "PopBank", .parent = "TabMain", .page = 1,
                        .items = {"Bank A", "Bank B", "Bank C", "Bank D", "Bank E"}, .listIndex = 0});
    for (const char *box : {"CheckWriteAll", "CheckWriteAll5"})
        if (missing(box))
            factory.create({.kind = ControlKind::Check, .name = box, .parent = "TabMain", .page = 1});
    for (const char *name : kButtons)
        if (missing(name))
            factory.create({.kind = ControlKind::Push, .name = name, .parent = "TabMain", .page = 1,
                            .text = QString::fromLatin1(name)});
    for (const DocumentFamily &f : kDocumentFamilies)
        for (int n = f.first; n <= f.last; ++n) {
            if (win_.control(QString::fromLatin1(f.control), n))
                continue;
            const QString type = QString::fromLatin1(f.type);
            LayoutRow row{.name = f.control, .index = n, .parent = "TabMain", .page = 1,
                          .items = {"one", "two", "three"}, .listIndex = 0};
            if (type == QLatin1String("boolean"))
                row.kind = ControlKind::Check;
            else if (type == QLatin1String("string"))
                row.kind = ControlKind::Edit;
            else if (type == QLatin1String("dict"))
                row.kind = ControlKind::List;
            else
                row.kind = QByteArray(f.control).startsWith("Slider") ? ControlKind::Slider : ControlKind::Pop;
            if (row.kind == ControlKind::List)
                row.items = {"VFO", "QRG", "Mode", "Filter", "RX Sub", "TX Sub", "DTCS", "Code", "Dup", "Edit"};
            factory.create(row);
            // The 39 rows match the 39 rows varyRegisters fills, three to each of its 13 bands.
            if (row.kind == ControlKind::List)
                for (int r = 0; r < 39; ++r)
                    win_.controls().get<ListBox>(QStringLiteral("ListVFO"))->AddRow(QStringLiteral("band/%1").arg(r));
        }
}

// The bank popup and both boxes are looked up once, here, so createControls must already have made
// them. Each click is logged as name|status text|bank index|both box states. For example, bank 2
// with only CheckWriteAll checked ends in "|2|10".
void StandInTab::bind()
{
    auto *bank = win_.controls().get<QComboBox>(QStringLiteral("PopBank"));
    auto *all = win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll"));
    auto *all5 = win_.controls().get<QCheckBox>(QStringLiteral("CheckWriteAll5"));
    for (const char *name : kButtons) {
        const QString n = QString::fromLatin1(name);
        auto *button = win_.controls().get<QAbstractButton>(n);
        QObject::connect(button, &QAbstractButton::clicked, [=, this] {
            presses_ << QStringLiteral("%1|%2|%3|%4%5")
                            .arg(n, win_.StaticBarText()->text())
                            .arg(bank->currentIndex())
                            .arg(int(all->isChecked()))
                            .arg(int(all5->isChecked()));
            // Only the two bank 1 read and write buttons open the port, and only when it is
            // closed.
            if ((n == QLatin1String("PushRead1") || n == QLatin1String("PushWrite1")) && !win_.link().PortIsOpen())
                win_.link().OpenPort();
        });
    }
}

void FilesFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    SetPreferencesFolder(dir.path());
}

void FilesFixture::TearDown()
{
    // The window goes before the folder is cleared, so whatever it does while being destroyed
    // still uses the temporary folder.
    win.reset();
    SetPreferencesFolder(QString());
}

void FilesFixture::openStandInWindow()
{
    win = std::make_unique<WinMain>();
    win->addTab(std::make_unique<StandInTab>(*win, presses));
    win->addTab(std::make_unique<AllSettings>(*win));
    OpenOnLine(*win, radio);
    // Clearing the events leaves the recorder holding only what the test itself causes.
    ui.events.clear(); // the missing preferences file
}

void FilesFixture::openAppWindow(bool standIns)
{
    win = CreateMainWindow();
    if (standIns)
        win->addTab(std::make_unique<StandInTab>(*win, presses));
    // The window's port is the simulated radio's slave end, so what the window sends reaches the
    // simulation.
    win->TX().setPort(radio.slavePath());
    win->link().setTacks(1);
    ui.events.clear();
}

QStringList FilesFixture::snapshot() const
{
    QStringList lines;
    // Creation order keeps line i of two snapshots of the same window on the same control, which
    // changes() relies on.
    for (const QWidget *w : win->controls().inCreationOrder()) {
        // Without this skip, every command would show as a change.
        if (w == win->StaticBarText())
            continue; // each command leaves its own last step there
        // Each line reads name.index=value. A check box also notes when it is hidden, and a list
        // joins every cell of every row with '|'. Widgets of other kinds are left out.
        QString line = w->objectName() + QLatin1Char('.') + QString::number(Controls::indexOf(w)) + QLatin1Char('=');
        if (auto *pop = qobject_cast<const QComboBox *>(w))
            line += QString::number(pop->currentIndex());
        else if (auto *slider = qobject_cast<const QSlider *>(w))
            line += QString::number(slider->value());
        else if (auto *box = qobject_cast<const QCheckBox *>(w))
            line += QString::number(box->isChecked()) + (box->isHidden() ? " hidden" : "");
        else if (auto *edit = qobject_cast<const QLineEdit *>(w))
            line += edit->text();
        else if (auto *label = qobject_cast<const QLabel *>(w))
            line += label->text();
        else if (auto *list = qobject_cast<const ListBox *>(w))
            for (int r = 0; r < list->ListCount(); ++r)
                for (int c = 0; c < list->ColumnCount(); ++c)
                    line += list->Cell(r, c) + QLatin1Char('|');
        else
            continue;
        lines << line;
    }
    lines << QStringLiteral("CurrentBank=%1").arg(win->CurrentBank);
    return lines;
}

QStringList FilesFixture::changes(const QStringList &before, const QStringList &after)
{
    QStringList out;
    // Lines are paired by position; value() yields an empty string past the end, so a line present
    // in only one snapshot shows as a difference.
    for (int i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i)) {
            // From a little before the first character that differs.
            const QString a = before.value(i), b = after.value(i);
            int at = 0;
            while (at < a.size() && at < b.size() && a[at] == b[at])
                ++at;
            // The excerpt starts up to 40 characters before the first differing character and runs
            // 100 characters from there. For example, a difference at character 130 shows
            // characters 90 to 189 of both lines.
            const int from = std::max(0, at - 40);
            out << a.left(a.indexOf(QLatin1Char('='))) + QStringLiteral(": ...") + a.mid(from, 100)
                       + QStringLiteral("  ->  ...") + b.mid(from, 100);
        }
    return out;
}

namespace {

// A text the field takes from the keyboard, picked by seed.
QString fieldText(const QLineEdit &edit, int seed)
{
    const QStringList candidates = {"1.250", "7.125", "QRL", "DL1ABC", "42", "CQ TEST"};
    // Candidates are tried in turn from index seed modulo 6, wrapping round; seed 8, for example,
    // tries "QRL" first. The first one that fits maxLength and that the validator, if any, accepts
    // as Acceptable is returned. When none passes, the result is empty.
    for (int i = 0; i < candidates.size(); ++i) {
        QString text = candidates[(seed + i) % candidates.size()];
        int pos = 0;
        if (text.size() <= edit.maxLength()
            && (!edit.validator() || edit.validator()->validate(text, pos) == QValidator::Acceptable))
            return text;
    }
    return {};
}

} // namespace

void FilesFixture::varyDocumentControls(int seed)
{
    for (const DocumentFamily &f : kDocumentFamilies)
        for (int n = f.first; n <= f.last; ++n) {
            QWidget *w = win->control(QString::fromLatin1(f.control), n);
            // For single controls n is -1, so the index term drops out and only the seed and the
            // name's hash remain.
            const int pick = seed + 7 * (n + 1) + int(qHash(QByteArray(f.control)) % 13);
            if (auto *pop = qobject_cast<QComboBox *>(w))
                pop->setCurrentIndex(pop->count() > 1 ? 1 + pick % (pop->count() - 1) : 0);
            else if (auto *slider = qobject_cast<QSlider *>(w))
                slider->setValue(slider->minimum() + 1 + pick % (slider->maximum() - slider->minimum()));
            else if (auto *box = qobject_cast<QCheckBox *>(w))
                box->setChecked(true); // one shape for all: the shape couplings keep it
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(fieldText(*edit, pick));
            else if (auto *list = qobject_cast<ListBox *>(w))
                varyRegisters(*list, seed);
        }
}

// Registers the tab can send: a frequency in the row's band, a mode and a
// filter; no change marks.
void FilesFixture::varyRegisters(ListBox &list, int seed)
{
    // The 13 base frequencies match band = r / 3 over the 39 rows.
    static const int kBandKHz[] = {1800, 3500, 7000, 10100, 14000, 18068, 21000, 24890, 28000, 50000, 144000, 430000, 15000};
    static const char *const kModes[] = {"USB", "LSB", "CW", "AM"};
    for (int r = 0; r < list.ListCount() && r < 39; ++r) {
        const int band = r / 3;
        // The row sits 10 kHz times its place within the band above the base, plus the seed, with
        // a three-digit fraction of seed times 5. For example, row 4 with seed 2 is band 1, giving
        // 3500 + 10 + 2 and "3512.010".
        const QString qrg = QStringLiteral("%1.%2").arg(kBandKHz[band] + 10 * (r % 3) + seed).arg(seed * 5 % 1000, 3, 10, QLatin1Char('0'));
        // Bands 10 and 11 get an FM row with a tone and DUP-. Every other band gets a mode and a
        // filter from 1 to 3, chosen by row plus seed, followed by dashes and an empty eighth
        // cell.
        const QString rest = band == 10 || band == 11 ? QStringLiteral("FM|1|Off|88.5|Off|-|DUP-")
                                                      : QString::fromLatin1(kModes[(r + seed) % 4]) + QStringLiteral("|%1|-|-|-|-|").arg(1 + (r + seed) % 3);
        const QStringList cells = (qrg + QLatin1Char('|') + rest).split(QLatin1Char('|'));
        // Column 0, the row's name, is left unchanged.
        for (int c = 1; c <= 8; ++c)
            list.SetCell(r, c, cells.value(c - 1));
    }
}

} // namespace velk::test
