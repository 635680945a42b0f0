/*
 * Sets up the window the CW tab tests drive, plus the helpers they use. build points preferences
 * at a fresh temporary folder, creates the main window with the CW tab, optionally adds
 * SetupPartners as a further tab, then opens the link to the simulated radio. TearDown destroys
 * the window before clearing the folder. The helpers find controls by name and array index, click
 * buttons, feed complete reply frames into the link's dispatcher, and flatten the table's controls
 * into strings so a whole tab can be compared at once.
 */
#include "CwTabFixture.h"

#include "cw/CwItems.h"
#include "platform/ControlFactory.h"
#include "platform/Paths.h"

#include <QPushButton>

namespace velk::test {

void SetupPartners::createControls(ControlFactory &factory)
{
    // Row lists picked by index - 12: PopSetup2 12 gets "Off"/"On" and 13 gets "LSB"/"USB".
    const QStringList rows[] = {{"Off", "On"}, {"LSB", "USB"}};
    // Both pop-ups go on page 7 of TabMain, 30 pixels apart, and start on row 0.
    for (int index : {12, 13})
        factory.create({.kind = ControlKind::Pop, .name = "PopSetup2", .index = index, .parent = "TabMain",
                        .page = 7, .left = 100, .top = 100 + 30 * (index - 12), .width = 60, .height = 20,
                        .items = rows[index - 12], .listIndex = 0});
}

void SetupPartners::bind()
{
    // Counts each partner's change signals in changes[index]; the array's 14 slots let the indices
    // 12 and 13 be used directly.
    for (int index : {12, 13})
        connect(partner(index), &QComboBox::currentIndexChanged, this, [this, index] { ++changes[index]; });
}

QComboBox *SetupPartners::partner(int index) const
{
    return win_.controls().get<QComboBox>(QStringLiteral("PopSetup2"), index);
}

void CwTabFixture::build(bool withPartners)
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(radio.isValid());
    // Set before the window is built, so the preferences file the tests read and write lies in the
    // temporary folder.
    SetPreferencesFolder(dir.path());
    win = std::make_unique<WinMain>();
    tab = AddTab<CwTab>(*win);
    if (withPartners) {
        auto stand = std::make_unique<SetupPartners>(*win);
        partners = stand.get();
        win->addTab(std::move(stand));
    }
    OpenOnLine(*win, radio);
    ui.events.clear(); // the missing preferences file
}

void CwTabFixture::TearDown()
{
    // The window is destroyed before the preferences folder is reset. Tests that need partners
    // call this and then build(true).
    win.reset();
    SetPreferencesFolder(QString());
}

QLineEdit *CwTabFixture::edit(const char *name, int index) const
{
    return win->controls().get<QLineEdit>(QString::fromLatin1(name), index);
}

QComboBox *CwTabFixture::pop(const char *name) const { return tab->pop(name); }

void CwTabFixture::click(const char *button) const
{
    win->controls().get<QPushButton>(QString::fromLatin1(button))->click();
}

void CwTabFixture::receive(const char *payloadHex)
{
    // Wraps the payload in a whole reply frame (FE FE 00 70, payload, FD) and hands it to the
    // link's own dispatcher.
    win->link().dispatcher().receive(hex("FE FE 00 70") + hex(payloadHex) + hex("FD"));
}

QStringList CwTabFixture::snapshot() const
{
    QStringList out;
    for (const CwItem &item : CWItemTable) {
        // Controls are looked up by the table's names and indices, so the snapshot follows the
        // table's order and count.
        QWidget *w = win->control(QString::fromLatin1(item.control), item.index);
        QString name = QString::fromLatin1(item.control);
        if (item.index >= 0)
            name += QLatin1Char('.') + QString::number(item.index);
        // Pop-ups give their row; every other table control is read as a line edit.
        if (auto *box = qobject_cast<QComboBox *>(w))
            out << name + QLatin1Char('=') + QString::number(box->currentIndex());
        else
            out << name + QLatin1Char('=') + qobject_cast<QLineEdit *>(w)->text();
    }
    return out;
}

QByteArray CwTabFixture::hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

} // namespace velk::test
