#pragma once

#include "platform/CaptionFit.h"
#include "platform/LayoutRow.h"

#include <QHash>
#include <QRect>
#include <span>

class QWidget;

namespace velk {

class Controls;

// Creates controls from layout rows: makes the widget, names and registers
// it, places it at its window coordinates translated into its holder, and
// applies its values. Connects nothing, so no handler runs.
class ControlFactory {
public:
    ControlFactory(Controls &controls, QWidget *content);

    QWidget *create(const LayoutRow &row);
    void create(std::span<const LayoutRow> rows);

private:
    QWidget *holderOf(const LayoutRow &row, QPoint *origin) const;
    QWidget *make(const LayoutRow &row, QWidget *holder) const;

    Controls &controls_;
    QWidget *content_;
    QHash<const QWidget *, QRect> windowRects_;
    CaptionFitter captions_;
};

// The house background of edit fields.
inline constexpr QRgb kEditBackground = 0xBEC8E7;

} // namespace velk
