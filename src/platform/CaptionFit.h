#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;

namespace velk {

// Keeps every caption whole. The layouts were drawn for a narrower system
// font than a Linux desktop's, so at the given size a caption (static text,
// check box, push button, group box title, tab titles) may not fit its
// rectangle. One rule for all of them: a static text wider than its
// rectangle first widens into the free space beside it, its text staying
// where its alignment puts it; a caption that still does not fit, or reaches
// into a neighbour, gets the largest smaller pixel size at which it fits.
// Neighbours are the controls seen together with it; placing a control
// fits again the captions it meets. A check box with no room beside its
// indicator keeps its caption unseen, as laid out.
class CaptionFitter {
public:
    explicit CaptionFitter(QWidget *content);

    // Records a control just placed at its given window rectangle, its
    // holder's top-left at origin in window coordinates, and fits it and
    // the captions it meets.
    void place(QWidget *control, const QRect &given, const QPoint &origin);

private:
    struct Placement {
        QWidget *control;
        QRect given;   // window coordinates
        QPoint origin; // of the holder, window coordinates
        QRect now;     // window coordinates, widened or not
        int pixels;    // the given font size; 0: nothing to fit
    };

    const Placement &placement(const QWidget *control) const;
    void setWindowRect(QWidget *control, const QRect &rect);
    QRect holderArea(const QWidget *control) const;
    std::vector<QWidget *> neighboursOf(const QWidget *control) const;
    bool fits(const QWidget *control) const;
    void fit(QWidget *control);

    QWidget *content_;
    std::vector<Placement> placed_;
    QHash<const QWidget *, size_t> index_;
};

} // namespace velk
