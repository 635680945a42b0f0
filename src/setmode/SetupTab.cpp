/*
 * Creates the Setup tab's controls and moves values between them and the set-mode items.
 * createControls makes the widgets from setupLayout and adds input rules to the call sign and
 * offset fields; bind then connects sliders, menus, fields and buttons, and has to come after it
 * because it looks widgets up by name and uses them at once. Widgets are found by name and index
 * through the main window on each call rather than kept. number, text, setNumber and setText read
 * and write a control by its widget kind, valueOf and apply map an item row's DataForm onto those,
 * and GetSetup decodes a reply and applies it.
 */
#include "setmode/SetupTab.h"

#include "app/WinMain.h"
#include "link/NumberText.h"
#include "platform/ControlFactory.h"
#include "platform/FieldText.h"
#include "setmode/SetupLayout.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QValidator>

namespace velk {

namespace {

// The EditDup fields are indices 0 to 3, as the layout makes them.
constexpr int kDupFields = 4;
// The SliderDisplay sliders are indices 1 to 5, not 0 to 4.
constexpr int kDisplaySliders = 5;

// The call sign takes printable ASCII only, turned to upper case as it is
// typed, as it travels on the line.
class CallSignValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // More than 10 characters is refused outright.
        if (input.size() > 10)
            return Invalid;
        // Each character outside 0x20 to 0x7E refuses the whole input; lower-case letters are
        // rewritten in place, so typing "dl1ab" leaves "DL1AB" in the field.
        for (QChar &c : input) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return Invalid;
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 'a' + 'A');
        }
        // Intermediate is never returned, so empty text counts as Acceptable.
        return Acceptable;
    }
};

