#pragma once
// An information window (Version, Credits, Known bugs, Support, What's new):
// fixed text in labels, on two of them the signature picture, and one OK button
// that closes the window. What each one shows is its record
// (info_window_records.h).
#include "app/app_window.h"
#include "info_windows/info_window_records.h"

class GraphicPanel;
class QLabel;
class QPushButton;

// A button-face client surface with the labels, at most one picture box, and
// the OK button, the only control that takes the focus. Enter and Space on the
// button close the window; Escape does nothing.
class InfoWindow : public AppWindow {
    Q_OBJECT
public:
    InfoWindow(QWidget *owner, info_windows::Record record);

    // The controls, with their design names as objectNames; null until the
    // window is built.
    GraphicPanel *client = nullptr;            // the labels, painted in the order of their numbers
    QPushButton *okButton = nullptr;           // "Button1", "OK"
    QLabel *signaturePicture = nullptr;        // "Image1"; only on the Version and Support windows

    void closeClicked();

protected:
    void buildWindow() override;

private:
    void addLabels();
    void addOkButton();
    void addPicture(const QRect &box);

    info_windows::Record record_;
};
