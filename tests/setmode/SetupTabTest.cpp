// The tab's controls, its percent captions, the offset fields' format, the
// call-sign field, Reset, and replies landing in the controls.
#include "SetupTabFixture.h"

#include "platform/TabPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace velk::test {
namespace {

// Adds window activation and page selection for tests that need real keyboard focus.
class SetupControls : public SetupTabFixture {
protected:
    // Focus only moves in an active window, and the Setup tab is page 6 of the main tab widget.
    // The ASSERT only leaves this helper, not the test.
    void activate()
    {
        win->TabMain()->setCurrentIndex(6);
        win->show();
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get(), kWaitBoundMs));
    }
    // TabPanel2 is the tab's inner panel of four pages. Page 1 holds the fields used in the focus
    // and typing tests.
    void showPage(int page) { win->controls().get<TabPanel>(QStringLiteral("TabPanel2"))->setCurrentIndex(page); }
};

TEST_F(SetupControls, ControlsStartAsTheLayoutHasThem)
{
    auto *panel = win->controls().get<TabPanel>(QStringLiteral("TabPanel2"));
    ASSERT_NE(panel, nullptr);
    QStringList pages;
    for (int i = 0; i < panel->count(); ++i)
        pages << panel->tabText(i);
    EXPECT_EQ(pages, QStringList({"Display", "Setup 1-20", "Setup 20-41", "Setup 42-50"}));
    EXPECT_EQ(panel->currentIndex(), 0);

    const struct {
        const char *name;
        int index;
        const char16_t *text;
    } labels[] = {
        {"StaticDisplayPopUp", 16, u"Voice TX  Name:"}, {"StaticSetUp", 33, u"Quick RIT/\u0394TX Clear:"},
        {"StaticSetUp", 50, u"CI-V Transceive:"},     {"StaticDisplaySlider", 5, u"Backlight Sw.:"},
        {"StaticText75", -1, u"My Call:"},            {"StaticSetUp", 9, u"Split Offset:"},
    };
    for (const auto &l : labels) {
        ASSERT_NE(label(l.name, l.index), nullptr) << l.name << l.index;
        EXPECT_EQ(label(l.name, l.index)->text(), QString::fromUtf16(l.text));
    }
    // These names and indices are gaps in the layout and must have no control.
    for (auto [name, index] : {std::pair{"PopDisplay", 21}, {"StaticDisplayPopUp", 21}, {"StaticSetUp", 1},
                               {"StaticSetUp", 2}, {"StaticSetUp", 48}, {"StaticSetUp", 49}})
        EXPECT_EQ(win->control(QString::fromLatin1(name), index), nullptr) << name << index;

    const struct {
        const char *name;
        const char *text;
    } buttons[] = {{"PushRead6", "Read from TRX"}, {"PushWrite6", "Write to TX"}, {"PushLoad6", "Load Default"},
                   {"PushSave6", "Save Default"},  {"PushDefault", "Reset"}};
    for (const auto &b : buttons)
        EXPECT_EQ(win->controls().get<QPushButton>(QString::fromLatin1(b.name))->text(), QString::fromLatin1(b.text));

    // Lists ending in a carriage return make no empty item.
    EXPECT_EQ(pop("PopSetup2", 13)->count(), 2);
    // Nineteen's list also ends in a carriage return and must give three items, not four.
    EXPECT_EQ(pop("PopDisplay", 19)->count(), 3);
    EXPECT_EQ(pop("PopSetup2", 8)->itemText(20), QStringLiteral("<METER>"));
    EXPECT_EQ(pop("PopSign")->itemText(1), QStringLiteral("_"));

    // Before any reply or Reset, every control of every item is at index 0, value 0 or empty text.
    for (const SetModeItemRow &row : SetModeItemTable())
        for (int p = 0; p < row.partCount(); ++p) {
            QWidget *w = win->control(row.parts[p].controlName(), row.parts[p].index);
            ASSERT_NE(w, nullptr) << row.item;
            if (auto *c = qobject_cast<QComboBox *>(w))
                EXPECT_EQ(c->currentIndex(), 0) << row.item;
            else if (auto *s = qobject_cast<QSlider *>(w))
                EXPECT_EQ(s->value(), 0) << row.item;
            else
                EXPECT_EQ(qobject_cast<QLineEdit *>(w)->text(), QString()) << row.item;
        }
}

