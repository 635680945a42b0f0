// Text from a defaults file or a reply going into the checked edit fields of
// the Setup and CW/RTTY tabs. A number the field refuses leaves the field as
// it was, since dropping a character makes another number ("10.000" would go
// out as 1.000 MHz); free text loses only what the field refuses.
#include "FilesFixture.h"

#include "app/Preferences.h"
#include "plist/Plist.h"
#include "support/SimulatedCwStore.h"
#include "support/SimulatedSetupStore.h"

#include <QLineEdit>
#include <QPushButton>

namespace velk::test {
namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

class CheckedFields : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        openAppWindow();
    }
    QLineEdit *edit(const char *name, int index = -1) const { return ctl<QLineEdit>(name, index); }
    void click(const char *button) const { ctl<QPushButton>(button)->click(); }

    SimulatedSetupStore setup{radio};
    SimulatedCwStore cw{radio};
};

const QString kLong = QString(60, QLatin1Char('e'));

TEST_F(CheckedFields, NumbersAreTakenWholeOrNotAtAllFreeTextInTheFieldsForm)
{
    enum Source { File, Reply };
    const struct {
        Source source;
        const char *what; // the key, or the reply's payload
        QString text;     // the key's text; a reply's as it decodes
        const char *field;
        int index;
        QString before;
        QString after;
    } cases[] = {
        {File, "S1Dup.0", "10.000", "EditDup", 0, "0.100", "0.100"},
        {File, "S1Dup.1", "0.6", "EditDup", 1, "0.500", "0.6"},
        {File, "S1Dup.2", "-0.600", "EditDup", 2, "0.700", "0.700"},
        {File, "S1Dup.3", "7.125", "EditDup", 3, "5.000", "7.125"},
        {File, "EditSplitOffeset", "12.5", "EditSplitOffeset", -1, "0.250", "0.250"},
        {File, "CWNumber", "12345", "EditQSO", -1, "77", "77"},
        {File, "EditMyCall", "dl1abc/p", "EditMyCall", -1, "MY CALL", "DL1ABC/P"},
        {File, "CWText.1", kLong, "EditCW", 1, "CQ", QString(50, QLatin1Char('E'))},
        {Reply, "1A 05 00 57 00 00 10", "10.000", "EditDup", 2, "0.600", "0.600"},
        {Reply, "1A 05 00 56 00 60 00", "0.600", "EditDup", 1, "0.500", "0.600"},
        {Reply, "1A 05 00 37 64 6C 31 61 62 63", "dl1abc", "EditMyCall", -1, "MY CALL", "DL1ABC"},
    };
    {
        plist doc(PreferencesFile());
        for (const auto &c : cases)
            if (c.source == File)
                doc.root()->SetString(QString::fromLatin1(c.what), c.text);
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    for (Source source : {File, Reply}) {
        SCOPED_TRACE(source == File ? "file" : "reply");
        for (const auto &c : cases)
            if (c.source == source)
                edit(c.field, c.index)->setText(c.before);
        if (source == File) {
            click("PushLoad6");
            click("PushLoad4");
        } else {
            ASSERT_TRUE(win->link().OpenPort());
            for (const auto &c : cases)
                if (c.source == Reply)
                    radio.send(hex("FE FE 00 70") + hex(c.what) + hex("FD"));
            ASSERT_TRUE(WaitForAnswers(radio));
        }
        for (const auto &c : cases) {
            if (c.source == source) {
                EXPECT_EQ(edit(c.field, c.index)->text(), c.after) << c.what << " " << c.text.toStdString();
            }
        }
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QLatin1Char('\n')).toStdString();
}

// A hand-edited defaults file with numbers out of the fields' reach: the
// writes send the values the fields kept, never a number made from another,
// and go on to their last frame.
TEST_F(CheckedFields, RefusedNumbersFromAFileAreNotSent)
{
    edit("EditDup", 0)->setText(QStringLiteral("0.100"));
    edit("EditSplitOffeset")->setText(QStringLiteral("0.250"));
    edit("EditQSO")->setText(QStringLiteral("77"));
    {
        plist doc(PreferencesFile());
        doc.root()->SetString(QStringLiteral("S1Dup.0"), QStringLiteral("10.000"));
        doc.root()->SetString(QStringLiteral("EditSplitOffeset"), QStringLiteral("12.5"));
        doc.root()->SetString(QStringLiteral("CWNumber"), QStringLiteral("12345"));
        doc.Save();
        ASSERT_FALSE(doc.error());
    }
    click("PushLoad6");
    click("PushLoad4");

    click("PushWrite6");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_TRUE(radio.receivedFrames().constLast().startsWith(hex("FE FE 70 00 1A 05 00 92")));
    radio.clearReceived();
    click("PushWrite4");
    ASSERT_TRUE(WaitForAnswers(radio));
    EXPECT_TRUE(radio.receivedFrames().constLast().startsWith(hex("FE FE 70 00 1A 05 00 12")));

    // 100 Hz units, least significant first; the split offset leads with its sign.
    EXPECT_EQ(setup.value(55).toHex(' ').toStdString(), "00 10 00");
    EXPECT_EQ(setup.value(53).left(3).toHex(' ').toStdString(), "00 25 00");
    EXPECT_EQ(cw.value("1A 05 00 99"), 77);
}

} // namespace
} // namespace velk::test
