#pragma once
// The push buttons of the program's windows: placed by their window's layout
// table, and fired by Enter only when they have the focus.
#include <QString>

class QPushButton;
class QRect;
class QWidget;

QPushButton *makePushButton(QWidget *parent, const QString &caption, const QRect &geometry,
                            const QString &objectName = {});
