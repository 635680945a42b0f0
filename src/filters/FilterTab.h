#pragma once

#include "app/Tab.h"
#include "filters/FilterCodec.h"
#include "filters/FilterPlans.h"

#include <span>
#include <vector>

class QCheckBox;
class QComboBox;

namespace velk {

class plistDict;

// The "Filter Width" tab (widths and shapes of three filters in CW, RTTY,
// SSB and AM) and the "AGC Time" tab (time constants per mode and AGC
// speed): their controls, the shape coupling, the four reply parsers, the
// transfers, Reset and the defaults in the preferences file.
class FilterTab : public Tab {
    Q_OBJECT
public:
    explicit FilterTab(WinMain &win) : Tab(win) {}

    void createControls(ControlFactory &factory) override;
    void bind() override;

    // Members by index: PopWidth and PopAGC 1 to 12, CheckSharp 1 to 3 and
    // 7 to 9; nullptr for any other index.
    QComboBox *PopWidth(int i) const;
    QCheckBox *CheckSharp(int i) const;
    QComboBox *PopAGC(int i) const;

    // The shape coupling.
    void PopWidth_Change(int i);
    void CheckSharp_Action(int i);
    void CheckFilterConfig(int i, int direction);

    // "Filter Width" buttons.
    void PushRead2_Action();
    void PushWrite2_Action();
    void PushSave2_Action();
    void PushLoad2_Action();
    void PushDefault2_Action();
    // "AGC Time" buttons.
    void PushRead3_Action();
    void PushWrite3_Action();
    void Pushsave3_Action();
    void PushLoad3_Action();
    void PushDefault3_Action();

    // ReplyParsers
    void GetFilterWidth(const QByteArray &replyHex) override;
    void GetFilterShape(const QByteArray &replyHex) override;
    void GetAGCTime(const QByteArray &replyHex) override;
    void GetAGCx(const QByteArray &replyHex) override;

private:
    FilterContext context() const;
    void apply(const FilterValue &value);

    // An item's control value (item index; a box 1 when checked), and
    // setting it; a value outside the control's list leaves it as it was.
    int itemValue(const FilterItem &item) const;
    void setItemValue(const FilterItem &item, int value);
    QString itemCaption(const TransferStep &step) const;

    void runTransfer(const std::vector<TransferStep> &plan);
    void reset(std::span<const FilterItem> items);
    void saveDefaults(std::span<const FilterItem> items);
    void loadDefaults(std::span<const FilterItem> items);
};

} // namespace velk