TEST_F(SetupControls, SlidersShowTheirPercentUnderneath)
{
    const struct {
        const char *slider;
        int index;
        const char *caption;
    } pairs[] = {
        {"SliderDisplay", 1, "StaticDisplay"}, {"SliderDisplay", 5, "StaticDisplay"}, {"SliderTXMon", -1, "StaticTXMon"},
        {"SliderBeep", -1, "StaticBeep"},      {"SliderSpeachlevel", -1, "StaticSpeachlevel"},
    };
    // Each slider drives the caption with the same name index. Ending the loop at 0 checks that a
    // return to the start value also updates the caption.
    for (const auto &p : pairs) {
        const int captionIndex = p.index;
        EXPECT_EQ(label(p.caption, captionIndex)->text(), QStringLiteral("0%")) << p.slider;
        for (int value : {75, 100, 0}) {
            slider(p.slider, p.index)->setValue(value);
            EXPECT_EQ(label(p.caption, captionIndex)->text(), QStringLiteral("%1%").arg(value)) << p.slider;
        }
    }
    // Captions are not shared between sliders: moving display slider 2 leaves caption 1 unchanged.
    slider("SliderDisplay", 2)->setValue(33);
    EXPECT_EQ(label("StaticDisplay", 1)->text(), QStringLiteral("0%"));
}

// On losing focus, an offset field shows three decimals. A comma counts as the decimal point, a
// leading point gets a 0, and empty text becomes "0.000".
TEST_F(SetupControls, OffsetFieldsTakeTheirFormatWhenTheyLoseTheFocus)
{
    activate();
    showPage(1);
    const struct {
        const char *typed, *shown;
    } cases[] = {{"0.6", "0.600"}, {"5", "5.000"}, {"", "0.000"}, {"1,25", "1.250"}, {".5", "0.500"}};
    std::vector<QLineEdit *> fields{edit("EditSplitOffeset")};
    for (int i = 0; i < 4; ++i)
        fields.push_back(edit("EditDup", i));
    for (QLineEdit *field : fields)
        for (const auto &c : cases) {
            field->setFocus();
            field->setText(QString::fromLatin1(c.typed));
            // Moving focus to another field is what triggers the formatting.
            edit("EditMyCall")->setFocus();
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << field->objectName().toStdString() << c.typed;
        }
    // A text set by code stays until the user leaves the field.
    edit("EditDup", 2)->setText(QStringLiteral("0.6"));
    edit("EditDup", 1)->setFocus();
    EXPECT_EQ(edit("EditDup", 2)->text(), QStringLiteral("0.6"));
}

