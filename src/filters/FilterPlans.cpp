/*
 * Builds the step lists of the four transfers and the CI-V frame for each step, which a runner
 * walks. Each plan asks the current mode (and, for AGC, the speed) with saveContext set. Its last
 * steps restore what was asked, so the radio ends where it started. ProgressMaximum counts the
 * steps that raise the bar. StepFrame turns a step, a control value and the saved context into
 * bytes.
 */
#include "filters/FilterPlans.h"

#include "filters/FilterCodec.h"
#include "link/Codecs.h"
#include "link/SetModeItem.h"

#include <algorithm>

namespace velk {

namespace {

using S = TransferStep;

constexpr int kTransceiveItem = 92;
constexpr int kAgcFilter = 2; // the AGC transfers select every mode with filter 2

const ModeRow &row(const char *caption)
{
    // Only captions found in kModeRows may be passed, because the result is dereferenced
    // unchecked.
    return *std::find_if(kModeRows.begin(), kModeRows.end(),
                         [caption](const ModeRow &r) { return qstrcmp(r.caption, caption) == 0; });
}

// The AGC transfers: per row the mode with filter 2, then per speed its
// selection and the time constant's step.
std::vector<TransferStep> agcPlan(S::Kind selectMode, S::Kind timeStep)
{
    // The context is saved after the speed is asked, so the speed is known when it is taken.
    std::vector<TransferStep> plan = {{S::AskMode}, {.kind = S::AskAgcSpeed, .saveContext = true}};
    for (const ModeRow &r : kModeRows) {
        plan.push_back({.kind = selectMode, .mode = r.modeCode, .column = kAgcFilter});
        for (int speed = 1; speed <= 3; ++speed) {
            plan.push_back({.kind = S::SelectAgcSpeed, .column = speed});
            plan.push_back({.kind = timeStep, .member = r.offset + speed});
        }
    }
    // Example: 2 + 4 × (1 + 3 × 2) + 2 = 32 steps. RestoreAgcSpeed does not count, so the bar's
    // maximum is 31.
    plan.push_back({S::RestoreMode});
    plan.push_back({.kind = S::RestoreAgcSpeed, .progress = S::None});
    return plan;
}

// An index outside 0 to items-1 gives an empty array, which makes the frame not buildable.
// Example: 41 widths accept 0 to 40.
QByteArray value(int index, int items) { return index >= 0 && index < items ? Make1BCD(index) : QByteArray(); }

} // namespace

// Reading visits AM before SSB, and asks the SSB shape once, for filter 3.
// The bar shows 1 already while the mode is asked.
std::vector<TransferStep> FilterReadPlan()
{
    std::vector<TransferStep> plan = {{.kind = S::AskMode, .progress = S::AtStart, .saveContext = true}};
    for (const char *caption : {"CW", "RTTY", "AM", "SSB"}) {
        const ModeRow &r = row(caption);
        for (int filter = 1; filter <= 3; ++filter) {
            plan.push_back({.kind = S::SelectMode, .mode = r.modeCode, .column = filter});
            plan.push_back({S::AskWidth});
            // CW asks its shape after each width; the other rows ask none inside the loop.
            if (r.offset == 0)
                plan.push_back({S::AskShape});
        }
    }
    // This asks the shape once more with SSB filter 3 still selected, as the last step of the loop
    // left it.
    plan.push_back({S::AskShape});
    plan.push_back({S::RestoreMode});
    // Example: 1 + 27 + 2 = 30 steps, all counted by the bar.
    return plan;
}

// Writing goes in the tab's row order; an SSB shape only for a shown box.
std::vector<TransferStep> FilterWritePlan()
{
    // TransceiveOn goes first. AskMode is excluded from the bar, so 33 steps give a maximum of 32.
    std::vector<TransferStep> plan = {{S::TransceiveOn}, {.kind = S::AskMode, .progress = S::None, .saveContext = true}};
    for (const ModeRow &r : kModeRows)
        for (int filter = 1; filter <= 3; ++filter) {
            const int member = r.offset + filter;
            plan.push_back({.kind = S::SetMode, .mode = r.modeCode, .column = filter});
            plan.push_back({.kind = S::SendWidth, .member = member});
            // Members 1 to 3 and 7 to 9 get a shape step; HasShapeBox does not look at visibility.
            if (HasShapeBox(member))
                plan.push_back({.kind = S::SendShape, .member = member});
        }
    plan.push_back({S::RestoreMode});
    return plan;
}

std::vector<TransferStep> AgcReadPlan() { return agcPlan(S::SelectMode, S::AskAgcTime); }
std::vector<TransferStep> AgcWritePlan() { return agcPlan(S::SetModeForAgc, S::SendAgcTime); }

int ProgressMaximum(const std::vector<TransferStep> &plan)
{
    // The bar counts steps marked AtStart as well as AfterWait.
    return static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const TransferStep &s) { return s.progress != S::None; }));
}

CivFrame StepFrame(const TransferStep &step, int v, const SavedContext &saved)
{
    switch (step.kind) {
    case S::TransceiveOn:
        return SetModeFrame(kTransceiveItem).byte(0x01);
    case S::AskMode:
        return CivFrame(0x04);
    case S::AskAgcSpeed:
        return CivFrame(0x16).byte(0x12);
    case S::SelectMode:
        // The mode and filter go out as plain bytes.
        return CivFrame(0x06).byte(step.mode).byte(step.column);
    case S::SetMode:
    case S::SetModeForAgc:
        return CivFrame(0x01).byte(step.mode).byte(step.column);
    case S::SelectAgcSpeed:
        return CivFrame(0x16).byte(0x12).byte(step.column);
    case S::AskWidth:
        return CivFrame(0x1A).byte(0x03);
    case S::AskShape:
        return CivFrame(0x1A).byte(0x07);
    case S::AskAgcTime:
        return CivFrame(0x1A).byte(0x04);
    case S::SendWidth:
        return CivFrame(0x1A).byte(0x03).encoded(value(v, int(WidthItems(step.member).size())));
    case S::SendShape: // sharp 00, soft 01
        // A checked box (1) sends 00; anything else sends 01.
        return CivFrame(0x1A).byte(0x07).byte(v ? 0x00 : 0x01);
    case S::SendAgcTime:
        return CivFrame(0x1A).byte(0x04).encoded(value(v, kAgcItems));
    case S::RestoreMode: // the saved numbers as bytes, not through BCD
        return CivFrame(0x06).byte(saved.mode).byte(saved.filter);
    case S::RestoreAgcSpeed:
        return CivFrame(0x16).byte(0x12).byte(saved.agcSpeed);
    }
    // This is reached only for a kind outside the enum.
    return CivFrame(0x00).encoded(QByteArray());
}

} // namespace velk
