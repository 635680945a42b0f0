/*
 * Stands in for the user interface during tests. It installs itself on construction and removes
 * itself on destruction, adds each call to events with a tag, and answers questions and file
 * dialogs from queues.
 */
#include "support/RecordingUi.h"

namespace velk::test {

RecordingUi::RecordingUi() { Ui::install(this); }
RecordingUi::~RecordingUi() { Ui::install(nullptr); }

void RecordingUi::msgBox(const QString &text) { events << QStringLiteral("msg:") + text; }
void RecordingUi::beep() { events << QStringLiteral("beep"); }

bool RecordingUi::askYesNo(const QString &text)
{
    events << QStringLiteral("ask:") + text;
    // An empty queue answers No, and the question is still recorded.
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

// Open and save share this one queue, so answers are used in the order the dialogs are called,
// whatever their kind.
static QString takeFile(std::deque<QString> &answers)
{
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordingUi::openFileDialog(const QString &title)
{
    events << QStringLiteral("open:") + title;
    return takeFile(fileAnswers);
}

QString RecordingUi::saveFileDialog(const QString &defaultName)
{
    events << QStringLiteral("save:") + defaultName;
    return takeFile(fileAnswers);
}

void RecordingUi::openUrl(const QString &url) { events << QStringLiteral("url:") + url; }

QStringList RecordingUi::messages() const
{
    QStringList out;
    for (const QString &e : events)
        if (e.startsWith(QStringLiteral("msg:")))
            out << e.mid(4);
    return out;
}

// Counts only events that are exactly "beep".
int RecordingUi::beeps() const { return static_cast<int>(events.count(QStringLiteral("beep"))); }

} // namespace velk::test
