#pragma once

#include "plist/PlistDict.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velk {

// One property-list document bound to one file. Constructing it reads the
// file; callers work on root() and then Save(). Nothing throws: every
// failure is reported through error() and errorMessage().
//
//   plist doc(path);
//   doc.root()->SetInteger("Ticks", 6);
//   doc.Save();
//   if (doc.error()) Ui::get().msgBox(doc.errorMessage());
class plist {
public:
    explicit plist(const QString &file);
    // Reads org when savePath does not exist, and saves into savePath.
    plist(const QString &savePath, const QString &org);
    ~plist();
    plist(const plist &) = delete;
    plist &operator=(const plist &) = delete;

    plistDict *root() const { return root_.get(); }
    bool error() const { return error_; }
    const QString &errorMessage() const { return errorMessage_; }

    // Writes the whole document atomically: a failed save leaves the old
    // file as it was. A binary
    // document is converted back and replaces the file that was read only
    // after the copy was written and that conversion succeeded. A document
    // whose file could not be read as a property list is never written.
    void Save(bool cleanup = false);
    // Deletes the XML copy of a binary document.
    void Cleanup();

    const QStringList &headers() const { return headers_; }
    bool isBinary() const { return isBinary_; }
    const QString &savePath() const { return savePath_; }
    const QString &org() const { return org_; }
    bool debug() const { return debug_; }
    void setDebug(bool on) { debug_ = on; }

    // Search over the value texts of the whole tree.
    bool Find(const QString &s);
    bool FindNext(const QString &s);
    void ClearSearch(plistDict *node);
    plistDict *foundDict() const { return foundDict_; }
    const QString &foundKey() const { return foundKey_; }
    const QString &foundValue() const { return foundValue_; }
    const QString &foundType() const { return foundType_; }

    // The document as the file holds it, with a search-mark line after each
    // key line, every line ended by a carriage return.
    QString DumpText() const;

    // The four header lines of a new document.
    static QStringList StandardHeaders();

private:
    friend class plistDict;
    void reportFromNode(bool failed, const QString &message);
    void Load(const QString &savePath, const QString &org);
    bool readBinaryCopy(const QString &file, QByteArray *bytes);
    void refuse(const QString &message);
    bool writeXml();
    void writeBack();
    bool ReadStructure(plistDict *node, const QString &text, const QString &mode);

    std::unique_ptr<plistDict> root_;
    bool error_ = false;
    QString errorMessage_;
    QString savePath_;
    QStringList headers_;
    bool isBinary_ = false;
    QString org_;
    bool debug_ = false;
    plistDict *foundDict_ = nullptr;
    QString foundKey_;
    QString foundValue_;
    QString foundType_;
    QString lastSearch_;
    // The file could not be read as a property list: saving over it would
    // lose it.
    bool unreadable_ = false;
};

} // namespace velk
