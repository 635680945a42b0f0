#pragma once

#include "link/CivFrame.h"

#include <vector>

namespace velk {

// The four transfers of the "Filter Width" and "AGC Time" tabs as lists of
// steps, one frame each, walked by one runner. The width, shape and time
// frames carry no mode: each follows the frame that selects its mode and
// filter or AGC speed.
struct TransferStep {
    enum Kind {
        TransceiveOn,   // 1A 05 00 92 01
        AskMode,        // 04
        AskAgcSpeed,    // 16 12
        SelectMode,     // 06 m f; the echo sets the context
        SetMode,        // 01 m f; the handler sets modex and filterx itself
        SetModeForAgc,  // 01 m 02; the handler sets modex itself
        SelectAgcSpeed, // 16 12 a
        AskWidth,       // 1A 03
        AskShape,       // 1A 07
        AskAgcTime,     // 1A 04
        SendWidth,      // 1A 03 ww from PopWidth(member)
        SendShape,      // 1A 07 ss from CheckSharp(member)
        SendAgcTime,    // 1A 04 tt from PopAGC(member)
        RestoreMode,    // 06 with the saved mode and filter
        RestoreAgcSpeed // 16 12 with the saved AGC speed; no tick wait
    };
    // When the step raises the progress bar by one.
    enum Progress {
        AfterWait, // once its wait is over
        AtStart,   // before its frame goes out, so the bar shows it during the step
        None,
    };
    Kind kind;
    int mode = 0;   // the mode code to select
    int column = 0; // filter or AGC speed to select
    int member = 0; // the control a Send step reads
    Progress progress = AfterWait;
    bool saveContext = false; // the mode, filter and speed to restore are taken after it

    // Read-only steps come back with the value; the others read a control.
    bool readsControl() const { return kind == SendWidth || kind == SendShape || kind == SendAgcTime; }
    bool restores() const { return kind == RestoreMode || kind == RestoreAgcSpeed; }
};

// The context a transfer puts back at its end.
struct SavedContext {
    int mode = 0;
    int filter = 0;
    int agcSpeed = 0;
};

std::vector<TransferStep> FilterReadPlan();
std::vector<TransferStep> FilterWritePlan();
std::vector<TransferStep> AgcReadPlan();
std::vector<TransferStep> AgcWritePlan();

// The progress bar's maximum: the steps that raise it.
int ProgressMaximum(const std::vector<TransferStep> &plan);

// The step's frame. `value` is the control's value for a Send step (item
// index; CheckSharp 1 when checked); an index that names no item of the
// control's list makes the frame not buildable. Restore steps take `saved`.
CivFrame StepFrame(const TransferStep &step, int value, const SavedContext &saved);

} // namespace velk
