/*
 * Builds each window control from one layout row. create asks holderOf for the widget the control
 * lives in (the window content, a named holder, or a page of a tab panel) and that holder's
 * top-left in window coordinates. It then has make build and style the widget, records the window
 * rectangle so later rows held by this control can find their origin, sets the geometry relative
 * to the holder, registers the control by name and index, and passes it to the caption fitter. A
 * holder's row must come before the rows it holds, since holderOf looks the holder up by name and
 * by its recorded rectangle.
 */
#include "platform/ControlFactory.h"

#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace velk {

namespace {

void applyColors(QWidget *w, const LayoutRow &s, QColor background)
{
    // The text colour goes to all three text roles so a label, a field and a button each show it;
    // the background only sets Base, the fill of text-entry widgets.
    QPalette p = w->palette();
    if (s.textColor.isValid()) {
        p.setColor(QPalette::WindowText, s.textColor);
        p.setColor(QPalette::Text, s.textColor);
        p.setColor(QPalette::ButtonText, s.textColor);
    }
    if (background.isValid())
        p.setColor(QPalette::Base, background);
    w->setPalette(p);
}

QWidget *makeEdit(const LayoutRow &s)
{
    auto *e = new QLineEdit;
    if (!s.mask.isEmpty())
        e->setInputMask(s.mask);
    if (s.maxLength > 0)
        e->setMaxLength(s.maxLength);
    e->setReadOnly(s.readOnly);
    e->setAlignment(s.align);
    e->setText(s.text);
    // make skips applyColors for edit fields, so this call alone colours them, with the house
    // background unless the row names one.
    applyColors(e, s, s.background.isValid() ? s.background : QColor(kEditBackground));
    return e;
}

QWidget *makePop(const LayoutRow &s)
{
    auto *c = new QComboBox;
    c->addItems(s.items);
    c->setCurrentIndex(s.listIndex);
    return c;
}

QWidget *makeSlider(const LayoutRow &s)
{
    auto *sl = new QSlider(Qt::Horizontal);
    sl->setRange(s.minimum, s.maximum);
    sl->setValue(s.value);
    sl->setSingleStep(s.lineStep);
    sl->setPageStep(s.pageStep);
    return sl;
}

QWidget *makeList(const LayoutRow &s)
{
    // The list box sets its own name and index property; the headings also set its column count,
    // one column per heading.
    auto *l = new ListBox(QString::fromLatin1(s.name), s.index);
    l->SetHeadings(s.items);
    return l;
}

QWidget *makeTab(const LayoutRow &s)
{
    auto *t = new TabPanel;
    // One empty page per caption; a row held by this panel picks its page through holderOf.
    for (const QString &caption : s.items)
        t->addTab(new QWidget, caption);
    if (s.listIndex >= 0)
        t->setCurrentIndex(s.listIndex);
    return t;
}

} // namespace

ControlFactory::ControlFactory(Controls &controls, QWidget *content)
    : controls_(controls), content_(content), captions_(content)
{
}

QWidget *ControlFactory::holderOf(const LayoutRow &row, QPoint *origin) const
{
    *origin = {};
    // A row with no parent sits directly on the window content at origin (0,0).
    if (!row.parent)
        return content_;
    QWidget *parent = controls_.find(QString::fromLatin1(row.parent));
    Q_ASSERT_X(parent, "ControlFactory", "holder must be created before its controls");
    // With assertions off, a missing holder falls back to the content widget.
    if (!parent)
        return content_;
    // The holder's recorded window rectangle gives the offset; a group box at (10,20) puts a child
    // row at (15,40) at (5,20) inside it.
    const QPoint parentOrigin = windowRects_.value(parent).topLeft();
    if (auto *tab = qobject_cast<TabPanel *>(parent)) {
        *origin = parentOrigin + tab->pageOrigin();
        return tab->page(row.page);
    }
    *origin = parentOrigin;
    return parent;
}

QWidget *ControlFactory::make(const LayoutRow &s, QWidget *holder) const
{
    QWidget *w = nullptr;
    switch (s.kind) {
    case ControlKind::Static: {
        auto *l = new QLabel(s.text);
        l->setAlignment(s.align);
        w = l;
        break;
    }
    case ControlKind::Edit:
        w = makeEdit(s);
        break;
    case ControlKind::Pop:
        w = makePop(s);
        break;
    case ControlKind::Check:
        w = new QCheckBox(s.text);
        break;
    case ControlKind::Push: {
        auto *b = new QPushButton(s.text);
        b->setAutoDefault(false);
        b->setDefault(s.isDefault);
        w = b;
        break;
    }
    case ControlKind::Slider:
        w = makeSlider(s);
        break;
    case ControlKind::Group:
        w = new QGroupBox(s.text);
        break;
    case ControlKind::List:
        w = makeList(s);
        break;
    case ControlKind::Progress: {
        auto *p = new QProgressBar;
        p->setRange(s.minimum, s.maximum);
        p->setValue(s.value);
        p->setTextVisible(false);
        w = p;
        break;
    }
    case ControlKind::Tab:
        w = makeTab(s);
        break;
    }
    // The parent is set before font and colours so the widget is already inside its holder when
    // styled.
    w->setParent(holder);
    if (s.kind != ControlKind::Edit)
        applyColors(w, s, s.background);
    QFont f = w->font();
    // Font size is in pixels from the row, so captions keep their drawn size whatever the screen's
    // resolution.
    f.setPixelSize(s.fontSize);
    f.setBold(s.bold);
    w->setFont(f);
    if (auto *list = qobject_cast<ListBox *>(w)) // rows as tall as their text, as the framework drew them
        list->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
    if (!s.toolTip.isEmpty())
        w->setToolTip(s.toolTip);
    w->setEnabled(s.enabled);
    w->setHidden(!s.visible);
    return w;
}

QWidget *ControlFactory::create(const LayoutRow &row)
{
    QPoint origin;
    QWidget *holder = holderOf(row, &origin);
    QWidget *w = make(row, holder);
    const QRect windowRect(row.left, row.top, row.width, row.height);
    // Recorded before any later row can name this control as holder, since holderOf reads the
    // rectangle back.
    windowRects_.insert(w, windowRect);
    w->setGeometry(windowRect.translated(-origin));
    controls_.add(w, QString::fromLatin1(row.name), row.index);
    // Placed last: the caption fitter works on a widget that is already parented, positioned and
    // styled, and gets the unshifted window rectangle with the holder origin.
    captions_.place(w, windowRect, origin);
    return w;
}

void ControlFactory::create(std::span<const LayoutRow> rows)
{
    for (const LayoutRow &row : rows)
        create(row);
}

} // namespace velk
