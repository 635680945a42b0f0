#pragma once

#include "MemoryTabFixture.h"
#include "support/ControlScript.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velk::test {

// The memory tab with the control language of ControlScript for the
// editor's controls, so that scenarios read as tables.
class EditorFixture : public MemoryTabFixture {
protected:
    QComboBox *pop(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QPushButton *button(const QString &name) const;

    ControlScript script() const;
    void apply(const QString &steps);
    // The parts of `expected` that do not hold, empty when all do.
    QString mismatches(const QString &expected) const;
    // Selects the row, then forgets what its loading showed or beeped.
    void load(int row);
    // Shows the window and makes it the active one, so focus moves.
    void activate();
};

} // namespace velk::test
