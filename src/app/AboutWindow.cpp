/*
 * Shows the About box as a single non-modal window that deletes itself on close. Its labels and
 * Okay button come from a layout table through ControlFactory; two link spots, each a click area
 * plus a press forwarder on its label, open the web address or a mail link through Ui. Okay or any
 * key press closes the box, and paintEvent frames its edge.
 */
#include "app/AboutWindow.h"

#include "platform/ControlFactory.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace velk {

const QString AboutWindow::kWebAddress = QStringLiteral("https://velkram7000.example/");
const QString AboutWindow::kMailAddress = QStringLiteral("dev@velkram7000.example");

namespace {

const QColor kLinkColor(0x0C, 0x1F, 0xB9);
const QColor kBorderColor(0xBE, 0xC8, 0xE7);

// Guarded pointer to the open box: it turns null when the window is deleted on close, so
// showSingle then builds a new box and current() returns nullptr.
QPointer<AboutWindow> single;

// A transparent area that reports presses.
class ClickArea : public QWidget {
public:
    ClickArea(QWidget *parent, std::function<void()> onPress) : QWidget(parent), onPress_(std::move(onPress))
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Fires on the press of any mouse button, not on its release.
    void mousePressEvent(QMouseEvent *) override { onPress_(); }

private:
    std::function<void()> onPress_;
};

// Gives a label's presses to a handler.
class PressForwarder : public QObject {
public:
    PressForwarder(QWidget *label, std::function<void()> onPress) : QObject(label), onPress_(std::move(onPress))
    {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }

protected:
    // Only a button press is taken, and it is consumed so the label never sees it; every other
    // event, double clicks included, passes on unchanged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        onPress_();
        return true;
    }

private:
    std::function<void()> onPress_;
};

// Pixel positions in the fixed 394 by 254 box; StaticText5 shows kMailAddress itself, so the label
// always matches the mail link.
std::vector<LayoutRow> aboutLayout()
{
    using K = ControlKind;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {.kind = K::Static, .name = "StaticText1", .left = 15, .top = 13, .width = 365, .height = 51,
         .text = QStringLiteral("VELkram7000 Ver. 1.3.1"), .fontSize = 28, .align = Qt::AlignCenter},
        {.kind = K::Static, .name = "StaticText2", .left = 20, .top = 150, .width = 239, .height = 27,
         .text = QStringLiteral("For further information  see:"), .fontSize = 14, .align = left},
        {.kind = K::Static, .name = "StaticLink", .left = 179, .top = 180, .width = 190, .height = 20,
         .text = QStringLiteral("velkram7000.example"), .fontSize = 12, .align = left, .textColor = kLinkColor},
        {.kind = K::Static, .name = "StaticText4", .left = 281, .top = 64, .width = 110, .height = 20,
         .text = QStringLiteral("07-Mar-2007"), .fontSize = 12, .align = left},
        {.kind = K::Static, .name = "StaticText3", .left = 20, .top = 82, .width = 269, .height = 26,
         .text = QStringLiteral("by the VELkram7000 developers"), .fontSize = 14, .align = left},
        {.kind = K::Push, .name = "PushOkay", .left = 39, .top = 212, .width = 69, .height = 20,
         .text = QStringLiteral("Okay"), .fontSize = 12, .isDefault = true},
        {.kind = K::Static, .name = "StaticText5", .left = 210, .top = 112, .width = 160, .height = 20,
         .text = AboutWindow::kMailAddress, .fontSize = 12, .align = left, .textColor = kLinkColor},
    };
}

} // namespace

// CustomizeWindowHint with only a title hint asks for a title bar without window buttons, leaving
// Okay and the keyboard as the ways to close.
AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About VELkram7000"));
    setFixedSize(394, 254);
    setFocusPolicy(Qt::StrongFocus);

    // The click areas lie under their labels.
    auto *canvas1 = new ClickArea(this, [this] { Canvas1_MouseDown(); });
    // Created before the labels, so the labels, as later siblings, are drawn on top of them.
    canvas1->setGeometry(175, 179, 190, 20);
    auto *canvas2 = new ClickArea(this, [this] { Canvas2_MouseDown(); });
    canvas2->setGeometry(206, 113, 160, 20);

    Controls controls;
    ControlFactory factory(controls, this);
    const std::vector<LayoutRow> layout = aboutLayout();
    factory.create(layout);
    // A link's label is a little larger than its click area: the label
    // takes its own presses with the same effect.
    new PressForwarder(controls.find(QStringLiteral("StaticLink")), [this] { Canvas1_MouseDown(); });
    new PressForwarder(controls.find(QStringLiteral("StaticText5")), [this] { Canvas2_MouseDown(); });
    auto *okay = controls.get<QPushButton>(QStringLiteral("PushOkay"));
    okay->setFocusPolicy(Qt::NoFocus); // every key goes to the box itself
    connect(okay, &QPushButton::clicked, this, &AboutWindow::PushOkay_Action);
}

// parent is used only when a new box is built; an open box is shown, raised and activated as it
// is.
AboutWindow *AboutWindow::showSingle(QWidget *parent)
{
    if (!single)
        single = new AboutWindow(parent);
    single->show();
    single->raise();
    single->activateWindow();
    return single;
}

AboutWindow *AboutWindow::current() { return single; }

void AboutWindow::Canvas1_MouseDown() { Ui::get().openUrl(kWebAddress); }

// Same openUrl call as the web link, with a mailto: prefix so the mail address opens a new
// message.
void AboutWindow::Canvas2_MouseDown() { Ui::get().openUrl(QStringLiteral("mailto:") + kMailAddress); }

void AboutWindow::PushOkay_Action() { close(); }

// Every key press closes, Return and Space included, since the Okay button never takes focus.
void AboutWindow::keyPressEvent(QKeyEvent *) { close(); }

void AboutWindow::paintEvent(QPaintEvent *)
{
    // The border: four 10-pixel lines along the edges.
    QPainter p(this);
    // A 10-pixel pen is centred on each line, so y = 5 paints rows 0 to 10 and x = 389 paints
    // columns 384 to 394.
    p.setPen(QPen(kBorderColor, 10));
    p.drawLine(0, 5, 391, 5);
    p.drawLine(0, 249, 390, 249);
    p.drawLine(5, 0, 5, 241);
    p.drawLine(389, 1, 389, 251);
}

} // namespace velk
