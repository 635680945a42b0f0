#pragma once

#include <QTabWidget>

namespace velk {

// A tab panel whose pages are plain widgets holding absolutely placed
// controls.
class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget *parent = nullptr);

    // Top-left of the page area in the panel's own coordinates, as the style
    // will lay it out; known before the panel is first shown.
    QPoint pageOrigin() const;

    // Page n (1-based), or nullptr.
    QWidget *page(int n) const;
};

} // namespace velk
