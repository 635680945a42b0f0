// A reply field that is not all decimal digits is no value, on every tab: a
// collision on the CI-V bus leaves such frames, and a setting taken from one
// would go back to the radio with the next write. So is a field a reply cut
// short lacks. Each damaged reply goes
// through the routing and every tab's widget-free decoding, and the link's
// context parsers; none may take it. Its sound twin, the same reply with the
// field whole, must be taken by the decoders its row names and by no
// other, so that each row shows what it claims.
#include "audio/AudioItems.h"
#include "cw/CwCodec.h"
#include "filters/FilterCodec.h"
#include "link/ReceiveDispatcher.h"
#include "link/ReplyParsers.h"
#include "memory/MemoryRecord.h"
#include "registers/RegisterContents.h"
#include "setmode/SetModeData.h"
#include "link/ReplyFields.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <span>

namespace velk {
namespace {

// Hands each routed reply to the tab's decoding and notes who took it.
class DecodingParsers final : public ReplyParsers {
public:
    explicit DecodingParsers(const ReceiveDispatcher &link) : link_(link) {}

    void GetMemory(const QByteArray &hex, const QByteArray &raw) override
    {
        note("memory", MemoryRecord::decode(hex, raw).kind != MemoryRecord::Decoded::Ignored);
    }
    void GetVFO(const QByteArray &hex) override { note("register", RegisterContents::decode(hex).has_value()); }
    void GetFilterWidth(const QByteArray &hex) override { filter("width", DecodeFilterWidth(hex, context())); }
    void GetFilterShape(const QByteArray &hex) override { filter("shape", DecodeFilterShape(hex, context())); }
    void GetAGCTime(const QByteArray &hex) override { filter("AGC time", DecodeAGCTime(hex, context())); }
    void GetAGCx(const QByteArray &hex) override { filter("AGC speed", DecodeAGCx(hex)); }
    void GetCW(const QByteArray &hex, const QByteArray &raw) override
    {
        note("CW", DecodeCwReply(hex, raw).item != nullptr);
    }
    void GetAudio(const QByteArray &hex) override { note("audio", DecodeAudioReply(hex).has_value()); }
    void GetSetup(const QByteArray &hex, const QByteArray &raw) override
    {
        note("setup", DecodeSetupReply(hex, raw).row != nullptr);
    }

    QStringList takers;

private:
    FilterContext context() const { return {link_.modex(), link_.filterx(), link_.AGCx()}; }
    void filter(const char *name, const FilterValue &v) { note(name, v.target != FilterValue::None); }
    void note(const char *name, bool taken)
    {
        if (taken)
            takers << QString::fromLatin1(name);
    }

