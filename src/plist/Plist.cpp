/*
 * Reads a property-list file into a plistDict tree and writes it back. Load keeps the header lines
 * up to the first <dict> line and hands the line reader to the root node. A binary file is first
 * copied beside itself and converted to XML: the copy becomes savePath_, while org_ keeps the
 * binary file. Save writes the headers, the tree and the closing tags to savePath_ through
 * QSaveFile, then converts a binary copy back and replaces org_ with it. Failures land in error_
 * and errorMessage_, which nodes also set through reportFromNode.
 */
#include "plist/Plist.h"

#include "platform/Ui.h"
#include "platform/PlistConverter.h"
#include "platform/SameText.h"
#include "platform/WholeFile.h"
#include "plist/PlistLineReader.h"
#include "plist/PlistLineSink.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velk {

namespace {

const QString kNotAPlist = QStringLiteral("Not a plist file");
const QString kCannotSave = QStringLiteral("Could not open file for saving");

bool isDictLine(const QString &line) { return SameText(line, "<dict>"); }

} // namespace

plist::plist(const QString &file) : plist(file, file) {}

plist::plist(const QString &savePath, const QString &org) { Load(savePath, org); }

plist::~plist() = default;

QStringList plist::StandardHeaders()
{
    return {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
    };
}

void plist::reportFromNode(bool failed, const QString &message)
{
    // Nodes call this with failed false before each operation, so a later success clears an
    // earlier failure.
    error_ = failed;
    errorMessage_ = message;
    if (failed && debug_)
        Ui::get().msgBox(message);
}

// The file cannot be taken as a property list: the document stays empty,
// its root reports to nobody, and it is never saved over the file.
void plist::refuse(const QString &message)
{
    error_ = true;
    errorMessage_ = message;
    unreadable_ = true;
    root_ = std::make_unique<plistDict>();
    // A null document pointer means the root's later SetError calls cannot overwrite the refusal
    // message.
    root_->Load(nullptr, QStringLiteral("root"), false, nullptr, nullptr, false);
}

void plist::Load(const QString &savePath, const QString &org)
{
    root_ = std::make_unique<plistDict>();
    savePath_ = savePath;
    // When savePath is missing, org is read and the next Save creates savePath.
    const QString file = QFileInfo::exists(savePath) ? savePath : org;
    // A missing file is not refused. The root is tied to this document and given standard headers,
    // so Save can create the file; unreadable_ stays false.
    if (!QFileInfo::exists(file)) {
        error_ = true;
        errorMessage_ = QFileInfo(org).absoluteFilePath() + QLatin1String(" does not exist");
        headers_ = StandardHeaders();
        root_->Load(nullptr, QStringLiteral("root"), false, nullptr, this, false);
        return;
    }
    QFile in(file);
    if (QFileInfo(file).isDir() || !in.open(QIODevice::ReadOnly)) {
        refuse(QLatin1String("Could not open ") + QFileInfo(file).absoluteFilePath() + QLatin1String(" for reading"));
        return;
    }
    QByteArray bytes = in.readAll();
    in.close();
    // On success, bytes holds the XML copy and parsing goes on exactly as for an XML file.
    if (bytes.left(6).compare("bplist", Qt::CaseInsensitive) == 0 && !readBinaryCopy(file, &bytes))
        return;

    PlistLineReader reader(bytes);
    // Header lines are kept as read, up to and including the first <dict> line, and writeXml
    // writes them back unchanged.
    while (!reader.atEnd()) {
        headers_.append(reader.readLine());
        if (isDictLine(headers_.last()))
            break;
    }
    if (headers_.isEmpty() || !isDictLine(headers_.last())) {
        refuse(kNotAPlist);
        return;
    }
    // With readIt true, the root reads its entries from the same stream, starting after the
    // header.
    if (!root_->Load(&reader, QStringLiteral("root"), false, nullptr, this, true))
        refuse(kNotAPlist);
}

