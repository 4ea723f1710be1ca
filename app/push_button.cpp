#include "app/push_button.h"

#include <QPushButton>

QPushButton *makePushButton(QWidget *parent, const QString &caption, const QRect &geometry,
                            const QString &objectName) {
    auto *button = new QPushButton(caption, parent);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setAutoDefault(true);  // Enter clicks the button that has the focus, and no other
    return button;
}
