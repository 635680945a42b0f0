#include "platform/CaptionFit.h"

#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

namespace velk {

namespace {

// Below this a caption could no longer be read.
constexpr int kSmallestCaption = 8;

QSize textSize(const QWidget *w, const QString &text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text);
}

bool fitsRoom(const QSize &text, const QRect &room)
{
    return text.width() <= room.width() && text.height() <= room.height();
}

// One line laid into room: as wide as the text advances, as tall as its
// letters reach (a line's blank top and bottom may touch a neighbour).
QRect glyphs(const QWidget *w, const QString &text, Qt::Alignment align, const QRect &room)
{
    const QFontMetrics m = w->fontMetrics();
    const QRect line =
        QStyle::alignedRect(w->layoutDirection(), align, QSize(textSize(w, text).width(), m.height()), room);
    const QRect tight = m.tightBoundingRect(text);
    return QRect(line.left(), line.top() + m.ascent() + tight.top(), line.width(), tight.height());
}

QStyleOptionButton buttonOption(const QAbstractButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return option;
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

QRect groupPart(const QGroupBox *g, QStyle::SubControl part)
{
    const QStyleOptionGroupBox option = groupOption(g);
    return g->style()->subControlRect(QStyle::CC_GroupBox, &option, part, g);
}

QRect labelRoom(const QLabel *label)
{
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

QRect checkBoxRoom(const QCheckBox *box)
{
    const QStyleOptionButton option = buttonOption(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
}

bool hasCaption(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w);
}

// Whether the caption fits the room its style gives it inside the control.
bool fitsItsRoom(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text().isEmpty() || label->wordWrap() ||
               fitsRoom(textSize(label, label->text()), labelRoom(label));
    if (auto *box = qobject_cast<const QCheckBox *>(w)) {
        const QRect room = checkBoxRoom(box);
        return room.width() <= 0 || box->text().isEmpty() || fitsRoom(textSize(box, box->text()), room);
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return true;
        const QStyleOptionButton option = buttonOption(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return fitsRoom(textSize(button, button->text()) + QSize(margin, 0), room);
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        const QRect title = groupPart(group, QStyle::SC_GroupBoxLabel);
        return group->title().isEmpty() ||
               (group->rect().contains(title) && textSize(group, group->title()).width() <= title.width());
    }
    if (auto *panel = qobject_cast<const QTabWidget *>(w))
        return panel->tabBar()->sizeHint().width() <= panel->width();
    return true;
}

// Where a control draws, in its own coordinates: its caption (with a check
// box's indicator, a group box's title, a push button's face) in text, the
// rest in other.
struct Ink {
    std::vector<QRect> text;
    std::vector<QRect> other;
};

Ink inkOf(const QWidget *w)
{
    Ink ink;
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->text().isEmpty())
            ink.text.push_back(glyphs(label, label->text(), label->alignment(), labelRoom(label)));
    } else if (auto *box = qobject_cast<const QCheckBox *>(w)) {
        const QStyleOptionButton option = buttonOption(box);
        ink.text.push_back(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
        const QRect room = checkBoxRoom(box);
        if (room.width() > 0 && !box->text().isEmpty())
            ink.text.push_back(glyphs(box, box->text(), Qt::AlignLeft | Qt::AlignVCenter, room));
    } else if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        if (!group->title().isEmpty())
            ink.text.push_back(groupPart(group, QStyle::SC_GroupBoxLabel));
        const QRect f = groupPart(group, QStyle::SC_GroupBoxFrame);
        ink.other = {QRect(f.left(), f.top(), f.width(), 1), QRect(f.left(), f.bottom(), f.width(), 1),
                     QRect(f.left(), f.top(), 1, f.height()), QRect(f.right(), f.top(), 1, f.height())};
    } else if (qobject_cast<const QPushButton *>(w)) {
        ink.text.push_back(w->rect());
    } else {
        ink.other.push_back(w->rect());
    }
    return ink;
}

// The given rectangle of a static text widened to its text, the text staying
// where its alignment puts it; any other control keeps its rectangle.
QRect widenedFor(const QWidget *w, const QRect &given)
{
    auto *label = qobject_cast<const QLabel *>(w);
    if (!label || label->text().isEmpty() || label->wordWrap())
        return given;
    const int extra = textSize(label, label->text()).width() - labelRoom(label).width();
    if (extra <= 0)
        return given;
    const Qt::Alignment h =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignRight)
        return given.adjusted(-extra, 0, 0, 0);
    if (h & Qt::AlignHCenter)
        return given.adjusted(-extra / 2, 0, extra - extra / 2, 0);
    return given.adjusted(0, 0, extra, 0);
}

// The pages of tab panels the widget lies on, innermost first.
std::vector<const QWidget *> pagesOf(const QWidget *w)
{
    std::vector<const QWidget *> pages;
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget *>(w->parentWidget()) &&
            qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget()))
            pages.push_back(w);
    return pages;
}

