// The whole window as a user sees it at the desktop's default font: every
// caption shows its whole text and no text lies under or over a
// neighbour, and the lists' last columns lie inside the lists.
#include "app/AppShell.h"
#include "app/WinMain.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "platform/TabPanel.h"
#include "support/RecordingUi.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk::test {
namespace {

class WindowLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetPreferencesFolder(dir.path());
        win = CreateMainWindow();
        win->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        win.reset();
        SetPreferencesFolder(QString());
    }

    // Shows the tab and lets the views lay themselves out.
    void showTab(int tab)
    {
        win->TabMain()->setCurrentIndex(tab);
        QApplication::processEvents();
    }

    QRect inWindow(const QWidget *w, const QRect &r) const
    {
        return QRect(w->mapTo(win.get(), r.topLeft()), r.size());
    }

    QTemporaryDir dir;
    RecordingUi ui;
    std::unique_ptr<WinMain> win;
};

int textWidth(const QWidget *w, const QString &text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

std::string str(const QRect &r)
{
    return QStringLiteral(" (%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Where a control puts ink, in window coordinates: a text control's text
// (with a check box's indicator, a group box's title and border lines, a
// button's whole face); any other control's whole rectangle. The text
// rectangles come first, `texts` of them.
struct Ink {
    const QWidget *control;
    std::vector<QRect> rects;
    size_t texts = 0;
};

std::string nameOf(const QWidget *w)
{
    const int index = Controls::indexOf(w);
    return (w->objectName() + (index >= 0 ? QStringLiteral(" %1").arg(index) : QString())).toStdString();
}

std::string quoted(const QString &text) { return " \"" + text.toStdString() + "\""; }

// The glyphs of one line of text laid into room with this alignment: as wide
// as the text advances, as tall as its letters reach.
QRect glyphs(const QWidget *w, const QString &text, Qt::Alignment align, const QRect &room)
{
    const QFontMetrics m = w->fontMetrics();
    const QRect line = QStyle::alignedRect(w->layoutDirection(), align, QSize(textWidth(w, text), m.height()), room);
    const QRect tight = m.tightBoundingRect(text);
    return QRect(line.left(), line.top() + m.ascent() + tight.top(), line.width(), tight.height());
}

QStyleOptionGroupBox groupOption(const QGroupBox *g)
{
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return option;
}

// Measures a control's text against the room its style gives it and
// returns where it puts ink.
Ink measure(const QWidget *w, const std::function<QRect(const QWidget *, const QRect &)> &inWindow)
{
    const std::string name = nameOf(w);
    const QRect rect = w->rect();
    Ink ink{w, {}};
    auto text = [&](const QRect &r) {
        ink.rects.push_back(inWindow(w, r));
        ++ink.texts;
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            EXPECT_LE(textWidth(label, label->text()), room.width()) << name << quoted(label->text());
            EXPECT_LE(label->fontMetrics().height(), room.height()) << name;
            text(glyphs(label, label->text(), label->alignment(), room));
        }
        return ink;
    }
    if (auto *box = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        if (room.width() > 0) { // else its caption is not meant to be seen
            EXPECT_LE(textWidth(box, box->text()), room.width()) << name << quoted(box->text());
            EXPECT_LE(room.right(), rect.right()) << name;
            text(glyphs(box, box->text(), Qt::AlignLeft | Qt::AlignVCenter, room));
        }
        text(indicator);
        return ink;
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        EXPECT_LE(textWidth(button, button->text()) + margin, room.width()) << name << quoted(button->text());
        EXPECT_LE(button->fontMetrics().height(), room.height()) << name;
        text(rect);
        return ink;
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        const QStyleOptionGroupBox option = groupOption(group);
        const QStyle *style = group->style();
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        if (!group->title().isEmpty()) {
            EXPECT_TRUE(rect.contains(title)) << name << quoted(group->title());
            EXPECT_LE(textWidth(group, group->title()), title.width()) << name;
            text(title);
        }
        for (const QRect &line : {QRect(frame.left(), frame.top(), frame.width(), 1),
                                  QRect(frame.left(), frame.bottom(), frame.width(), 1),
                                  QRect(frame.left(), frame.top(), 1, frame.height()),
                                  QRect(frame.right(), frame.top(), 1, frame.height())})
            ink.rects.push_back(inWindow(group, line));
        return ink;
    }
    if (auto *panel = qobject_cast<const QTabWidget *>(w)) {
        const QTabBar *bar = panel->tabBar();
        for (int t = 0; t < panel->count(); ++t) {
            const QRect tab = bar->tabRect(t);
            EXPECT_TRUE(bar->rect().contains(tab)) << name << quoted(panel->tabText(t));
            EXPECT_LE(textWidth(bar, panel->tabText(t)), tab.width()) << name << quoted(panel->tabText(t));
        }
        EXPECT_TRUE(rect.contains(bar->geometry())) << name;
    }
    ink.rects.push_back(inWindow(w, rect));
    return ink;
}

// Every text fits its room and lies on no other control seen with it: in
// every view the user can have, each tab and each page of the Setup tab's
// inner panel. A control its holder shows counts also while it is hidden
// itself (the status line during a transfer, the SSB shape boxes).
TEST_F(WindowLook, EveryCaptionShowsItsWholeTextClearOfItsNeighbours)
{
    // Measured in the font a Debian desktop draws its system font with, as
    // scripts/deps.sh installs it, wherever the tests run.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
    auto *inner = win->controls().get<TabPanel>(QStringLiteral("TabPanel2"));
    ASSERT_NE(inner, nullptr);
    size_t texts = 0;
    auto checkView = [&](const std::string &view) {
        std::vector<Ink> inks;
        for (const QWidget *w : win->controls().inCreationOrder())
            if (w->parentWidget()->isVisible())
                inks.push_back(measure(w, [this](const QWidget *c, const QRect &r) { return inWindow(c, r); }));
        for (const Ink &a : inks) {
            texts += a.texts;
            for (const Ink &b : inks) {
                if (a.control == b.control || a.control->isAncestorOf(b.control) ||
                    b.control->isAncestorOf(a.control))
                    continue;
                for (size_t i = 0; i < a.texts; ++i)
                    for (const QRect &r : b.rects)
                        EXPECT_FALSE(a.rects[i].intersects(r)) << view << ": " << nameOf(a.control)
                                                               << str(a.rects[i]) << " meets " << nameOf(b.control)
                                                               << str(r);
            }
        }
    };
    for (int t = 0; t < win->TabMain()->count(); ++t) {
        showTab(t);
        const std::string tab = win->TabMain()->tabText(t).toStdString();
        if (!inner->isVisible()) {
            checkView(tab);
            continue;
        }
        for (int page = 0; page < inner->count(); ++page) {
            inner->setCurrentIndex(page);
            QApplication::processEvents();
            checkView(tab + " / " + inner->tabText(page).toStdString());
        }
    }
    EXPECT_GT(texts, 200u); // the walk saw the captions
}

// A list's column without a width of its own takes what remains of the
// list's width: the last heading shows, and so does the change mark in the
// last column.
TEST_F(WindowLook, ListsLastColumnFillsTheRestOfTheList)
{
    const struct {
        const char *list;
        int tab;
        const char *mark;
    } lists[] = {{"ListMem", 0, "Edit"}, {"ListVFO", 4, "X"}};
    for (const auto &c : lists) {
        showTab(c.tab);
        auto *list = win->controls().get<ListBox>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        const int last = list->ColumnCount() - 1;
        list->SetCell(0, last, QString::fromLatin1(c.mark));
        QApplication::processEvents();

        const QHeaderView *header = list->horizontalHeader();
        const int left = header->sectionViewportPosition(last);
        EXPECT_EQ(left + header->sectionSize(last), list->viewport()->width()) << c.list;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        EXPECT_LE(textWidth(header, list->Heading(last)) + 2 * margin, header->sectionSize(last)) << c.list;
        EXPECT_LE(header->width(), list->viewport()->width()) << c.list;

        const QRect cell = list->visualRect(list->model()->index(0, last));
        EXPECT_TRUE(list->viewport()->rect().contains(cell)) << c.list << str(cell);
        EXPECT_LE(list->fontMetrics().horizontalAdvance(QString::fromLatin1(c.mark)), cell.width()) << c.list;
    }
}

} // namespace
} // namespace velk::test
