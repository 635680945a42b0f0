#pragma once

#include "MemoryTabFixture.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velk::test {

// The memory tab with a small language for the editor's controls, so that
// scenarios read as tables:
//   steps:    "PopMode1=FM CheckSplit=on EditQRG1=7050 select=5"
//   expected: "PopMode1=FM +PopRXSub1 -PopDup EditName="
// A pop-up is set and read by its item text (empty: no item), a check box
// as on or off, an edit field by its text ("_" stands for a blank, which
// separates the steps); "+Name" and "-Name" say the
// control is enabled or disabled; "select=r" selects row r of the list.
class EditorFixture : public MemoryTabFixture {
protected:
    QComboBox *pop(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QPushButton *button(const QString &name) const;

    void apply(const QString &steps);
    // The parts of `expected` that do not hold, empty when all do.
    QString mismatches(const QString &expected) const;
    // Selects the row, then forgets what its loading showed or beeped.
    void load(int row);
    // Shows the window and makes it the active one, so focus moves.
    void activate();
};

} // namespace velk::test
