#pragma once
// What assistive technology reads of a graphic panel. The labels are painted,
// not widgets, so a screen reader would see none of them: here each label is
// an accessible static text named by its text, at its place on the screen, in
// painting order, followed by the panel's windowed controls. It is a second
// view of the panel's own elements; the painting does not change.
#include <QString>

class GraphicPanel;

namespace panel_accessibility {

// Lets Qt's accessibility describe every GraphicPanel this way. Called by the
// panel; installing twice does nothing.
void install();

// Announces to assistive technology that a label shows a new text.
void announceTextChange(GraphicPanel *panel, const QString &labelName);

}  // namespace panel_accessibility
