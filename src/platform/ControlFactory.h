#pragma once

#include "platform/ControlSpec.h"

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

    QWidget *create(const ControlSpec &spec);
    void create(std::span<const ControlSpec> specs);

private:
    QWidget *holderOf(const ControlSpec &spec, QPoint *origin) const;
    QWidget *make(const ControlSpec &spec, QWidget *holder) const;

    Controls &controls_;
    QWidget *content_;
    QHash<const QWidget *, QRect> windowRects_;
};

// The house background of edit fields.
inline constexpr QRgb kEditBackground = 0xBEC8E7;

} // namespace velk
