#include "platform/PlistConverter.h"

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velk {

namespace {

struct Choice {
    QString program;
    PlistConverter::Tool tool = PlistConverter::Tool::Plutil;
};

Choice &chosen()
{
    static Choice choice;
    return choice;
}

// A converter that hangs must not hang the program for good.
constexpr int kTimeoutMs = 60000;

quint64 bigEndian(const char *bytes, int size)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

// A binary property list ends in a trailer that places its offset table:
// in a whole file the table ends where the trailer begins, and every offset
// points between the header and the table. A file cut short ends in what
// happened to be there.
bool isWholeBinary(const QByteArray &bytes)
{
    constexpr qsizetype kHeader = 8;
    constexpr qsizetype kTrailer = 32;
    if (!bytes.startsWith("bplist") || bytes.size() < kHeader + kTrailer)
        return false;
    const char *trailer = bytes.constData() + bytes.size() - kTrailer;
    const int offsetSize = quint8(trailer[6]);
    const int refSize = quint8(trailer[7]);
    const quint64 objects = bigEndian(trailer + 8, 8);
    const quint64 top = bigEndian(trailer + 16, 8);
    const quint64 table = bigEndian(trailer + 24, 8);
    const quint64 tableEnd = quint64(bytes.size() - kTrailer);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || objects == 0 || top >= objects
        || table < quint64(kHeader) || table > tableEnd || (tableEnd - table) / quint64(offsetSize) != objects
        || (tableEnd - table) % quint64(offsetSize) != 0)
        return false;
    for (quint64 i = 0; i < objects; ++i) {
        const quint64 offset = bigEndian(bytes.constData() + table + i * quint64(offsetSize), offsetSize);
        if (offset < quint64(kHeader) || offset >= table)
            return false;
    }
    return true;
}

// plistutil reports some failures with exit status 0, and says nothing
// when its output was cut short (a full disk, a file-size limit), so the
// result itself must be a whole property list of the wanted form.
bool isWholeOutput(const QByteArray &bytes, PlistConverter::Format format)
{
    if (format == PlistConverter::Format::Binary)
        return isWholeBinary(bytes);
    return !bytes.startsWith("bplist") && bytes.trimmed().endsWith("</plist>");
}

} // namespace

void PlistConverter::UseProgram(const QString &program, Tool tool) { chosen() = Choice{program, tool}; }

bool PlistConverter::Convert(const QString &path, Format format, QString *why)
{
    if (!chosen().program.isEmpty()) {
        return chosen().tool == Tool::Plutil ? runPlutil(chosen().program, path, format, why)
                                             : runPlistutil(chosen().program, path, format, why);
    }
    const QString plutil = QStandardPaths::findExecutable(QStringLiteral("plutil"));
    if (!plutil.isEmpty())
        return runPlutil(plutil, path, format, why);
    const QString plistutil = QStandardPaths::findExecutable(QStringLiteral("plistutil"));
    if (!plistutil.isEmpty())
        return runPlistutil(plistutil, path, format, why);
    *why = QStringLiteral("No property-list converter (plutil or plistutil) found");
    return false;
}

bool PlistConverter::run(const QString &program, const QStringList &args, QString *why)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(kTimeoutMs)) {
        *why = program + QLatin1String(": ") + process.errorString();
        return false;
    }
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        *why = program + QLatin1String(" did not finish");
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QLatin1String(" failed (exit status ") + QString::number(process.exitCode())
            + QLatin1String(")") + (output.isEmpty() ? QString() : QLatin1String(": ") + output);
        return false;
    }
    if (!output.isEmpty())
        *why = output;
    return true;
}

bool PlistConverter::runPlutil(const QString &program, const QString &path, Format format, QString *why)
{
    const QString target = format == Format::Xml ? QStringLiteral("xml1") : QStringLiteral("binary1");
    if (!run(program, {QStringLiteral("-convert"), target, path}, why))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !isWholeOutput(file.readAll(), format)) {
        *why = program + QLatin1String(" did not convert ") + path;
        return false;
    }
    return true;
}

// plistutil writes into a file of its own beside the original, which then
// replaces the original in one step.
bool PlistConverter::runPlistutil(const QString &program, const QString &path, Format format, QString *why)
{
    QTemporaryFile out(QFileInfo(path).absolutePath() + QLatin1String("/.plistconv-XXXXXX"));
    if (!out.open()) {
        *why = QLatin1String("Could not make a file beside ") + path;
        return false;
    }
    out.close();
    const QString target = format == Format::Xml ? QStringLiteral("xml") : QStringLiteral("bin");
    QString said;
    if (!run(program,
             {QStringLiteral("-i"), path, QStringLiteral("-o"), out.fileName(), QStringLiteral("-f"), target},
             &said)) {
        *why = said;
        return false;
    }
    QFile converted(out.fileName());
    QByteArray bytes;
    if (converted.open(QIODevice::ReadOnly))
        bytes = converted.readAll();
    if (!isWholeOutput(bytes, format)) {
        *why = program + QLatin1String(" did not convert ") + path
            + (said.isEmpty() ? QString() : QLatin1String(": ") + said);
        return false;
    }
    if (!SaveWhole(path, bytes)) {
        *why = QLatin1String("Could not replace ") + path;
        return false;
    }
    return true;
}

} // namespace velk
