// The channel editor under the memory list: its controls, the bindings that
// enable them with the selection and the split box, loading the selected
// row, the focus handlers, "Blank " and "Cancel", and Return and Escape.
#include "memory/MemoryTab.h"
#include "platform/SameText.h"

#include "app/WinMain.h"
#include "memory/EditorLayout.h"
#include "memory/MemoryRecord.h"
#include "link/NumberText.h"
#include "platform/ControlFactory.h"
#include "platform/EditorControls.h"
#include "platform/FieldText.h"
#include "platform/ListBox.h"
#include "platform/PageKeys.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace velk {

namespace {

constexpr int kLastChannelRow = MemoryRecord::kChannelRows - 1; // 98
constexpr int kFirstScanEdgeRow = 99;
constexpr int kLastScanEdgeRow = 104;

// "#.000": three decimals, no thousands separator, no leading zero.
QString kHzPattern(const QString &text)
{
    QString number = text;
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    QString out = QString::number(NumberValue(number), 'f', 3);
    if (out.startsWith(QLatin1String("0.")))
        out.remove(0, 1);
    else if (out.startsWith(QLatin1String("-0.")))
        out.remove(1, 1);
    return out;
}

bool isBlanks(const QString &text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace

MemoryTab::Block MemoryTab::block(int n) const
{
    const QString d = QString::number(n);
    auto pop = [&](const char *stem) { return win_.controls().get<QComboBox>(QLatin1String(stem) + d); };
    return {win_.controls().get<QLineEdit>(QStringLiteral("EditQRG") + d),
            pop("PopMode"), pop("PopFilter"), pop("PopRXSub"), pop("PopTXSub"), pop("PopDTCS"), pop("PopCode"),
            n == 1 ? ctl<QComboBox>("PopDup") : nullptr};
}

void MemoryTab::createEditorControls(ControlFactory &factory)
{
    factory.create(editorLayout());
    // Names travel on the line as printable ASCII, at most nine characters.
    auto *name = ctl<QLineEdit>("EditName");
    name->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,9}")), name));
    for (const char *field : {"EditQRG1", "EditQRG2"})
        MakeKilohertzField(*ctl<QLineEdit>(field));
    ctl<QLineEdit>("EditChannel")->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void MemoryTab::bindEditor()
{
    ListBox *list = ListMem();
    SetupBindings();
    connect(list, &ListBox::Change, this, &MemoryTab::ListMem_Change);

    auto *split = ctl<QCheckBox>("CheckSplit");
    connect(split, &QCheckBox::toggled, this, &MemoryTab::CheckSplit_Action);
    const std::pair<const char *, void (MemoryTab::*)()> rules[] = {
        {"PopMode1", &MemoryTab::PopMode1_Change},   {"PopMode2", &MemoryTab::PopMode2_Change},
        {"PopRXSub1", &MemoryTab::PopRXSub1_Change}, {"PopRXSub2", &MemoryTab::PopRXSub2_Change},
        {"PopTXSub1", &MemoryTab::PopTXSub1_Change}, {"PopTXSub2", &MemoryTab::PopTXSub2_Change},
        {"PopDTCS1", &MemoryTab::PopDTCS1_Change},   {"PopDTCS2", &MemoryTab::PopDTCS2_Change},
    };
    for (const auto &[pop, rule] : rules)
        connect(ctl<QComboBox>(pop), &QComboBox::currentIndexChanged, this, rule);

    connect(ctl<QPushButton>("PushBlank"), &QPushButton::clicked, this, &MemoryTab::PushBlank_Action);
    connect(ctl<QPushButton>("PushCancel"), &QPushButton::clicked, this, &MemoryTab::PushCancel_Action);
    connect(ctl<QPushButton>("PushUse1"), &QPushButton::clicked, this, &MemoryTab::PushUse1_Action);
    for (const char *field : {"EditName", "EditQRG1", "EditQRG2"})
        widget(field)->installEventFilter(this);

    // Use and Cancel answer Return and Escape while the Memories page is
    // shown; a disabled button does nothing.
    BindDefaultAndCancelKeys(win_.TabMain()->page(1), ctl<QPushButton>("PushUse1"), ctl<QPushButton>("PushCancel"));
}

// The value bindings: the label follows the selected row, twelve controls
// follow the selection or the split box. They hold from the start.
void MemoryTab::SetupBindings()
{
    // The label follows its cell too: inserting a channel renumbers the
    // selected row without changing the selection.
    connect(ListMem()->model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from) {
        if (from.column() == MemoryRecord::Ch)
            ctl<QLineEdit>("EditChannel")->setText(ListMem()->Text());
    });
    connect(ctl<QCheckBox>("CheckSplit"), &QCheckBox::toggled, this, &MemoryTab::bindSplit);
    bindSelection(ListMem()->ListIndex() >= 0);
    bindSplit(ctl<QCheckBox>("CheckSplit")->isChecked());
}

void MemoryTab::bindSelection(bool selected)
{
    ctl<QLineEdit>("EditChannel")->setText(ListMem()->Text());
    for (const char *name : {"PopFilter1", "PopMode1", "PopDup", "CheckScan", "EditQRG1", "EditName", "PushBlank",
                             "PushCancel", "PushUse1"})
        widget(name)->setEnabled(selected);
}

void MemoryTab::bindSplit(bool split)
{
    for (const char *name : {"EditQRG2", "PopMode2", "PopFilter2"})
        widget(name)->setEnabled(split);
}

void MemoryTab::ListMem_Change()
{
    ListBox *list = ListMem();
    const int r = list->ListIndex();
    bindSelection(r >= 0);
    // The scan edges and call channels never move and cannot be blanked.
    list->SetEnableDrag(r <= kLastChannelRow);
    ctl<QPushButton>("PushBlank")->setEnabled(r >= 0 && r <= kLastChannelRow);
    if (r < 0)
        return;

    // The order matters: each value set runs its rule, and the later steps
    // set what an earlier rule reset.
    auto cell = [&](int c) { return list->Cell(r, c); };
    const Block b1 = block(1);
    const Block b2 = block(2);
    const QString name = isBlanks(cell(MemoryRecord::Name)) ? QString() : cell(MemoryRecord::Name);
    // A name from a reply or a file goes in only in the form the field
    // accepts. A frequency goes in as it stands: cutting its digits would
    // show another frequency, and storing checks its range.
    SetFieldText(*ctl<QLineEdit>("EditName"), MemoryRecord::isBlank(rowCells(r)) ? QString() : name);
    b1.qrg->setText(cell(2));
    ChooseItem(b1.mode, cell(3));
    const bool fm = SameText(b1.mode->currentText(), "FM");
    for (QWidget *w : {b1.rxSub, b1.txSub, b1.dtcs, b1.code, b1.dup})
        w->setEnabled(fm);
    ChooseItem(b1.filter, cell(4));
    ChooseTone(b1.rxSub, cell(5));
    ChooseTone(b1.txSub, cell(6));
    ChooseItemOrFirst(b1.dtcs, cell(7));
    ChooseItemOrFirst(b1.code, cell(8));
    ChooseItemOrFirst(b1.dup, cell(MemoryRecord::Dup));
    ctl<QCheckBox>("CheckScan")->setChecked(SameText(cell(MemoryRecord::Scan), "On"));

    auto *split = ctl<QCheckBox>("CheckSplit");
    if (SameText(cell(MemoryRecord::Split), "On")) {
        b2.qrg->setText(cell(MemoryRecord::TxQrg));
        split->setChecked(true);
        ChooseItem(b2.mode, cell(13));
        const bool fm2 = SameText(cell(13), "FM");
        for (QWidget *w : {b2.rxSub, b2.txSub, b2.dtcs, b2.code})
            w->setEnabled(fm2);
        loadTransmitSide(r);
    } else {
        split->setChecked(false);
    }

    const bool scanEdge = r >= kFirstScanEdgeRow && r <= kLastScanEdgeRow;
    if (scanEdge) {
        split->setChecked(false);
        b2.qrg->clear();
    }
    split->setEnabled(!scanEdge);
}

// The transmit side's filter, tones, DTCS and code, set after its mode so
// that the mode rule does not undo them; "Use" stores them back unchanged.
void MemoryTab::loadTransmitSide(int row)
{
    const Block b2 = block(2);
    auto cell = [&](int c) { return ListMem()->Cell(row, c); };
    ChooseItem(b2.filter, cell(14));
    ChooseTone(b2.rxSub, cell(15));
    ChooseTone(b2.txSub, cell(16));
    ChooseItemOrFirst(b2.dtcs, cell(17));
    ChooseItemOrFirst(b2.code, cell(18));
}

bool MemoryTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if ((!in && event->type() != QEvent::FocusOut) || !MovesBetweenControls(event))
        return false;
    const struct {
        const char *field;
        void (MemoryTab::*gotFocus)();
        void (MemoryTab::*lostFocus)();
    } handlers[] = {
        {"EditName", &MemoryTab::EditName_GotFocus, nullptr},
        {"EditQRG1", &MemoryTab::EditQRG1_GotFocus, &MemoryTab::EditQRG1_LostFocus},
        {"EditQRG2", &MemoryTab::EditQRG2_GotFocus, &MemoryTab::EditQRG2_LostFocus},
    };
    for (const auto &h : handlers) {
        if (watched != widget(h.field))
            continue;
        if (auto handler = in ? h.gotFocus : h.lostFocus)
            (this->*handler)();
    }
    return false;
}

void MemoryTab::EditName_GotFocus() { SelectAllNowAndAfterClick(ctl<QLineEdit>("EditName")); }
void MemoryTab::EditQRG1_GotFocus() { SelectAllNowAndAfterClick(ctl<QLineEdit>("EditQRG1")); }
void MemoryTab::EditQRG2_GotFocus() { SelectAllNowAndAfterClick(ctl<QLineEdit>("EditQRG2")); }

void MemoryTab::EditQRG1_LostFocus()
{
    auto *qrg = ctl<QLineEdit>("EditQRG1");
    qrg->setText(kHzPattern(qrg->text()));
}

void MemoryTab::EditQRG2_LostFocus()
{
    auto *qrg = ctl<QLineEdit>("EditQRG2");
    qrg->setText(kHzPattern(qrg->text()));
}

void MemoryTab::PushBlank_Action()
{
    ctl<QLineEdit>("EditName")->setText(QStringLiteral("Blank"));
    ctl<QLineEdit>("EditQRG1")->clear();
    ctl<QLineEdit>("EditQRG2")->clear();
    ctl<QCheckBox>("CheckSplit")->setChecked(false);
}

void MemoryTab::PushCancel_Action() { ListMem()->SetListIndex(-1); }

} // namespace velk
