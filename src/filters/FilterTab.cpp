/*
 * Wires the two tabs' controls to their handlers. It looks each control up by name and member in
 * the window's registry, creates both layouts, and connects signals to the shape coupling, the
 * transfer buttons and Reset. A reply goes from a Get method through the dispatcher's context into
 * a decoder, and the result goes to apply. Setting a control there fires its signal, so the
 * coupling handlers run for replies, Reset and Load Default alike. createControls must run before
 * bind, because bind finds controls by name.
 */
#include "filters/FilterTab.h"

#include "app/WinMain.h"
#include "filters/FilterLayout.h"
#include "platform/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace velk {

QComboBox *FilterTab::PopWidth(int i) const { return win_.controls().get<QComboBox>(QStringLiteral("PopWidth"), i); }
QCheckBox *FilterTab::CheckSharp(int i) const { return win_.controls().get<QCheckBox>(QStringLiteral("CheckSharp"), i); }
QComboBox *FilterTab::PopAGC(int i) const { return win_.controls().get<QComboBox>(QStringLiteral("PopAGC"), i); }

void FilterTab::createControls(ControlFactory &factory)
{
    factory.create(filterWidthLayout());
    factory.create(agcTimeLayout());
}

void FilterTab::bind()
{
    for (int i = 1; i <= kMembers; ++i) {
        // The lambda captures i, so each menu reports its own member.
        connect(PopWidth(i), &QComboBox::currentIndexChanged, this, [this, i] { PopWidth_Change(i); });
        // Only members 1 to 3 and 7 to 9 have a box in the layout; bind connects a box only where
        // the lookup yields one.
        if (QCheckBox *box = CheckSharp(i))
            connect(box, &QCheckBox::toggled, this, [this, i] { CheckSharp_Action(i); });
    }
    const std::pair<const char *, void (FilterTab::*)()> buttons[] = {
        {"PushRead2", &FilterTab::PushRead2_Action},       {"PushWrite2", &FilterTab::PushWrite2_Action},
        {"PushSave2", &FilterTab::PushSave2_Action},       {"PushLoad2", &FilterTab::PushLoad2_Action},
        {"PushDefault2", &FilterTab::PushDefault2_Action}, {"PushRead3", &FilterTab::PushRead3_Action},
        {"PushWrite3", &FilterTab::PushWrite3_Action},     {"Pushsave3", &FilterTab::Pushsave3_Action},
        {"PushLoad3", &FilterTab::PushLoad3_Action},       {"PushDefault3", &FilterTab::PushDefault3_Action},
    };
    for (const auto &[name, handler] : buttons)
        connect(win_.controls().get<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
}

// ---- the shape coupling: CW filters of one width class share a shape; the
// shown SSB boxes share theirs, and an SSB box shows with a wide width only.

void FilterTab::CheckFilterConfig(int i, int direction)
{
    // Example: CW widths at 16 (wide), 9 and 4 (narrow). With i = 2, only filter 3 shares its
    // class.
    const bool narrow = IsNarrowWidth(PopWidth(i)->currentIndex());
    for (int k = 1; k <= 3; ++k) {
        if (k == i || IsNarrowWidth(PopWidth(k)->currentIndex()) != narrow)
            continue;
        // Read anew for each k: a nested handler may have changed them.
        if (CheckSharp(k)->isChecked() == CheckSharp(i)->isChecked())
            continue;
        // Direction 1 (box toggled) pushes i's shape onto the others. Direction 0 (width moved)
        // makes i take the shape of the class it joined.
        if (direction == 1)
            CheckSharp(k)->setChecked(CheckSharp(i)->isChecked());
        else
            CheckSharp(i)->setChecked(CheckSharp(k)->isChecked());
    }
}

void FilterTab::PopWidth_Change(int i)
{
    if (i >= 1 && i <= 3) {
        // A CW width change can move the filter into another class, so its box adopts that class's
        // shape.
        CheckFilterConfig(i, 0);
    } else if (i >= 7 && i <= 9) {
        if (IsNarrowWidth(PopWidth(i)->currentIndex())) {
            // Hiding keeps the box's check state.
            CheckSharp(i)->setHidden(true);
            return;
        }
        // The box takes its shape while still hidden, then shows.
        for (int k = 7; k <= 9; ++k)
            if (k != i && !CheckSharp(k)->isHidden())
                CheckSharp(i)->setChecked(CheckSharp(k)->isChecked());
        // The box shows only after its state is set.
        CheckSharp(i)->setHidden(false);
    }
}

void FilterTab::CheckSharp_Action(int i)
{
    if (i >= 1 && i <= 3) {
        CheckFilterConfig(i, 1);
    } else if (i >= 7 && i <= 9) {
        // Qt emits toggled only on a change, so boxes already equal stop the chain of nested
        // CheckSharp_Action calls.
        for (int k = 7; k <= 9; ++k)
            if (k != i && !CheckSharp(k)->isHidden())
                CheckSharp(k)->setChecked(CheckSharp(i)->isChecked());
    }
}

// ---- items: one table walked by Reset, Save and Load Default.

int FilterTab::itemValue(const FilterItem &item) const
{
    switch (item.kind) {
    case FilterItem::Width:
        return PopWidth(item.member)->currentIndex();
    case FilterItem::Shape:
        return CheckSharp(item.member)->isChecked() ? 1 : 0;
    case FilterItem::AgcTime:
        return PopAGC(item.member)->currentIndex();
    }
    // This is reached only for a kind outside the enum.
    return -1;
}

void FilterTab::setItemValue(const FilterItem &item, int value)
{
    QComboBox *pop = nullptr;
    switch (item.kind) {
    case FilterItem::Width:
        pop = PopWidth(item.member);
        break;
    case FilterItem::Shape:
        CheckSharp(item.member)->setChecked(value != 0);
        return;
    case FilterItem::AgcTime:
        pop = PopAGC(item.member);
        break;
    }
    // A value outside the menu's items is ignored and the menu keeps its index.
    if (value >= 0 && value < pop->count())
        pop->setCurrentIndex(value);
}

void FilterTab::reset(std::span<const FilterItem> items)
{
    // Each set runs its coupling handler before the next item, in table order.
    for (const FilterItem &item : items)
        setItemValue(item, item.resetValue);
}

void FilterTab::PushDefault2_Action() { reset(FilterWidthItems()); }
void FilterTab::PushDefault3_Action() { reset(AgcTimeItems()); }

// ---- the parsers: the value goes to the control the context selects.

FilterContext FilterTab::context() const
{
    const ReceiveDispatcher &d = win_.link().dispatcher();
    // The dispatcher holds the mode, filter and AGC speed that earlier replies set.
    return {d.modex(), d.filterx(), d.AGCx()};
}

void FilterTab::apply(const FilterValue &v)
{
    switch (v.target) {
    case FilterValue::None:
        return;
    case FilterValue::PopWidth:
        // The decoder has already checked the index against the member's items.
        PopWidth(v.member)->setCurrentIndex(v.value);
        return;
    case FilterValue::CheckSharp:
        CheckSharp(v.member)->setChecked(v.value != 0);
        return;
    case FilterValue::PopAGC:
        PopAGC(v.member)->setCurrentIndex(v.value);
        return;
    case FilterValue::AGCx:
        // AGCx is stored in the dispatcher, not in a control, and later AGC time replies read it
        // through context().
        win_.link().dispatcher().setAGCx(v.value);
        return;
    }
}

// The context is read once per reply, before decoding.
void FilterTab::GetFilterWidth(const QByteArray &replyHex) { apply(DecodeFilterWidth(replyHex, context())); }
void FilterTab::GetFilterShape(const QByteArray &replyHex) { apply(DecodeFilterShape(replyHex, context())); }
void FilterTab::GetAGCTime(const QByteArray &replyHex) { apply(DecodeAGCTime(replyHex, context())); }
void FilterTab::GetAGCx(const QByteArray &replyHex) { apply(DecodeAGCx(replyHex)); }

} // namespace velk
