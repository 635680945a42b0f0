#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace velk {

// Where the writer and the dump put their lines: a device (UTF-8, each line
// followed by "\n") or a text (each line followed by the given end).
class PlistLineSink {
public:
    explicit PlistLineSink(QIODevice *device);
    PlistLineSink(QString *text, QString lineEnd);

    void line(const QString &text);
    // A write to the device failed; later lines are dropped.
    bool failed() const { return failed_; }

private:
    QIODevice *device_ = nullptr;
    QString *text_ = nullptr;
    QString lineEnd_;
    bool failed_ = false;
};

} // namespace velk
