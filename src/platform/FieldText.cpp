#include "platform/FieldText.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace velk {

namespace {
const char *const kHoldsNumber = "velkHoldsNumber";
} // namespace

void SetNumberPattern(QLineEdit &field, const QString &pattern)
{
    field.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &field));
    field.setProperty(kHoldsNumber, true);
}

std::optional<QString> AcceptedText(const QLineEdit &field, const QString &text)
{
    const QValidator *validator = field.validator();
    const int limit = field.maxLength();
    // The check as a keystroke meets it; the validator may rewrite the text.
    auto takes = [&](QString &candidate) {
        if (candidate.size() > limit)
            return false;
        int cursor = int(candidate.size());
        return !validator || validator->validate(candidate, cursor) != QValidator::Invalid;
    };
    QString whole = text;
    if (takes(whole))
        return whole;
    if (field.property(kHoldsNumber).toBool())
        return std::nullopt;
    // Character by character, as if typed: what the field refuses is left out.
    QString accepted;
    for (QChar c : text) {
        if (accepted.size() >= limit)
            break;
        QString candidate = accepted + c;
        if (takes(candidate))
            accepted = candidate;
    }
    return accepted;
}

void SetFieldText(QLineEdit &field, const QString &text)
{
    if (const std::optional<QString> accepted = AcceptedText(field, text))
        field.setText(*accepted);
}

} // namespace velk
