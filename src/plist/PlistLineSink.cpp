/*
 * Sends each line either to a text, followed by the given end, or to a device as UTF-8 followed by
 * "\n".
 */
#include "plist/PlistLineSink.h"

#include <QIODevice>

namespace velk {

PlistLineSink::PlistLineSink(QIODevice *device) : device_(device) {}

PlistLineSink::PlistLineSink(QString *text, QString lineEnd)
    : text_(text), lineEnd_(std::move(lineEnd))
{
}

void PlistLineSink::line(const QString &text)
{
    if (text_) {
        text_->append(text);
        text_->append(lineEnd_);
        return;
    }
    if (failed_)
        return;
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    // A short or failed write sets failed_, and from then on every device line is dropped.
    if (device_->write(bytes) != bytes.size())
        failed_ = true;
}

} // namespace velk