// On every tab panel that holds both, both lie on the same page.
bool shownTogether(const QWidget *a, const QWidget *b)
{
    for (const QWidget *pa : pagesOf(a))
        for (const QWidget *pb : pagesOf(b))
            if (pa->parentWidget() == pb->parentWidget() && pa != pb)
                return false;
    return true;
}

bool related(const QWidget *a, const QWidget *b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

} // namespace

CaptionFitter::CaptionFitter(QWidget *content) : content_(content) {}

void CaptionFitter::place(QWidget *control, const QRect &given, const QPoint &origin)
{
    index_.insert(control, placed_.size());
    // Sizes given in points are not the layouts'; only pixel sizes are fitted.
    const int pixels = hasCaption(control) ? control->font().pixelSize() : 0;
    placed_.push_back({control, given, origin, given, pixels});
    fit(control);
    for (QWidget *neighbour : neighboursOf(control))
        fit(neighbour);
}

const CaptionFitter::Placement &CaptionFitter::placement(const QWidget *control) const
{
    return placed_[index_.value(control)];
}

void CaptionFitter::setWindowRect(QWidget *control, const QRect &rect)
{
    Placement &p = placed_[index_.value(control)];
    p.now = rect;
    control->setGeometry(rect.translated(-p.origin));
}

// Where a control's holder shows it, in window coordinates: inside a group
// box's frame, on a tab panel's page, in the window.
QRect CaptionFitter::holderArea(const QWidget *control) const
{
    QWidget *holder = control->parentWidget();
    if (auto *group = qobject_cast<QGroupBox *>(holder); group && index_.contains(group))
        return groupPart(group, QStyle::SC_GroupBoxContents).translated(placement(group).now.topLeft());
    if (holder && qobject_cast<QStackedWidget *>(holder->parentWidget()))
        if (auto *panel = qobject_cast<TabPanel *>(holder->parentWidget()->parentWidget());
            panel && index_.contains(panel)) {
            // The page's frame is as wide at the right and bottom as at the left.
            const QPoint page = panel->pageOrigin();
            return placement(panel).now.adjusted(page.x(), page.y(), -page.x(), -page.x());
        }
    return content_->rect();
}

std::vector<QWidget *> CaptionFitter::neighboursOf(const QWidget *control) const
{
    std::vector<QWidget *> out;
    const QRect rect = placement(control).now;
    for (const Placement &other : placed_)
        if (other.control != control && other.now.intersects(rect) && !related(control, other.control) &&
            shownTogether(control, other.control))
            out.push_back(other.control);
    return out;
}

bool CaptionFitter::fits(const QWidget *control) const
{
    if (!fitsItsRoom(control))
        return false;
    const Placement &p = placement(control);
    if (p.now != p.given && !holderArea(control).contains(p.now))
        return false;
    const Ink own = inkOf(control);
    for (const QWidget *neighbour : neighboursOf(control)) {
        const QPoint there = placement(neighbour).now.topLeft();
        const Ink ink = inkOf(neighbour);
        for (const QRect &text : own.text)
            for (const auto *rects : {&ink.text, &ink.other})
                for (const QRect &r : *rects)
                    if (text.translated(p.now.topLeft()).intersects(r.translated(there)))
                        return false;
    }
    return true;
}

// The largest size up to the given one at which the caption fits, widened
// if it must be. When none fits, the layout itself is at fault: the caption
// keeps its given size and place.
void CaptionFitter::fit(QWidget *control)
{
    const Placement &p = placement(control);
    if (p.pixels <= 0 || fits(control))
        return;
    QFont font = control->font();
    for (int size = p.pixels; size >= kSmallestCaption; --size) {
        font.setPixelSize(size);
        control->setFont(font);
        setWindowRect(control, widenedFor(control, p.given));
        if (fits(control))
            return;
    }
    font.setPixelSize(p.pixels);
    control->setFont(font);
    setWindowRect(control, p.given);
}

} // namespace velk
