// Reading numbers from cells and formatting them as the lists show them.
#include "link/NumberText.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(NumberValue, ReadsTheLeadingNumberWithPointOrComma)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"145.500", 145.5}, {"145,5", 145.5}, {"7050", 7050}, {"023", 23}, {" 88.5", 88.5}, {"-5.0", -5},
        {"Off", 0},         {"-", 0},         {"", 0},        {"12abc", 12}, {".5", 0.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NumberValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(LeadingDigits, ReadsBcdTextAsDecimal)
{
    EXPECT_EQ(LeadingDigits("0029700000"), 29700000);
    EXPECT_EQ(LeadingDigits("0A"), 0);
    EXPECT_EQ(LeadingDigits(""), 0);
}

TEST(FormatPatterns, ThreeAndOneDecimalsWithoutLeadingZero)
{
    EXPECT_EQ(FormatKHz(29700000), QStringLiteral("29700.000"));
    EXPECT_EQ(FormatKHz(145500), QStringLiteral("145.500"));
    EXPECT_EQ(FormatKHz(5), QStringLiteral(".005"));
    EXPECT_EQ(FormatKHz(0), QStringLiteral(".000"));
    EXPECT_EQ(FormatTone(885), QStringLiteral("88.5"));
    EXPECT_EQ(FormatTone(1000), QStringLiteral("100.0"));
}

} // namespace
} // namespace velk
