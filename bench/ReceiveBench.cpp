/*
 * Times the receive dispatcher on one stream of sixteen replies, cut into reads of uneven sizes so
 * that frames are split across them. The reads are cut once before timing; each pass then feeds
 * all of them in order to the same dispatcher and reads frequ(). Items are counted as replies and
 * bytes as the stream's length.
 */
#include "link/ReceiveDispatcher.h"
#include "link/ReplyParsers.h"

#include <QList>
#include <benchmark/benchmark.h>

#include <array>

namespace {

// One reply of every routed kind, some with filler bytes or a lost preamble.
constexpr std::array<const char *, 16> Replies{
    "FE FE 00 70 1A 00 01 00 05 00 00 10 14 00 01 01 00 00 00 08 50 00 00 08 85 00 00"
    " 00 00 00 00 43 51 20 20 20 20 20 20 20 FD",
    "FE FE 00 70 03 00 00 10 14 00 FD",
    "FC FC FE FE 00 70 04 03 02 FD",
    "FE 00 70 06 03 01 FD",
    "FE FE 00 70 14 15 01 28 FD",
    "FE FE 00 70 1A 01 05 01 00 00 00 14 00 03 01 00 FD",
    "FE FE 00 70 1A 02 01 43 51 20 43 51 FD",
    "FE FE 00 70 16 12 02 FD",
    "FE FE 00 70 16 45 01 FD",
    "FE FE 00 70 1A 03 10 FD",
    "FE FE 00 70 1A 04 05 FD",
    "FE FE 00 70 1A 06 01 FD",
    "FE FE 00 70 1A 05 00 03 01 FD",
    "FE FE 00 70 1A 05 00 94 00 01 FD",
    "FE FE 00 70 1A 07 01 FD",
    "FE FE 00 70 FB FD",
};

void BM_ReceiveMixedStream(benchmark::State &state)
{
    QByteArray stream;
    for (const char *hex : Replies)
        stream += QByteArray::fromHex(hex);
    // Reads of uneven sizes, so frames are split across them.
    const std::array<qsizetype, 6> readSizes{1, 5, 17, 3, 64, 11};
    QList<QByteArray> reads;
    // Sizes cycle 1, 5, 17, 3, 64, 11, so the first reads cover byte 0, bytes 1 to 5 and bytes 6
    // to 22; mid clips the last read at the stream's end.
    for (qsizetype at = 0, i = 0; at < stream.size(); ++i) {
        const qsizetype size = readSizes[static_cast<size_t>(i) % readSizes.size()];
        reads << stream.mid(at, size);
        at += size;
    }

    velk::ReplyParsers none;
    // The dispatcher holds a pointer to none, which is declared first and so outlives it.
    velk::ReceiveDispatcher dispatcher(&none);
    // One dispatcher serves every pass, so whatever it keeps between reads carries into the next
    // pass.
    for (auto _ : state) {
        for (const QByteArray &read : reads)
            dispatcher.receive(read);
        benchmark::DoNotOptimize(dispatcher.frequ());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Replies.size()));
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_ReceiveMixedStream);

} // namespace
