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

// The named label reads the text, as a static text placed where it is painted.
inline void verify(GraphicPanel *panel, const QString &name, const QString &text) {
    QAccessibleInterface *label = find(panel, name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), text);
    const QRect painted = panel->labelRect(name);
    QCOMPARE(label->rect(), QRect(panel->mapToGlobal(painted.topLeft()), painted.size()));
}

// Every label of the panel, in painting order, readable with its text and place.
inline void verifyAll(GraphicPanel *panel) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(face);
    const QStringList names = panel->labelNames();
    QVERIFY(face->childCount() >= names.size());
    for (const QString &name : names) {
        verify(panel, name, panel->labelText(name));
        if (QTest::currentTestFailed())
            return;
    }
    // After the labels come the controls, none of them a painted text.
    for (int i = int(names.size()); i < face->childCount(); ++i)
        QVERIFY(face->child(i)->object() != nullptr);
}

}  // namespace accessible_labels
