#include "platform/ListBox.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(ListBox, Builds)
{
    ListBox list("ListMem");
    EXPECT_EQ(list.ListIndex(), -1);
}

} // namespace
} // namespace velk
