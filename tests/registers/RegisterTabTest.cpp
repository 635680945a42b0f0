// The register list and the tab's controls as the window creates them.
#include "RegisterTabFixture.h"

#include "platform/ListBox.h"
#include "platform/TabPanel.h"
#include "registers/RegisterContents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace velk::test {
namespace {

using RegisterList = RegisterTabFixture;

// A fresh tab has 39 rows of ten columns with only the labels in column 0, no selected row, and no
// recorded box or beep.
TEST_F(RegisterList, StartsWithTheLabelsOnlyAndTheEditorAtRest)
{
    ASSERT_EQ(list()->ListCount(), 39);
    ASSERT_EQ(list()->ColumnCount(), 10);
    EXPECT_EQ(list()->Heading(0), QStringLiteral("VFO"));
    EXPECT_EQ(list()->Heading(9), QStringLiteral("Edit"));
    for (int r = 0; r < 39; ++r) {
        EXPECT_EQ(list()->Cell(r, 0), RegisterContents::label(r));
        for (int c = 1; c < 10; ++c)
            EXPECT_TRUE(list()->Cell(r, c).isEmpty()) << r << "," << c;
    }
    EXPECT_EQ(list()->Cell(34, 0), QStringLiteral("70cm/2"));
    EXPECT_EQ(list()->ListIndex(), -1);
    // An empty result means every control named in the script matched.
    EXPECT_EQ(script().mismatches("PopMode5=CW PopFilter5=1 PopRXSub5=Off PopTXSub5=Off PopDTCS5=Off PopCode5= "
                                  "PopDup5=Off EditQRG5= -PopRXSub5 -PopTXSub5 -PopDTCS5 -PopCode5 -PopDup5"),
              QString());
    EXPECT_TRUE(win->control(QStringLiteral("PushDefault5"))->isHidden());
    EXPECT_FALSE(tab->CheckWriteAll5()->isChecked());
    const QString captions = win->controls().get<QLabel>(QStringLiteral("StaticText36"))->text();
    // The captions are one fixed string, so its length of 103 catches any change to its spacing.
    EXPECT_EQ(captions.size(), 103);
    EXPECT_TRUE(captions.startsWith(QStringLiteral("QRG                  Mode"))) << captions.toStdString();
    EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(RegisterList, RowsArePaintedByRegisterWhateverTheirContents)
{
    setRow(4, QStringLiteral("3600.000|FM|1|Off|88.5|Off|-|DUP-|X"));
    // The colour depends only on r % 3, the register's place within its band: rows 0, 3 and 6 get
    // F5DCDC and rows 1, 4 and 7 DCDCFF, and the filled row 4 still gets DCDCFF.
    const QColor colours[] = {QColor(0xF5DCDC), QColor(0xDCDCFF), QColor(0xDCF5DC)};
    for (int r = 0; r < 39; ++r)
        for (int c : {0, 1, 9}) {
            QColor colour;
            // Every call returns false and still hands back the colour.
            EXPECT_FALSE(tab->ListVFO_CellBackgroundPaint(colour, r, c));
            EXPECT_EQ(colour, colours[r % 3]) << r << "," << c;
        }
}

TEST_F(RegisterList, AHeaderPressNeverSorts)
{
    setRow(0, QStringLiteral("1900.000|LSB|1|-|-|-|-||"));
    // Each press returns true, and afterwards the labels are still in register order even though
    // row 0 holds contents.
    for (int c = 0; c < 10; ++c)
        EXPECT_TRUE(tab->ListVFO_HeaderPressed(c));
    for (int r = 0; r < 39; ++r)
        EXPECT_EQ(list()->Cell(r, 0), RegisterContents::label(r));
}

TEST_F(RegisterList, TheCurrentTabCommandsPressTheTabsButtons)
{
    // "Save Default" through the menu while the tab is shown writes the file.
    win->TabMain()->setCurrentIndex(4);
    win->chooseMenuItem(QStringLiteral("FileSavetoFile"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velkram70006.plist"))));
}

} // namespace
} // namespace velk::test
