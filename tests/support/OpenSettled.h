#pragma once

#include "link/CivLink.h"
#include "support/SimulatedIc7000.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace velk::test {

// Opens the link's port and waits until the radio's echo and answer to the
// opening are read and handled. The opening's own settle time is no promise
// on a loaded machine, and a test that clears its records next must not
// find the opening's answer in them.
inline ::testing::AssertionResult OpenedAndSettled(CivLink &link, SimulatedIc7000 &radio)
{
    if (!link.OpenPort())
        return ::testing::AssertionFailure() << "the port did not open";
    if (!WaitForAnswers(radio))
        return ::testing::AssertionFailure() << "the answers to the opening were not handled within "
                                             << kWaitBoundMs << " ms";
    return ::testing::AssertionSuccess();
}

} // namespace velk::test
