/*
 * Hands out the held bytes one line at a time, moving pos_ past each line end so that a CR LF pair
 * counts as one end.
 */
#include "plist/PlistLineReader.h"

namespace velk {

PlistLineReader::PlistLineReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

QString PlistLineReader::readLine()
{
    const qsizetype start = pos_;
    const qsizetype n = bytes_.size();
    qsizetype end = start;
    const char *data = bytes_.constData();
    while (end < n && data[end] != '\n' && data[end] != '\r')
        ++end;
    pos_ = end;
    if (pos_ < n) {
        if (data[pos_] == '\r' && pos_ + 1 < n && data[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
    }
    return QString::fromUtf8(data + start, end - start);
}

} // namespace velk
