// Captions that the layout machinery keeps whole: a static text widens into
// free space where it can and is drawn smaller where it cannot.
#include "platform/ControlFactory.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <optional>

namespace velk {
namespace {

// The caption under test; it has no '&', so the mnemonic flag in widthAt does not change its
// measured width.
const QString kText = QStringLiteral("Speech Mode Switch:");

// Width the caption takes in the application font set to the given pixel size.
int widthAt(int pixels, const QString &text)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

TEST(CaptionFit, StaticTextWidensIntoFreeSpaceElseGetsSmaller)
{
    enum class Size { Kept, Smaller };
    enum class Place { Given, WidenedRight, WidenedBoth, WidenedLeft };
    // Width of the caption at 12 pixels, the size the test treats as not shrunk.
    const int full = widthAt(12, kText);
    const int left = 100, width = full - 8, right = left + width; // 8 pixels short at 12
    // Each case places the label 8 pixels too narrow and says whether it keeps 12 pixels or
    // shrinks, and where it ends up. A menu starting 2 pixels right of the label leaves no room to
    // widen, so the text shrinks; a menu over the label's middle already overlaps it, so nothing
    // changes; a group box from left - 10 with width + 14 has its frame at left + width + 4, which
    // also forces shrinking.
    const struct {
        const char *what;
        Qt::Alignment align;
        const char *holder; // a group box around the text, or none
        std::optional<QRect> later; // a pop-up menu placed after the text
        Size size;
        Place place;
    } cases[] = {
        {"free to the right", Qt::AlignLeft | Qt::AlignVCenter, nullptr, {}, Size::Kept, Place::WidenedRight},
        {"centred", Qt::AlignCenter, nullptr, {}, Size::Kept, Place::WidenedBoth},
        {"right-aligned", Qt::AlignRight | Qt::AlignVCenter, nullptr, {}, Size::Kept, Place::WidenedLeft},
        {"menu placed after it, just right of it", Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QRect(right + 2, 50, 80, 20), Size::Smaller, Place::Given},
        {"menu over its middle: no size helps", Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QRect(left + 20, 50, 40, 20), Size::Kept, Place::Given},
        {"group box frame right of it", Qt::AlignLeft | Qt::AlignVCenter, "GroupBox1", {}, Size::Smaller,
         Place::Given},
    };
    for (const auto &c : cases) {
        // A fresh parent and factory per case, so no control of an earlier case stands next to the
        // label.
        QWidget content;
        content.resize(600, 200);
        Controls controls;
        ControlFactory factory(controls, &content);
        if (c.holder)
            factory.create({.kind = ControlKind::Group, .name = c.holder, .left = left - 10, .top = 20,
                            .width = width + 14, .height = 100});
        auto *label = qobject_cast<QLabel *>(factory.create({.kind = ControlKind::Static, .name = "StaticSetUp",
                                                              .parent = c.holder, .left = left, .top = 50,
                                                              .width = width, .height = 20, .text = kText,
                                                              .align = c.align}));
        if (c.later)
            factory.create({.kind = ControlKind::Pop, .name = "PopSetup2", .left = c.later->left(),
                            .top = c.later->top(), .width = c.later->width(), .height = c.later->height(),
                            .items = {QStringLiteral("Off")}, .listIndex = 0});

        const QRect given = QRect(left, 50, width, 20);
        // The label's rectangle in content coordinates, so a label inside the group box is
        // compared in the same frame as the given one.
        const QRect now(label->mapTo(&content, QPoint()), label->size());
        const int pixels = label->font().pixelSize();
        // Shrinking is read from the pixel size: below 12 means the label was drawn smaller.
        EXPECT_EQ(pixels < 12, c.size == Size::Smaller) << c.what << ": " << pixels;
        // Text width at the size the label ended with; a widened label must be exactly this wide.
        const int text = widthAt(pixels, kText);
        switch (c.place) {
        case Place::Given:
            EXPECT_EQ(now, given) << c.what;
            break;
        case Place::WidenedRight:
            EXPECT_EQ(now.left(), given.left()) << c.what;
            EXPECT_EQ(now.width(), text) << c.what;
            break;
        case Place::WidenedBoth:
            // Centring may split an odd surplus unevenly, so the centre may move by one pixel.
            EXPECT_NEAR(now.center().x(), given.center().x(), 1) << c.what;
            EXPECT_EQ(now.width(), text) << c.what;
            break;
        case Place::WidenedLeft:
            EXPECT_EQ(now.right(), given.right()) << c.what;
            EXPECT_EQ(now.width(), text) << c.what;
            break;
        }
        if (c.size == Size::Smaller) {
            // A shrunk caption must then fit the width it was given.
            EXPECT_LE(text, width) << c.what;
        }
    }
}

// A check box too narrow for anything beside its indicator carries a
// caption nobody is meant to see; it keeps its size.
TEST(CaptionFit, CheckBoxWithoutRoomForItsCaptionIsLeftAlone)
{
    QWidget content;
    content.resize(200, 100);
    Controls controls;
    ControlFactory factory(controls, &content);
    QWidget *box = factory.create({.kind = ControlKind::Check, .name = "CheckSplit", .left = 68, .top = 48,
                                   .width = 20, .height = 20, .text = QStringLiteral("Untitled")});
    EXPECT_EQ(box->font().pixelSize(), 12);
    EXPECT_EQ(box->geometry(), QRect(68, 48, 20, 20));
}

} // namespace
} // namespace velk
