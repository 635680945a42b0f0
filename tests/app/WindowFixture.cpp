#include "WindowFixture.h"

#include "app/Preferences.h"
#include "app/WindowLayout.h"
#include "platform/ControlFactory.h"
#include "platform/Controls.h"
#include "platform/Paths.h"

#include <QFile>
#include <QPushButton>

namespace velk::test {

namespace {
// The names the menu tests expect to be pressed, four per tab, in tab order.
const char *const kButtons[] = {
    "PushLoad1", "PushSave1", "PushRead1", "PushWrite1", "PushLoad2", "PushSave2", "PushRead2",
    "PushWrite2", "PushLoad3", "Pushsave3", "PushRead3", "PushWrite3", "PushLoad4", "PushSave4",
    "PushRead4", "PushWrite4", "PushLoad5", "PushSave5", "PushRead5", "PushWrite5", "PushLoad6",
    "PushSave6", "PushRead6", "PushWrite6", "PushLoad7", "PushSave7", "PushRead7", "PushWrite7",
};
} // namespace

void ButtonsTab::createControls(ControlFactory &factory)
{
    // ListMem sits on TabMain page 1 with the memory headings, giving the Memory commands a list.
    factory.create({.kind = ControlKind::List, .name = "ListMem", .parent = "TabMain", .page = 1, .left = 20,
                    .top = 43, .width = 859, .height = 251, .items = kMemoryHeadings});
    // All buttons share one rectangle; the tests press them through menu items and shortcuts,
    // never by position.
    for (const char *name : kButtons)
        factory.create({.kind = ControlKind::Push, .name = name, .parent = "TabMain", .page = 1, .left = 20,
                        .top = 401, .width = 120, .height = 20, .text = QString::fromLatin1(name)});
}

void ButtonsTab::bind()
{
    for (const char *name : kButtons) {
        const QString n = QString::fromLatin1(name);
        // Each click appends the button's name to the fixture's presses list, which the tests
        // clear and compare.
        QObject::connect(win_.controls().get<QPushButton>(n), &QPushButton::clicked, [this, n] { presses_ << n; });
    }
}

void WindowFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // Points the preferences path at the temporary folder, so no test reads or writes the
    // account's real preferences.
    SetPreferencesFolder(dir.path());
}

void WindowFixture::TearDown()
{
    win.reset();
    SetPreferencesFolder(QString());
}

QString WindowFixture::preferencesFile() const { return PreferencesFile(); }

void WindowFixture::writePreferences(const QString &entries)
{
    QFile f(preferencesFile());
    // Truncate, so writing again in a loop leaves no tail from a longer earlier file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                        "<plist version=\"1.0\">\n<dict>\n")
                         + entries + QStringLiteral("</dict>\n</plist>\n");
    f.write(text.toUtf8());
}

void WindowFixture::openWindow(bool withButtons)
{
    // A new window replaces and destroys the previous one, so tests may reopen in a loop.
    win = std::make_unique<WinMain>();
    if (withButtons)
        win->addTab(std::make_unique<ButtonsTab>(*win, presses));
    win->Open();
}

} // namespace velk::test
