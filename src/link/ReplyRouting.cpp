/*
 * Picks the reply's row by comparing a prefix of the reply text with each table row in order, then
 * calls the handler that row names. GetQRG and GetMode go to the dispatcher's own context, and
 * every other target goes to the tabs' ReplyParsers. The catch-all last row hands the reply to
 * GetCW and then GetSetup, so a reply no row claims still reaches both.
 */
#include "link/ReplyRouting.h"

#include "link/ReceiveDispatcher.h"
#include "link/ReplyParsers.h"

#include <algorithm>

namespace velk {

namespace {

bool matches(const ReplyRoute &row, std::string_view head)
{
    switch (row.match) {
    case ReplyMatch::Equal:
        return std::any_of(row.texts.begin(), row.texts.end(),
                           [head](std::string_view t) { return !t.empty() && t == head; });
    case ReplyMatch::Range:
        // string_view order is the system's: byte by byte, a proper beginning first.
        return row.texts[0] <= head && head <= row.texts[1];
    case ReplyMatch::Anything:
        return true;
    }
    return false;
}

} // namespace

const ReplyRoute &FindReplyRoute(const QByteArray &replyHex)
{
    const std::string_view hex(replyHex.constData(), static_cast<size_t>(replyHex.size()));
    for (const ReplyRoute &row : ReplyRoutingTable)
        if (matches(row, hex.substr(0, static_cast<size_t>(row.n))))
            return row;
    // Falls back to the last row, which matches anything.
    return ReplyRoutingTable.back();
}

void RouteReply(const QByteArray &replyHex, const QByteArray &replyRaw,
                ReplyParsers &parsers, ReceiveDispatcher &context)
{
    switch (FindReplyRoute(replyHex).target) {
    case ReplyTarget::GetMemory: parsers.GetMemory(replyHex, replyRaw); break;
    case ReplyTarget::GetQRG: context.GetQRG(replyHex); break;
    case ReplyTarget::GetMode: context.GetMode(replyHex); break;
    case ReplyTarget::GetAudio: parsers.GetAudio(replyHex); break;
    case ReplyTarget::GetVFO: parsers.GetVFO(replyHex); break;
    case ReplyTarget::GetCW: parsers.GetCW(replyHex, replyRaw); break;
    case ReplyTarget::GetAGCx: parsers.GetAGCx(replyHex); break;
    case ReplyTarget::GetFilterWidth: parsers.GetFilterWidth(replyHex); break;
    case ReplyTarget::GetAGCTime: parsers.GetAGCTime(replyHex); break;
    case ReplyTarget::GetFilterShape: parsers.GetFilterShape(replyHex); break;
    case ReplyTarget::GetCWThenGetSetup:
        parsers.GetCW(replyHex, replyRaw);
        parsers.GetSetup(replyHex, replyRaw);
        break;
    }
}

} // namespace velk
