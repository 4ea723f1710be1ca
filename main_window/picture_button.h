#pragma once
// A raised button without a caption that shows a 32 x 32 picture. The colour of
// the picture's lower-left pixel is transparent; the hint shows after the mouse
// has rested on the button for half a second and goes after 2.5 seconds.
#include <QToolButton>

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &picturePath, const QString &hint, bool handCursor);

protected:
    bool event(QEvent *event) override;
};
