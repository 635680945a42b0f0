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

// plistutil reports some failures with exit status 0, so the result itself
// is checked too.
bool looksConverted(const QByteArray &bytes, PlistConverter::Format format)
{
    if (bytes.isEmpty())
        return false;
    const bool binary = bytes.startsWith("bplist");
    return format == PlistConverter::Format::Binary ? binary : !binary;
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
    if (!file.open(QIODevice::ReadOnly) || !looksConverted(file.read(8), format)) {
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
    if (!looksConverted(bytes, format)) {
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
