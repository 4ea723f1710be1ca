#pragma once
// What each information window shows: its design name, caption and place, its
// labels, where the signature picture goes and where the OK button is. One
// InfoWindow class shows any of them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace info_windows {

// How a label is drawn. Every face is the window's sans-serif face in the
// window-text colour, except the repair mark: pure green on the menu colour.
enum class Face { Regular, Bold8, Bold10, Bold14, Strike8, BoldStrike10, RepairMark };

struct Label {
    QString name;  // the label's name in the window's design
    QPoint topLeft;
    Face face;
    QString text;
};

struct Record {
    QString objectName;  // the window's name in the design ("Form7")
    QString caption;
    QPoint framePosition;
    QSize clientSize;
    std::vector<Label> labels;  // painted in this order
    // A box showing the signature picture at its natural size from its
    // top-left corner; none on most windows.
    std::optional<QRect> signatureBox;
    QRect okButton;
};

Record version();    // "Version", Form7
Record credits();    // "Credits", Form8
Record knownBugs();  // "Connaitre les bugs", Form9
Record support();    // "Support", Form10
Record whatsNew();   // "Quoi de neuf ?", Form13

}  // namespace info_windows
