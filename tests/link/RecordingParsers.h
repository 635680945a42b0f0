/*
 * Stands in for ReplyParsers in tests, with one private helper doing all the recording, so every
 * parser leaves the same trace shape. Tests compare calls against expected lists and use onCall to
 * feed data into a dispatcher from inside a parser call.
 */
#pragma once

#include "link/ReplyParsers.h"

#include <QStringList>

#include <functional>

namespace velk::test {

// Records each parser call as "GetCW 1A 02 01" and keeps the raw bytes of
// the parsers that take them. onCall runs after a call is recorded.
class RecordingParsers final : public ReplyParsers {
public:
    void GetMemory(const QByteArray &hex, const QByteArray &raw) override { record("GetMemory", hex, &raw); }
    void GetVFO(const QByteArray &hex) override { record("GetVFO", hex); }
    void GetFilterWidth(const QByteArray &hex) override { record("GetFilterWidth", hex); }
    void GetFilterShape(const QByteArray &hex) override { record("GetFilterShape", hex); }
    void GetAGCTime(const QByteArray &hex) override { record("GetAGCTime", hex); }
    void GetAGCx(const QByteArray &hex) override { record("GetAGCx", hex); }
    void GetCW(const QByteArray &hex, const QByteArray &raw) override { record("GetCW", hex, &raw); }
    void GetAudio(const QByteArray &hex) override { record("GetAudio", hex); }
    void GetSetup(const QByteArray &hex, const QByteArray &raw) override { record("GetSetup", hex, &raw); }

    QStringList calls;
    QList<QByteArray> raws;
    std::function<void()> onCall;

private:
    void record(const char *name, const QByteArray &hex, const QByteArray *raw = nullptr)
    {
        // Empty hex is recorded as the bare name, with no trailing space.
        calls << (hex.isEmpty() ? QString::fromLatin1(name)
                                : QString::fromLatin1(name) + ' ' + QString::fromLatin1(hex));
        if (raw)
            raws << *raw;
        if (onCall)
            onCall();
    }
};

} // namespace velk::test