// Focus moves from the window's activation or a pop-up are no move
// between controls.
bool leavesForAnotherControl(const QEvent *event)
{
    // The cast holds only because eventFilter checks for FocusOut before calling this.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

QWidget *SetupTab::widget(const char *name, int index) const { return win_.control(QString::fromLatin1(name), index); }

QWidget *SetupTab::widget(const SetModeControl &control) const { return widget(control.name, control.index); }

void SetupTab::createControls(ControlFactory &factory)
{
    factory.create(setupLayout());
    auto *call = qobject_cast<QLineEdit *>(widget("EditMyCall"));
    // The validator is parented to the field and goes with it.
    call->setValidator(new CallSignValidator(call));
    // One digit, the decimal point and three decimals: MHz.
    QList<QWidget *> offsets{widget("EditSplitOffeset")};
    for (int i = 0; i < kDupFields; ++i)
        offsets << widget("EditDup", i);
    for (QWidget *w : offsets)
        SetNumberPattern(*qobject_cast<QLineEdit *>(w), QStringLiteral("[0-9]?([.,][0-9]{0,3})?"));
}

void SetupTab::bind()
{
    // Each lambda keeps its own i, so one handler serves all five sliders.
    for (int i = 1; i <= kDisplaySliders; ++i)
        connect(qobject_cast<QSlider *>(widget("SliderDisplay", i)), &QSlider::valueChanged, this,
                [this, i] { SliderDisplay_ValueChanged(i); });
    connect(qobject_cast<QSlider *>(widget("SliderTXMon")), &QSlider::valueChanged, this,
            &SetupTab::SliderTXMon_ValueChanged);
    connect(qobject_cast<QSlider *>(widget("SliderBeep")), &QSlider::valueChanged, this,
            &SetupTab::SliderBeep_ValueChanged);
    connect(qobject_cast<QSlider *>(widget("SliderSpeachlevel")), &QSlider::valueChanged, this,
            &SetupTab::SliderSpeachlevel_ValueChanged);
    connect(qobject_cast<QComboBox *>(widget("PopTXMonitor2")), &QComboBox::currentIndexChanged, this,
            &SetupTab::PopTXMonitor2_Change);
    // All 20 PopSetup2 menus are connected, but PopSetup2_Change acts on only two of them.
    for (int i = 0; i < 20; ++i)
        connect(qobject_cast<QComboBox *>(widget("PopSetup2", i)), &QComboBox::currentIndexChanged, this,
                [this, i] { PopSetup2_Change(i); });
    // The offset fields report focus loss through eventFilter, which reformats them.
    widget("EditSplitOffeset")->installEventFilter(this);
    for (int i = 0; i < kDupFields; ++i)
        widget("EditDup", i)->installEventFilter(this);

    // Button names paired with their handlers, connected in one loop.
    const std::pair<const char *, void (SetupTab::*)()> buttons[] = {
        {"PushRead6", &SetupTab::PushRead6_Action},   {"PushWrite6", &SetupTab::PushWrite6_Action},
        {"PushLoad6", &SetupTab::PushLoad6_Action},   {"PushSave6", &SetupTab::PushSave6_Action},
        {"PushDefault", &SetupTab::PushDefault_Action},
    };
    for (const auto &[name, handler] : buttons)
        connect(qobject_cast<QPushButton *>(widget(name)), &QPushButton::clicked, this, handler);
}

void SetupTab::showPercent(const char *caption, int index, const QSlider *slider)
{
    // A caption that is not there leaves nothing to update.
    if (auto *label = qobject_cast<QLabel *>(widget(caption, index)))
        label->setText(QString::number(slider->value()) + QLatin1Char('%'));
}

void SetupTab::SliderDisplay_ValueChanged(int index)
{
    showPercent("StaticDisplay", index, qobject_cast<QSlider *>(widget("SliderDisplay", index)));
}

void SetupTab::SliderTXMon_ValueChanged()
{
    const auto *slider = qobject_cast<QSlider *>(widget("SliderTXMon"));
    showPercent("StaticTXMon", -1, slider);
    // The TX monitor level is copied to SliderAudio index 0 on the partner tab.
    mirrorValue("SliderAudio", 0, slider->value());
}

void SetupTab::SliderBeep_ValueChanged() { showPercent("StaticBeep", -1, qobject_cast<QSlider *>(widget("SliderBeep"))); }

void SetupTab::SliderSpeachlevel_ValueChanged()
{
    showPercent("StaticSpeachlevel", -1, qobject_cast<QSlider *>(widget("SliderSpeachlevel")));
}

void SetupTab::PopTXMonitor2_Change()
{
    mirrorIndex("PopTXMonitor", qobject_cast<QComboBox *>(widget("PopTXMonitor2"))->currentIndex());
}

void SetupTab::PopSetup2_Change(int index)
{
    const int value = qobject_cast<QComboBox *>(widget("PopSetup2", index))->currentIndex();
    // Menu 12 (SSB/CW Sync Tuning) mirrors to PopSync and menu 13 (CW Normal Side) to PopSide.
    if (index == 12)
        mirrorIndex("PopSync", value);
    else if (index == 13)
        mirrorIndex("PopSide", value);
}

// A partner's change comes back here with the value this control already
// holds, which raises no event: the chain ends.
void SetupTab::mirrorIndex(const char *partner, int value)
{
    // qobject_cast of a null or foreign widget yields null, so a missing partner is skipped.
    if (auto *pop = qobject_cast<QComboBox *>(widget(partner)))
        pop->setCurrentIndex(value);
}

void SetupTab::mirrorValue(const char *partner, int index, int value)
{
    if (auto *slider = qobject_cast<QSlider *>(widget(partner, index)))
        slider->setValue(value);
}

// The text is parsed to a number and written back in the offset format, whatever the user typed.
void SetupTab::reformatOffset(QLineEdit *field) { field->setText(FormatOffset(NumberValue(field->text()))); }

void SetupTab::EditSplitOffeset_LostFocus() { reformatOffset(qobject_cast<QLineEdit *>(widget("EditSplitOffeset"))); }

void SetupTab::EditDup_LostFocus(int index) { reformatOffset(qobject_cast<QLineEdit *>(widget("EditDup", index))); }

bool SetupTab::eventFilter(QObject *watched, QEvent *event)
{
    // Focus moves from window activation or a pop-up do not count as leaving a field.
    if (event->type() != QEvent::FocusOut || !leavesForAnotherControl(event))
        return false;
    if (watched == widget("EditSplitOffeset"))
        EditSplitOffeset_LostFocus();
    for (int i = 0; i < kDupFields; ++i)
        if (watched == widget("EditDup", i))
            EditDup_LostFocus(i);
    // The event always goes on to the field as well.
    return false;
}

int SetupTab::number(const SetModeControl &control) const
{
    QWidget *w = widget(control);
    if (auto *pop = qobject_cast<QComboBox *>(w))
        return pop->currentIndex();
    if (auto *slider = qobject_cast<QSlider *>(w))
        return slider->value();
    // An edit field, or a control not found, reads as 0.
    return 0;
}

QString SetupTab::text(const SetModeControl &control) const
{
    auto *field = qobject_cast<QLineEdit *>(widget(control));
    return field ? field->text() : QString();
}

void SetupTab::setNumber(const SetModeControl &control, int value)
{
    QWidget *w = widget(control);
    if (auto *pop = qobject_cast<QComboBox *>(w)) {
        // A value outside the menu is ignored: 5 on a three-item menu, or -1, leaves the selection
        // as it is.
        if (value >= 0 && value < pop->count())
            pop->setCurrentIndex(value);
    } else if (auto *slider = qobject_cast<QSlider *>(w)) {
        // Sliders likewise keep their value when the number is outside their minimum to maximum.
        if (value >= slider->minimum() && value <= slider->maximum())
            slider->setValue(value);
    }
}

void SetupTab::setText(const SetModeControl &control, const QString &value)
{
    if (auto *field = qobject_cast<QLineEdit *>(widget(control)))
        SetFieldText(*field, value);
}

SetModeValue SetupTab::valueOf(const SetModeItemRow &row) const
{
    SetModeValue value;
    // Index and Level items are a number; Offset and CallSign are the field's text.
    switch (row.form) {
    case DataForm::Index:
    case DataForm::Level:
        value.number = number(row.valueControl());
        break;
    case DataForm::SplitOffset:
        // The split offset reads its sign from parts[0] first, then falls through to read the
        // offset field's text.
        value.sign = number(*row.signControl());
        [[fallthrough]];
    case DataForm::Offset:
    case DataForm::CallSign:
        value.text = text(row.valueControl());
        break;
    }
    return value;
}

void SetupTab::apply(const SetModeItemRow &row, const SetModeValue &value)
{
    switch (row.form) {
    case DataForm::Index:
    case DataForm::Level:
        setNumber(row.valueControl(), value.number);
        break;
    case DataForm::SplitOffset:
        // The sign is set before the offset text, the same order the item's parts are kept in.
        setNumber(*row.signControl(), value.sign);
        [[fallthrough]];
    case DataForm::Offset:
    case DataForm::CallSign:
        setText(row.valueControl(), value.text);
        break;
    }
}

void SetupTab::GetSetup(const QByteArray &replyHex, const QByteArray &replyRaw)
{
    const SetupReply reply = DecodeSetupReply(replyHex, replyRaw);
    // A reply that yields no row changes no control.
    if (reply.row)
        apply(*reply.row, reply.value);
}

} // namespace velk
