#pragma once
// The file browser dialog: one design, five windows. The user walks drives and
// directories, picks or types a name, and the action button loads a pane from
// that file or writes a pane to it.
#include "app/tform.h"

#include <QString>
#include <functional>

struct DialogDesign {
    QString caption;
    QString buttonCaption;
    QPoint framePosition;
    QSize clientSize;
    int controlsOffset = 0;  // the open-list-1 dialog has its controls 16 px lower
};

class FileBrowserDialog : public TForm {
    Q_OBJECT
public:
    using Action = std::function<void(const QString &name)>;

    FileBrowserDialog(QWidget *owner, const DialogDesign &design);
    // What the action button does with the name box's text (load or save).
    void setAction(Action action) { action_ = std::move(action); }

protected:
    Action action_;
};
