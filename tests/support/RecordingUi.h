#pragma once

#include "platform/Ui.h"
#include "support/QtPrint.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace velk::test {

// Records every box, beep and dialog in order ("beep", "msg:<text>",
// "ask:<text>", "open:<title>", "save:<name>", "url:<url>") and answers
// from scripted queues. Installs itself for its lifetime.
class RecordingUi final : public Ui {
public:
    RecordingUi();
    ~RecordingUi() override;

    void msgBox(const QString &text) override;
    void beep() override;
    bool askYesNo(const QString &text) override;
    QString openFileDialog(const QString &title) override;
    QString saveFileDialog(const QString &defaultName) override;
    void openUrl(const QString &url) override;

    QStringList events;
    // Answers, taken in order; when a queue is empty: No, and cancel.
    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers;

    QStringList messages() const; // just the message box texts
    int beeps() const;
};

} // namespace velk::test
