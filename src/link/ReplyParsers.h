#pragma once

#include <QByteArray>

namespace velk {

// The tabs' reply parsers, reached by the receive dispatcher's routing.
// ReplyHex is the payload as "1A 05 00 03 01"; ReplyRaw the payload bytes.
// Each tab overrides the parsers it owns; the rest ignore every reply.
class ReplyParsers {
public:
    virtual ~ReplyParsers() = default;

    virtual void GetMemory(const QByteArray &replyHex, const QByteArray &replyRaw) { (void)replyHex, (void)replyRaw; }
    virtual void GetVFO(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetFilterWidth(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetFilterShape(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetAGCTime(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetAGCx(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetCW(const QByteArray &replyHex, const QByteArray &replyRaw) { (void)replyHex, (void)replyRaw; }
    virtual void GetAudio(const QByteArray &replyHex) { (void)replyHex; }
    virtual void GetSetup(const QByteArray &replyHex, const QByteArray &replyRaw) { (void)replyHex, (void)replyRaw; }
};

} // namespace velk
