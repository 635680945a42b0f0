/*
 * Runs the modal Preferences dialog for the serial link. Its controls come from a layout table;
 * Open, called from the constructor before the buttons are connected, reads the preferences file
 * and sets the baud index, the five check boxes, the slider and the port list from it. Okay writes
 * every value back to the file, then reopens the link's port with the same values taken from the
 * controls; Cancel only rejects.
 */
#include "app/WinConfig.h"

#include "app/Preferences.h"
#include "app/WinMain.h"
#include "link/SerialControl.h"
#include "platform/ControlFactory.h"
#include "platform/Ui.h"
#include "plist/Plist.h"
#include "plist/controls/PlistControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSlider>

namespace velk {

namespace {

// The five check boxes, in the order they are stored.
const char *const kChecks[] = {"CheckXon", "CheckCTS", "CheckDTR", "CheckDataTerminalReady", "CheckRequestToSend"};

// The baud popup lists BaudRateList in order, so the stored Baud is an index into that list, not a
// rate.
std::vector<LayoutRow> configLayout()
{
    using K = ControlKind;
    const QColor labelColor(51, 79, 155);
    QStringList rates;
    for (int rate : SerialControl::BaudRateList())
        rates << QString::number(rate);
    // Every label is 20 pixels high and drawn in the same colour.
    auto label = [&](const char *name, const char *text, int left, int top, int width) {
        return LayoutRow{.kind = K::Static, .name = name, .left = left, .top = top, .width = width,
                           .height = 20, .text = QString::fromLatin1(text), .textColor = labelColor};
    };
    // Check boxes have no text of their own; the labels beside them name them.
    auto check = [](const char *name, int left, int top) {
        return LayoutRow{.kind = K::Check, .name = name, .left = left, .top = top, .width = 20, .height = 20};
    };
    // The slider's starting value is replaced by Open with the stored ticks.
    return {
        {.kind = K::Slider, .name = "SliderTicks", .left = 124, .top = 230, .width = 130, .height = 20,
         .minimum = 1, .maximum = 20, .value = 2, .toolTip = QStringLiteral("For fast computers move slider more to the right")},
        label("StaticText1", "Port:", 30, 55, 42),
        {.kind = K::Pop, .name = "PopupPort", .left = 124, .top = 55, .width = 157, .height = 20},
        label("StaticText2", "Baud:", 30, 90, 44),
        {.kind = K::Pop, .name = "PopupBaud", .left = 124, .top = 92, .width = 115, .height = 19, .items = rates,
         .listIndex = 0},
        label("StaticText6", "Enable Xon:", 30, 125, 80),
        label("StaticText7", "Enable CTS:", 30, 159, 80),
        label("StaticText8", "Enable DTR:", 30, 195, 80),
        check("CheckXon", 124, 125),
        check("CheckCTS", 124, 160),
        check("CheckDTR", 124, 195),
        label("StaticText3", "Delay:", 30, 225, 36),
        {.kind = K::Push, .name = "PushOkay", .left = 256, .top = 270, .width = 69, .height = 20,
         .text = QStringLiteral("Okay"), .isDefault = true},
        {.kind = K::Push, .name = "PushCancel", .left = 42, .top = 270, .width = 69, .height = 20,
         .text = QStringLiteral("Cancel")},
        check("CheckDataTerminalReady", 285, 177),
        label("StaticText9", "Set RTS Line:", 191, 142, 80),
        label("StaticText11", "Set DTR Line:", 191, 177, 80),
        check("CheckRequestToSend", 285, 142),
    };
}

} // namespace

WinConfig::WinConfig(WinMain &win) : QDialog(&win), win_(win)
{
    setObjectName(QStringLiteral("WinConfig"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(361, 310);
    setModal(true);
    ControlFactory factory(controls_, this);
    const std::vector<LayoutRow> layout = configLayout();
    factory.create(layout);
    // Fills the controls before any handler is connected.
    Open();
    auto *okay = controls_.get<QPushButton>(QStringLiteral("PushOkay"));
    okay->setAutoDefault(true);
    connect(okay, &QPushButton::clicked, this, &WinConfig::PushOkay_Action);
    connect(controls_.get<QPushButton>(QStringLiteral("PushCancel")), &QPushButton::clicked, this,
            &WinConfig::PushCancel_Action);
}

QComboBox *WinConfig::PopupPort() const { return controls_.get<QComboBox>(QStringLiteral("PopupPort")); }
QComboBox *WinConfig::PopupBaud() const { return controls_.get<QComboBox>(QStringLiteral("PopupBaud")); }
QSlider *WinConfig::SliderTicks() const { return controls_.get<QSlider>(QStringLiteral("SliderTicks")); }
QCheckBox *WinConfig::check(const char *name) const { return controls_.get<QCheckBox>(QString::fromLatin1(name)); }

// Lists the system's ports and adds the stored name last when no listed port matches it, letter
// case ignored, but it still exists as a device, so a port given by its path stays selectable.
QStringList WinConfig::PortList(const QString &stored)
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    const bool listed = names.contains(stored, Qt::CaseInsensitive);
    if (!stored.isEmpty() && !listed && SerialControl::PortExists(stored))
        names << stored;
    return names;
}

void WinConfig::Open()
{
    // Never saved: keys the reading creates stay in memory.
    plist doc(PreferencesFile());
    plistDict *root = doc.root();

    const int baud = root->GetInteger(QStringLiteral("Baud"));
    // A stored index outside the popup leaves the layout's first rate selected; for example 99
    // with a shorter list changes nothing.
    if (baud >= 0 && baud < PopupBaud()->count())
        PopupBaud()->setCurrentIndex(baud);
    for (const char *name : kChecks)
        GetCheckbox(*root, *check(name));
    // Out-of-range ticks become 6, as TicksInRange rules.
    SliderTicks()->setValue(TicksInRange(root->GetInteger(QStringLiteral("Ticks"))));

    const QString wanted = root->GetString(QStringLiteral("PortName"), QString());
    // Stays -1 when no port matches, so the popup shows no selection and Okay would store an empty
    // port name.
    int selection = -1;
    const QStringList ports = PortList(wanted);
    // Open runs once, from the constructor, so the list is filled only once.
    for (int i = 0; i < ports.size(); ++i) {
        PopupPort()->addItem(ports[i]);
        if (ports[i].compare(wanted, Qt::CaseInsensitive) == 0)
            selection = i;
    }
    PopupPort()->setCurrentIndex(selection);
}

// Reads the file again so keys the dialog does not touch are kept when it is written back.
void WinConfig::PushOkay_Action()
{
    plist doc(PreferencesFile());
    plistDict *root = doc.root();
    root->SetString(QStringLiteral("PortName"), PopupPort()->currentText());
    root->SetInteger(QStringLiteral("Baud"), PopupBaud()->currentIndex());
    for (const char *name : kChecks)
        SetCheckbox(*root, *check(name));
    root->SetInteger(QStringLiteral("Ticks"), SliderTicks()->value());
    doc.Save();
    // A failed save is reported, but the port is still reopened with the new values.
    if (doc.error())
        Ui::get().msgBox(doc.errorMessage());

    SerialControl::Settings settings;
    settings.port = PopupPort()->currentText();
    // The link takes the baud index too, not the rate.
    settings.baud = PopupBaud()->currentIndex();
    settings.xon = check("CheckXon")->isChecked();
    settings.cts = check("CheckCTS")->isChecked();
    settings.dtr = check("CheckDTR")->isChecked();
    settings.dataTerminalReady = check("CheckDataTerminalReady")->isChecked();
    settings.requestToSend = check("CheckRequestToSend")->isChecked();
    // The wait per step is set before the port is reopened.
    win_.link().setTacks(SliderTicks()->value());
    win_.link().ReopenPort(settings);
    accept();
}

void WinConfig::PushCancel_Action() { reject(); }

} // namespace velk
