#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every file of the program sees the same printers, or the linker keeps
// one file's raw-byte printer for all.
#include "support/QtPrint.h"

#include <csignal>
#include <sys/resource.h>

namespace velk::test {

// Lowers the file size limit of this process, which root cannot write past.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A temporary folder with small helpers to lay down and read back files.
class PlistFiles : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir_.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

    // Lines joined with "\n" and a final "\n".
    QString writeLines(const QString &name, const QStringList &lines) const
    {
        return write(name, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QStringList lines(const QString &file)
    {
        QStringList out = QString::fromUtf8(bytes(file)).split(QLatin1Char('\n'));
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

    // The four standard header lines.
    static QStringList header()
    {
        return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
                QStringLiteral("<plist version=\"1.0\">"), QStringLiteral("<dict>")};
    }

    // A whole file: standard header, the body lines, closing lines.
    static QStringList document(const QStringList &body)
    {
        return header() + body + QStringList{QStringLiteral("</dict>"), QStringLiteral("</plist>")};
    }

    QTemporaryDir dir_;
};

} // namespace velk::test
