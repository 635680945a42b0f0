// The whole window as a user sees it at the desktop's default font.
#include "app/AppShell.h"
#include "app/WinMain.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/Paths.h"
#include "platform/TabPanel.h"
#include "support/RecordingUi.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <algorithm>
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
