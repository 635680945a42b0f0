#pragma once

#include <QByteArray>

#include <array>
#include <string_view>

namespace velk {

class ReplyParsers;
class ReceiveDispatcher;

enum class ReplyMatch {
    Equal,    // the head equals one of the texts
    Range,    // texts[0] <= head <= texts[1], in text order
    Anything, // the last row: nothing above matched
};

enum class ReplyTarget {
    GetMemory,
    GetQRG,
    GetMode,
    GetAudio,
    GetVFO,
    GetCW,
    GetAGCx,
    GetFilterWidth,
    GetAGCTime,
    GetFilterShape,
    GetCWThenGetSetup,
};

// One row compares the first n characters of the reply text (all of it
// when shorter) with its texts. Unused text slots are empty.
struct ReplyRoute {
    int n;
    ReplyMatch match;
    std::array<std::string_view, 4> texts;
    ReplyTarget target;
};

// Walked in order; the first matching row wins.
inline constexpr std::array<ReplyRoute, 15> ReplyRoutingTable{{
    {5, ReplyMatch::Equal, {"1A 00"}, ReplyTarget::GetMemory},
    {2, ReplyMatch::Equal, {"03"}, ReplyTarget::GetQRG},
    {2, ReplyMatch::Equal, {"04", "06", "01"}, ReplyTarget::GetMode},
    {5, ReplyMatch::Range, {"14 15", "14 17"}, ReplyTarget::GetAudio},
    {5, ReplyMatch::Equal, {"1A 01"}, ReplyTarget::GetVFO},
    {5, ReplyMatch::Equal, {"1A 02"}, ReplyTarget::GetCW},
    {5, ReplyMatch::Equal, {"16 12"}, ReplyTarget::GetAGCx},
    {5, ReplyMatch::Range, {"16 44", "16 46"}, ReplyTarget::GetAudio},
    {5, ReplyMatch::Equal, {"1A 03"}, ReplyTarget::GetFilterWidth},
    {5, ReplyMatch::Equal, {"1A 04"}, ReplyTarget::GetAGCTime},
    {5, ReplyMatch::Equal, {"1A 06"}, ReplyTarget::GetAudio},
    {11, ReplyMatch::Range, {"1A 05 00 03", "1A 05 00 08"}, ReplyTarget::GetAudio},
    {11, ReplyMatch::Equal, {"1A 05 00 15", "1A 05 01 17", "1A 05 00 94", "1A 05 00 16"}, ReplyTarget::GetAudio},
    {5, ReplyMatch::Equal, {"1A 07"}, ReplyTarget::GetFilterShape},
    {0, ReplyMatch::Anything, {}, ReplyTarget::GetCWThenGetSetup},
}};

// The first row of the table that takes this reply text; never null.
const ReplyRoute &FindReplyRoute(const QByteArray &replyHex);

// Hands the reply to the parser(s) of its row; GetMode and GetQRG are the
// dispatcher's own.
void RouteReply(const QByteArray &replyHex, const QByteArray &replyRaw,
                ReplyParsers &parsers, ReceiveDispatcher &context);

} // namespace velk