// A binary file is read through an XML copy beside it, named after it with
// " temp"; the copy is remade on every reading.
bool plist::readBinaryCopy(const QString &file, QByteArray *bytes)
{
    isBinary_ = true;
    // For example, "Prefs.plist" gives "Prefs.plist temp".
    const QString copy = file + QLatin1String(" temp");
    // QFile::copy does not overwrite, so a leftover copy must go first.
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        refuse(QLatin1String("Could not replace ") + copy);
        return false;
    }
    if (!QFile::copy(file, copy)) {
        refuse(QLatin1String("Could not copy ") + file + QLatin1String(" to ") + copy);
        return false;
    }
    QString why;
    if (!PlistConverter::Convert(copy, PlistConverter::Format::Xml, &why)) {
        refuse(QLatin1String("Could not convert ") + file + QLatin1String(": ") + why);
        return false;
    }
    // These are redirected only after the conversion succeeded; every earlier failure refuses the
    // document, so nothing is saved.
    org_ = file;
    savePath_ = copy;
    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly)) {
        refuse(QLatin1String("Could not open ") + copy + QLatin1String(" for reading"));
        return false;
    }
    *bytes = in.readAll();
    return true;
}

bool plist::writeXml()
{
    // For a binary document this is the XML copy, not the file that was read.
    QSaveFile out(savePath_);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    PlistLineSink sink(&out);
    for (const QString &line : std::as_const(headers_))
        sink.line(line);
    // Level 1 places the entries under the header's <dict> line.
    root_->Write(sink, 1);
    sink.line(QStringLiteral("</dict>"));
    sink.line(QStringLiteral("</plist>"));
    // Cancelling leaves the old file untouched when any line failed to be written.
    if (sink.failed()) {
        out.cancelWriting();
        return false;
    }
    return CommitWhole(out);
}

// The copy goes back to the binary form and only then takes the place of
// the file that was read.
void plist::writeBack()
{
    // An error already set keeps its message, and the write-back failure does not replace it.
    const bool failedBefore = error_;
    auto fail = [&](const QString &message) {
        if (!failedBefore) {
            error_ = true;
            errorMessage_ = message;
        }
    };
    QString why;
    if (!PlistConverter::Convert(savePath_, PlistConverter::Format::Binary, &why)) {
        fail(QLatin1String("Could not convert ") + savePath_ + QLatin1String(": ") + why);
        return;
    }
    QFile copy(savePath_);
    if (!copy.open(QIODevice::ReadOnly)) {
        fail(QLatin1String("Could not open ") + savePath_ + QLatin1String(" for reading"));
        return;
    }
    const QByteArray bytes = copy.readAll();
    // Either org_ is replaced whole, or it stays as it was.
    if (!SaveWhole(org_, bytes))
        fail(kCannotSave);
}

void plist::Save(bool cleanup)
{
    // Writing over a file that could not be read as a property list would lose it.
    if (unreadable_)
        return;
    if (!writeXml()) {
        // The copy still holds old data: converting it back would hide the
        // failure and could overwrite the original with it.
        error_ = true;
        errorMessage_ = kCannotSave;
    } else if (isBinary_) {
        writeBack();
    }
    if (cleanup)
        Cleanup();
}

void plist::Cleanup()
{
    // Only a binary document has a copy; for XML, savePath_ is the real file.
    if (isBinary_)
        QFile::remove(savePath_);
}

QString plist::DumpText() const
{
    QString text;
    const QString cr(QLatin1Char('\r'));
    // Each line is ended by a carriage return.
    PlistLineSink sink(&text, cr);
    for (const QString &line : headers_)
        sink.line(line);
    // Dump adds a search-mark line after each key line.
    root_->Dump(sink, 1);
    sink.line(QStringLiteral("</dict>"));
    sink.line(QStringLiteral("</plist>"));
    return text;
}

} // namespace velk
