/*
 * Builds the VFO Register tab's controls from registerLayout, gives the register list its column
 * widths, alignments, colours and fixed row order, wires the buttons to their handlers, and copies
 * decoded register replies into the list. Controls are looked up by name through the window each
 * time, so they exist only after createControls has run factory.create.
 */
#include "registers/RegisterTab.h"

#include "app/WinMain.h"
#include "platform/ControlFactory.h"
#include "platform/ListBox.h"
#include "registers/RegisterContents.h"
#include "registers/RegisterLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velk {

namespace {
using R = RegisterContents;
} // namespace

// Controls are found by name on every call, never cached; ctl's qobject_cast gives null when the
// name is unknown or the control has another type.
QWidget *RegisterTab::widget(const char *name) const { return win_.control(QString::fromLatin1(name)); }

ListBox *RegisterTab::ListVFO() const { return ctl<ListBox>("ListVFO"); }
QCheckBox *RegisterTab::CheckWriteAll5() const { return ctl<QCheckBox>("CheckWriteAll5"); }
QLineEdit *RegisterTab::EditQRG5() const { return ctl<QLineEdit>("EditQRG5"); }
QComboBox *RegisterTab::pop(const char *name) const { return ctl<QComboBox>(name); }

void RegisterTab::createControls(ControlFactory &factory)
{
    factory.create(registerLayout());
    ListBox *list = ListVFO();
    QList<int> widths;
    // The Edit column's width 0 is skipped, so nine widths reach the list and its last column
    // takes what remains.
    for (const RegisterColumn &column : kRegisterColumns)
        if (column.width > 0)
            widths << column.width;
    list->SetColumnWidths(widths);
    // Single selection and no dragging keep each row in its place, since a row's place is its band
    // and register.
    list->SetMultipleSelection(false);
    list->SetEnableDragReorder(false);
    list->SetEnableDrag(false);
    // The list's initial contents: one label a row.
    for (int r = 0; r < R::kRows; ++r)
        list->AddRow(R::label(r));
}

void RegisterTab::bind()
{
    ListBox *list = ListVFO();
    list->SetHeaderPressedHandler([this](int column) { return ListVFO_HeaderPressed(column); });
    list->SetCellBackgroundPaintHandler(
        [this](QColor &colour, int row, int column) { return ListVFO_CellBackgroundPaint(colour, row, column); });
    // Button names paired with member handlers; the loop connects each button's clicked signal to
    // its handler on this tab.
    const std::pair<const char *, void (RegisterTab::*)()> buttons[] = {
        {"PushRead5", &RegisterTab::PushRead5_Action},   {"PushWrite5", &RegisterTab::PushWrite5_Action},
        {"PushLoad5", &RegisterTab::PushLoad5_Action},   {"PushSave5", &RegisterTab::PushSave5_Action},
        {"PushDefault5", &RegisterTab::PushDefault5_Action}, {"PushUse5", &RegisterTab::PushUse5_Action},
    };
    for (const auto &[button, handler] : buttons)
        connect(ctl<QPushButton>(button), &QPushButton::clicked, this, handler);
    bindEditor();
}

void RegisterTab::open() { ListVFO_Open(); }

void RegisterTab::ListVFO_Open()
{
    ListBox *list = ListVFO();
    for (int c = 0; c < int(kRegisterColumns.size()); ++c) {
        list->SetColumnAlignment(c, kRegisterColumns[c].alignment);
        list->SetColumnAlignmentOffset(c, kRegisterColumns[c].offset);
    }
}

bool RegisterTab::ListVFO_HeaderPressed(int column)
{
    (void)column;
    return true; // never sort: a row's place is its band and register
}

bool RegisterTab::ListVFO_CellBackgroundPaint(QColor &colour, int row, int column)
{
    (void)column;
    // The colour depends only on row % R::kRegisters, so it repeats every R::kRegisters rows down
    // the list.
    static const QColor kRegisterColours[R::kRegisters] = {QColor(0xF5DCDC), QColor(0xDCDCFF), QColor(0xDCF5DC)};
    colour = kRegisterColours[row % R::kRegisters];
    return false;
}

void RegisterTab::GetVFO(const QByteArray &replyHex)
{
    const std::optional<R::Decoded> reply = R::decode(replyHex);
    // A reply that decode refuses leaves the list as it is.
    if (!reply)
        return;
    // Only the Qrg to Dup cells change; the label and the Edit mark stay.
    for (int c = R::Qrg; c <= R::Dup; ++c)
        ListVFO()->SetCell(reply->row, c, reply->cells.at(c));
}

QStringList RegisterTab::rowCells(int row) const
{
    QStringList cells;
    for (int c = 0; c < R::kColumns; ++c)
        cells << ListVFO()->Cell(row, c);
    return cells;
}

} // namespace velk
