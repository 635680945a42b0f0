#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velk::test {

// A small language for editor controls, so that scenarios read as tables:
//   steps:    "PopMode1=FM CheckSplit=on EditQRG1=7050 select=5"
//   expected: "PopMode1=FM +PopRXSub1 -PopDup EditName="
// A pop-up is set and read by its item text (empty: no item), a check box
// as on or off, an edit field by its text ("_" stands for a blank, which
// separates the steps); "+Name" and "-Name" say the control is enabled or
// disabled; "select=r" selects row r of the editor's list.
struct ControlScript {
    std::function<QWidget *(const QString &name)> control;
    std::function<void(int row)> select;

    void apply(const QString &steps) const;
    // The parts of `expected` that do not hold, empty when all do.
    QString mismatches(const QString &expected) const;
};

} // namespace velk::test
