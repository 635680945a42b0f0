#pragma once

#include <QWidget>

namespace velk {

// The About box: not modal, one at a time, closed by "Okay" or any key.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the open box again, or makes a new one.
    static AboutWindow *showSingle(QWidget *parent = nullptr);
    // The open box, or nullptr.
    static AboutWindow *current();

    static const QString kWebAddress;
    static const QString kMailAddress;

    void Canvas1_MouseDown();
    void Canvas2_MouseDown();
    void PushOkay_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit AboutWindow(QWidget *parent);
};

} // namespace velk