// Characters are filtered as they are typed. Call-sign letters become upper case, the field stops
// at 10 characters, and non-ASCII characters are dropped, so the third case keeps only "BC". In an
// offset field, typing "12.3456" refuses the "2" and the "6" and leaves "1.345". The minus sign is
// refused, while the comma stays as typed.
TEST_F(SetupControls, TypingIntoFieldsKeepsToWhatTravels)
{
    activate();
    showPage(1);
    const struct {
        const char *field;
        const char16_t *typed;
        const char *shown;
    } cases[] = {
        {"EditMyCall", u"dl1abc/p", "DL1ABC/P"},
        {"EditMyCall", u"ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"EditMyCall", u"\u00E4b\u00DFc", "BC"},
        {"EditDup", u"12.3456", "1.345"},
        {"EditDup", u"-0,5", "0,5"},
    };
    for (const auto &c : cases) {
        QLineEdit *field = edit(c.field, qstrcmp(c.field, "EditDup") == 0 ? 0 : -1);
        field->setFocus();
        field->clear();
        // One key event a character, as typing gives them.
        for (QChar ch : QString::fromUtf16(c.typed)) {
            // A key press with Key_unknown and text makes the field insert that character, as real
            // typing would.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &key);
        }
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.field;
    }
}

// Reset shows built-in values in every control it covers. It leaves PopSetup2 item 2 at the index
// set beforehand, and it sends nothing to the radio and raises no message.
TEST_F(SetupControls, ResetSetsTheBuiltInValuesAndLeavesSpeechSLevel)
{
    pop("PopSetup2", 2)->setCurrentIndex(1);
    click("PushDefault");

    // Reset values of display sliders 1 to 5, which their captions must show as percents.
    const int sliders[] = {40, 70, 40, 65, 50};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(slider("SliderDisplay", i)->value(), sliders[i - 1]) << i;
        EXPECT_EQ(label("StaticDisplay", i)->text(), QStringLiteral("%1%").arg(sliders[i - 1]));
    }
    EXPECT_EQ(edit("EditMyCall")->text(), QStringLiteral("MY CALL"));
    EXPECT_EQ(pop("PopSetup2", 8)->currentText(), QStringLiteral("MPW"));
    EXPECT_EQ(pop("PopSetup2", 9)->currentText(), QStringLiteral("MPR"));
    EXPECT_EQ(pop("PopSetup2", 2)->currentIndex(), 1);
    EXPECT_EQ(pop("PopSetup1", 11)->currentText(), QStringLiteral("On"));
    EXPECT_EQ(pop("PopSetup3", 6)->currentText(), QStringLiteral("On"));
    EXPECT_EQ(edit("EditSplitOffeset")->text(), QStringLiteral("0.000"));
    const char *const dups[] = {"0.100", "0.500", "0.600", "5.000"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(edit("EditDup", i)->text(), QString::fromLatin1(dups[i]));
    EXPECT_EQ(label("StaticTXMon")->text(), QStringLiteral("50%"));
    EXPECT_TRUE(ui.events.isEmpty());
    EXPECT_TRUE(radio.received().isEmpty());
}

// A second Reset, on controls that already hold the Reset values, must raise no change signal on
// any control of any item.
TEST_F(SetupControls, ResetOnResetValuesRaisesNoChange)
{
    click("PushDefault");
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const SetModeItemRow &row : SetModeItemTable())
        for (int p = 0; p < row.partCount(); ++p) {
            QWidget *w = win->control(row.parts[p].controlName(), row.parts[p].index);
            if (auto *c = qobject_cast<QComboBox *>(w))
                spies.push_back(std::make_unique<QSignalSpy>(c, &QComboBox::currentIndexChanged));
            else if (auto *s = qobject_cast<QSlider *>(w))
                spies.push_back(std::make_unique<QSignalSpy>(s, &QSlider::valueChanged));
            else
                spies.push_back(std::make_unique<QSignalSpy>(qobject_cast<QLineEdit *>(w), &QLineEdit::textChanged));
        }
    click("PushDefault");
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

// Each reply passed to GetSetup must show up in its control as the text listed.
TEST_F(SetupControls, RepliesLandInTheirControls)
{
    const struct {
        const char *reply;
        std::function<QString()> read;
        const char *value;
    } cases[] = {
        {"1A 05 00 17 01 28", [this] { return label("StaticDisplay", 1)->text(); }, "50%"},
        {"1A 05 00 53 00 10 00 01",
         [this] { return pop("PopSign")->currentText() + edit("EditSplitOffeset")->text(); }, "_0.100"},
        {"1A 05 00 57 00 60 00", [this] { return edit("EditDup", 2)->text(); }, "0.600"},
        {"1A 05 00 37 20 4D 59 20 43 41 4C 4C 20", [this] { return edit("EditMyCall")->text(); }, "MY CALL"},
        {"1A 05 00 74 17", [this] { return pop("PopSetup2", 8)->currentText(); }, "MPW"},
        {"1A 05 00 38 01", [this] { return pop("PopDisplay", 22)->currentText(); }, "On"},
        {"1A 05 00 54 01", [this] { return pop("PopSetup1", 5)->currentText(); }, "On"},
        {"1A 05 00 63 01", [this] { return pop("PopSetup1", 10)->currentText(); }, "Auto"},
        {"1A 05 00 91 01", [this] { return pop("PopSetup3", 5)->currentText(); }, "Ext. Keypad"},
        {"1A 05 00 65 02 55", [this] { return label("StaticSpeachlevel")->text(); }, "100%"},
        {"1A 05 00 49 00 03", [this] { return label("StaticBeep")->text(); }, "1%"},
    };
    for (const auto &c : cases) {
        // The payload is built from the same hex text that is passed as the reply's name.
        const QByteArray payload = QByteArray::fromHex(QByteArray(c.reply).replace(' ', ""));
        win->GetSetup(c.reply, payload);
        EXPECT_EQ(c.read(), QString::fromLatin1(c.value)) << c.reply;
    }
    const QStringList before = tabValues();
    // The tab refuses each of these replies, and each must leave every item exactly as it was.
    for (const char *reply : {"1A 05 00 17 02 56", "1A 05 00 25 02", "1A 05 00 74 21", "1A 05 00 39 01",
                              "1A 05 00 53 00 10 00 05"}) {
        win->GetSetup(reply, QByteArray::fromHex(QByteArray(reply).replace(' ', "")));
        EXPECT_EQ(tabValues(), before) << reply;
    }
}

} // namespace
} // namespace velk::test
