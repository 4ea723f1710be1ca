#pragma once
// How assistive technology finds a panel's painted labels: each one an
// accessible static text among the panel's children, in painting order, named
// by its text and placed where it is painted.
#include "app/graphic_panel.h"

#include <QAccessible>
#include <QTest>

namespace accessible_labels {

// The accessible view of the named label; null when there is none.
inline QAccessibleInterface *find(GraphicPanel *panel, const QString &name) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
    const qsizetype index = panel->labelNames().indexOf(name);
    return face && index >= 0 ? face->child(int(index)) : nullptr;
}

// Every label of the panel, in painting order, readable with its text and place.
inline void verifyAll(GraphicPanel *panel) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(face);
    const QStringList names = panel->labelNames();
    QVERIFY(face->childCount() >= names.size());
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *label = face->child(i);
        QVERIFY2(label, qPrintable(names[i]));
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), panel->labelText(names[i]));
        const QRect painted = panel->labelRect(names[i]);
        QCOMPARE(label->rect(), QRect(panel->mapToGlobal(painted.topLeft()), painted.size()));
    }
    // After the labels come the controls, none of them a painted text.
    for (int i = int(names.size()); i < face->childCount(); ++i)
        QVERIFY(face->child(i)->object() != nullptr);
}

}  // namespace accessible_labels
