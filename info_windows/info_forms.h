#pragma once
// The five information windows: Version, Credits, Known bugs, Support and
// What's new. Each shows fixed text in labels, two of them also the signature
// picture, and one OK button that closes the window.
#include "app/app_window.h"

#include <QPoint>
#include <QString>
#include <vector>

class GraphicPanel;
class QLabel;
class QPushButton;

// What the five windows share: a button-face client surface with the labels,
// at most one picture box, and the OK button, the only control that takes the
// focus. Enter and Space on the button close the window; Escape does nothing.
class InfoForm : public AppWindow {
    Q_OBJECT
public:
    // How a label is drawn. Every face is the window's sans-serif face in the
    // window-text colour, except the repair mark: pure green on the menu colour.
    enum class Face { Regular, Bold8, Bold10, Bold14, Strike8, BoldStrike10, RepairMark };
    struct LabelData {
        QString name;
        QPoint topLeft;
        Face face;
        QString text;
    };

    // Controls, by their names in the window's design; null until it is built.
    GraphicPanel *client = nullptr;  // the labels, painted in the order of their numbers
    QPushButton *Button1 = nullptr;  // "OK"
    QLabel *Image1 = nullptr;        // the signature picture; only on the Version and Support windows

    void Button1Click();

protected:
    InfoForm(QWidget *owner, const QString &objectName, const QString &caption, QPoint framePosition,
             QSize clientSize);
    // Creates the client surface, then the window's own labels, picture and button.
    void buildWindow() override;
    virtual void buildContent() = 0;
    void addLabels(const std::vector<LabelData> &labels);
    void addOkButton(const QRect &geometry);
    // A box showing the signature picture at its natural size from its top-left
    // corner: what lies outside the box is cut off, what the picture does not
    // cover shows the window's background.
    void addPicture(const QRect &box);
};

class TForm7 : public InfoForm {  // Version
    Q_OBJECT
public:
    explicit TForm7(QWidget *owner);

protected:
    void buildContent() override;
};

class TForm8 : public InfoForm {  // Credits
    Q_OBJECT
public:
    explicit TForm8(QWidget *owner);

protected:
    void buildContent() override;
};

class TForm9 : public InfoForm {  // Known bugs
    Q_OBJECT
public:
    explicit TForm9(QWidget *owner);

protected:
    void buildContent() override;
};

class TForm10 : public InfoForm {  // Support
    Q_OBJECT
public:
    explicit TForm10(QWidget *owner);

protected:
    void buildContent() override;
};

class TForm13 : public InfoForm {  // What's new
    Q_OBJECT
public:
    explicit TForm13(QWidget *owner);

protected:
    void buildContent() override;
};
