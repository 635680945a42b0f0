/*
 * Connects the "CW/RTTY" tab's controls to CwItem rows, looking each control up by the item's
 * control name and index. createControls builds the layout, then gives the four memory fields a
 * keyer-text validator and the QSO field a pattern of up to four digits. open fills the three
 * pop-ups the layout leaves empty. Replies pass through DecodeCwReply into GetCW, which writes a
 * row or text into the item's control. The Side and Sync pop-ups copy their row into the "Setup"
 * tab's PopSetup2 array when that array exists.
 */
#include "cw/CwTab.h"

#include "app/WinMain.h"
#include "cw/CwCodec.h"
#include "cw/CwLayout.h"
#include "platform/ControlFactory.h"
#include "platform/FieldText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace velk {

namespace {

// Positions in the PopSetup2 array that receive the Sync and Side rows.
constexpr int kSyncPartner = 12;
constexpr int kSidePartner = 13;

// A keyer memory takes printable ASCII only, at most 50 characters, and
// shows letters as capitals as they are typed. Text set by code is brought
// into that form first (SetFieldText).
class KeyerTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // The length check comes first, so a paste of more than 50 characters is refused whole.
    State validate(QString &input, int &) const override
    {
        if (input.size() > kCwKeyerChars)
            return Invalid;
        for (QChar c : input)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return Invalid;
        // Uppercases in place, so typing "cq" shows "CQ".
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

QLineEdit *CwTab::EditCW(int n) const { return win_.controls().get<QLineEdit>(QStringLiteral("EditCW"), n); }
QLineEdit *CwTab::EditQSO() const { return win_.controls().get<QLineEdit>(QStringLiteral("EditQSO")); }
QComboBox *CwTab::pop(const char *name) const { return win_.controls().get<QComboBox>(QString::fromLatin1(name)); }

// Index -1 selects a control outside any array.
QWidget *CwTab::control(const CwItem &item) const
{
    return win_.control(QString::fromLatin1(item.control), item.index);
}

void CwTab::createControls(ControlFactory &factory)
{
    factory.create(cwLayout());
    // The validator is parented to its edit, which owns and deletes it.
    for (int n = 1; n <= 4; ++n)
        EditCW(n)->setValidator(new KeyerTextValidator(EditCW(n)));
    // The pattern allows the empty string and up to four digits.
    SetNumberPattern(*EditQSO(), QStringLiteral("[0-9]{0,4}"));
}

void CwTab::bind()
{
    connect(pop("PopSide"), &QComboBox::currentIndexChanged, this, &CwTab::PopSide_Change);
    connect(pop("PopSync"), &QComboBox::currentIndexChanged, this, &CwTab::PopSync_Change);
    const std::pair<const char *, void (CwTab::*)()> buttons[] = {
        {"PushRead4", &CwTab::PushRead4_Action},     {"PushWrite4", &CwTab::PushWrite4_Action},
        {"PushLoad4", &CwTab::PushLoad4_Action},     {"PushSave4", &CwTab::PushSave4_Action},
        {"PushDefault4", &CwTab::PushDefault4_Action},
    };
    for (const auto &[name, handler] : buttons)
        connect(win_.controls().get<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
}

// addItems appends, so these expect the pop-ups empty, as cwLayout creates them.
void CwTab::open()
{
    PopPitch_Open();
    PopRepeat_Open();
    PopBKDelay_Open();
}

// After the fill, row 0, "300Hz", is selected.
void CwTab::PopPitch_Open()
{
    pop("PopPitch")->addItems(kCwPitchRows);
    pop("PopPitch")->setCurrentIndex(0);
}

void CwTab::PopRepeat_Open()
{
    pop("PopRepeat")->addItems(kCwRepeatRows);
    pop("PopRepeat")->setCurrentIndex(0);
}

void CwTab::PopBKDelay_Open()
{
    pop("PopBKDelay")->addItems(kCwBKDelayRows);
    pop("PopBKDelay")->setCurrentIndex(0);
}

// When the partner does not exist, nothing is copied.
void CwTab::mirror(const char *own, int partnerIndex) const
{
    if (auto *partner = win_.controls().get<QComboBox>(QStringLiteral("PopSetup2"), partnerIndex))
        partner->setCurrentIndex(pop(own)->currentIndex());
}

void CwTab::PopSide_Change() { mirror("PopSide", kSidePartner); }
void CwTab::PopSync_Change() { mirror("PopSync", kSyncPartner); }

// Returns -1 when the control is not a combo box, or when no control is found, since qobject_cast
// of null gives null.
int CwTab::listIndexOf(const CwItem &item) const
{
    const auto *box = qobject_cast<QComboBox *>(control(item));
    return box ? box->currentIndex() : -1;
}

QString CwTab::textOf(const CwItem &item) const
{
    const auto *edit = qobject_cast<QLineEdit *>(control(item));
    return edit ? edit->text() : QString();
}

void CwTab::setText(const CwItem &item, const QString &text) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(control(item)))
        SetFieldText(*edit, text);
}

// A row outside the current list is ignored; before open fills PopPitch, any row for it changes
// nothing.
void CwTab::setListIndex(const CwItem &item, int row) const
{
    auto *box = qobject_cast<QComboBox *>(control(item));
    if (box && row >= 0 && row < box->count())
        box->setCurrentIndex(row);
}

// Index items take the decoded row; Text and QsoNumber items take the decoded text.
void CwTab::GetCW(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const CwReply reply = DecodeCwReply(replyHex, replyRaw);
    if (!reply.item)
        return;
    if (reply.item->data == CwData::Index)
        setListIndex(*reply.item, reply.listIndex);
    else
        setText(*reply.item, reply.text);
}

} // namespace velk