    const ReceiveDispatcher &link_;
};

// Who takes the payload as it arrives from the radio, in CW with filter 1
// and the fast AGC, so that the filter and AGC replies have a place to go.
QStringList takers(const char *payloadHex)
{
    ReceiveDispatcher link;
    DecodingParsers parsers(link);
    link.setParsers(&parsers);
    link.setModex(3);
    link.setFilterx(1);
    link.setAGCx(1);
    const quint64 modeReports = link.modeReports();
    const int qrgReports = link.qrgReports();
    link.receive(QByteArray::fromHex(QByteArray("FE FE 00 70 ") + payloadHex + " FD"));
    if (link.modeReports() != modeReports)
        parsers.takers << QStringLiteral("mode");
    if (link.qrgReports() != qrgReports)
        parsers.takers << QStringLiteral("frequency");
    return parsers.takers;
}

#define BLOCK "00 00 70 29 00 05 01 11 00 08 85 00 08 85 00 00 23"
#define NAME "4C 4F 43 41 4C 20 20 20 20"

struct Case {
    const char *damaged;
    const char *sound;
    QStringList takers; // the decoders that take the sound reply, and no other
};

const Case kCases[] = {
    // Memory: channel, select byte, frequency, duplex and tone type.
    {"1A 00 01 00 1A FF", "1A 00 01 00 12 FF", {"memory"}},
    {"1A 00 0A 00 12 01 " BLOCK " " BLOCK " " NAME,
     "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 00 01 00 12 0A " BLOCK " " BLOCK " " NAME,
     "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 00 01 00 12 01 00 00 7A 29 00 05 01 11 00 08 85 00 08 85 00 00 23 " BLOCK " " NAME,
     "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 00 01 00 12 01 00 00 70 29 00 05 01 1B 00 08 85 00 08 85 00 00 23 " BLOCK " " NAME,
     "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    // The transmit side of a split channel.
    {"1A 00 01 00 13 11 " BLOCK " 00 00 70 29 00 0F 01 11 00 08 85 00 08 85 00 00 23 " NAME,
     "1A 00 01 00 13 11 " BLOCK " " BLOCK " " NAME, {"memory"}},
    // Register: band and mode.
    {"1A 01 0B 01 00 00 10 14 00 01 01 00 00 08 85 00 08 85 00 00 23",
     "1A 01 05 01 00 00 10 14 00 01 01 00 00 08 85 00 08 85 00 00 23", {"register"}},
    {"1A 01 05 01 00 00 10 14 00 0A 01 00 00 08 85 00 08 85 00 00 23",
     "1A 01 05 01 00 00 10 14 00 01 01 00 00 08 85 00 08 85 00 00 23", {"register"}},
    // Filter width and shape, AGC time constant and speed.
    {"1A 03 3A", "1A 03 30", {"width"}},
    {"1A 07 0A", "1A 07 00", {"shape"}},
    {"1A 04 0B", "1A 04 01", {"AGC time"}},
    {"16 12 0A", "16 12 01", {"AGC speed"}},
    // Mode and filter, frequency.
    {"04 0A 01", "04 03 01", {"mode"}},
    {"01 03 0F", "01 03 01", {"mode"}},
    {"03 00 00 1A 14 00", "03 00 00 10 14 00", {"frequency"}},
    // CW/RTTY: pitch, break-in, synchron, the item number, the QSO number,
    // the keyer memory's number, an item of the second hundred.
    {"1A 05 00 14 00 6A", "1A 05 00 14 00 60", {"CW"}},
    {"16 47 1F", "16 47 01", {"CW"}},
    {"1A 05 00 78 0F", "1A 05 00 78 01", {"CW", "setup"}}, // on both tabs
    {"1A 05 00 9A 01", "1A 05 00 09 01", {"CW"}},
    {"1A 05 00 99 00 1F", "1A 05 00 99 00 12", {"CW"}},
    {"1A 02 1A 51 52 5A", "1A 02 01 51 52 5A", {"CW"}},
    {"1A 05 01 0A 01", "1A 05 01 00 01", {"CW"}},
    // Audio: a pop-up menu and a level.
    {"1A 06 0A", "1A 06 02", {"audio"}},
    {"14 15 00 5A", "14 15 00 51", {"audio"}},
    // Setup: a pop-up menu, a level, an offset, a split offset's sign.
    {"1A 05 00 22 0A", "1A 05 00 22 02", {"setup"}},
    {"1A 05 00 17 01 2A", "1A 05 00 17 01 28", {"setup"}},
    {"1A 05 00 56 00 0A 00", "1A 05 00 56 00 10 00", {"setup"}},
    {"1A 05 00 53 00 10 00 0F", "1A 05 00 53 00 10 00 01", {"setup"}},
};

// No decoder takes a damaged reply; its sound twin goes to the ones named.
void expectOnlySoundTaken(std::span<const Case> cases)
{
    for (const Case &c : cases) {
        EXPECT_EQ(takers(c.damaged), QStringList()) << c.damaged;
        ASSERT_FALSE(c.takers.isEmpty()) << c.sound;
        EXPECT_EQ(takers(c.sound), c.takers) << c.sound;
    }
}

TEST(DamagedReply, NoTabTakesAFieldThatIsNoNumber) { expectOnlySoundTaken(kCases); }

// Replies cut short, their FDh whole: each decoder reads only its whole
// form, and a missing field never reads as 0.
const Case kCut[] = {
    {"1A 00 01 00 12 01", "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 00 01 00 12 01 " BLOCK, "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 00 01 00 12 01 " BLOCK " " BLOCK " 4C 4F 43", "1A 00 01 00 12 01 " BLOCK " " BLOCK " " NAME, {"memory"}},
    {"1A 01 05 01 00 00 10 14 00 01 01 00 00 08 85 00 08 85 00 00",
     "1A 01 05 01 00 00 10 14 00 01 01 00 00 08 85 00 08 85 00 00 23", {"register"}},
    {"04 03", "04 03 01", {"mode"}},
    {"03 00 00 10 14", "03 00 00 10 14 00", {"frequency"}},
    {"1A 05 00 99 00", "1A 05 00 99 00 12", {"CW"}},
    {"14 15 00", "14 15 00 51", {"audio"}},
    {"1A 05 00 17 01", "1A 05 00 17 01 28", {"setup"}},
    {"1A 05 00 56 00 10", "1A 05 00 56 00 10 00", {"setup"}},
    {"1A 05 00 53 00 10 00", "1A 05 00 53 00 10 00 01", {"setup"}},
};

TEST(DamagedReply, NoTabTakesAReplyCutShort) { expectOnlySoundTaken(kCut); }

TEST(DamagedReply, AFieldTheReplyLacksIsNoValue)
{
    const ReplyFields fields("1A 05 00 99 00");
    EXPECT_EQ(fields.value(5), 0);
    EXPECT_EQ(fields.value(6), std::nullopt);
    EXPECT_EQ(fields.value(0), std::nullopt);
    EXPECT_EQ(fields.joinedValue({5, 6}), std::nullopt);
    EXPECT_FALSE(fields.areNumbers(4, 6));
    EXPECT_TRUE(fields.text(6).isEmpty());
}

} // namespace
} // namespace velk
