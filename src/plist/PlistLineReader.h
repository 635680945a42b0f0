#pragma once

#include <QByteArray>
#include <QString>

namespace velk {

// Line-oriented reading of a file's bytes: LF, CR and CR LF all end a line;
// each line is decoded as UTF-8 without its line end.
class PlistLineReader {
public:
    explicit PlistLineReader(QByteArray bytes);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    QString readLine();
    // The first bytes of the input, as they stand.
    QByteArray peek(qsizetype n) const { return bytes_.left(n); }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

} // namespace velk
