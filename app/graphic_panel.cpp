/*
 * Stores rectangles and labels in a single list, in the order they were added. Painting, hit tests
 * and name lookups all walk that list. A label stores only its top-left corner until rectOf()
 * measures its text and caches the result, so a text change has to clear the cache. Each change to
 * a label's text also repaints its area and is announced to assistive technology.
 */
#include "app/graphic_panel.h"

#include "app/graphic_panel_accessible.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

GraphicPanel::GraphicPanel(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Every panel calls install(), and installing twice does nothing, so the factory is registered
    // only once.
    panel_accessibility::install();
}

QRect GraphicPanel::labelBounds(QPoint topLeft, const QFont &font, const QString &text) {
    const QFontMetrics fm(font);
    return QRect(topLeft, QSize(fm.horizontalAdvance(text), fm.height()));
}

void GraphicPanel::addRect(const QString &name, const QRect &rect, const QColor &fill, bool outline) {
    // Rectangles are marked as measured from the start: their rect is final and rectOf() never
    // remeasures it.
    elements_.push_back({name, false, rect, true, fill, {}, {}, {}, outline});
    update();
}

void GraphicPanel::addLabel(const QString &name, QPoint topLeft, const QFont &font, const QString &text,
                            const QColor &foreground, const QColor &background) {
    // The label's rect holds only its top-left corner with an empty size, and measured is false
    // until rectOf() fills in the size.
    elements_.push_back({name, true, QRect(topLeft, QSize()), false, background, foreground, font, text, false});
    update();
}

// The rect and the flag are mutable, so const queries such as labelRect() and coversPoint() can
// measure a label and cache its size.
const QRect &GraphicPanel::rectOf(const Element &e) const {
    if (!e.measured) {
        e.rect = labelBounds(e.rect.topLeft(), e.font, e.text);
        e.measured = true;
    }
    return e.rect;
}

const GraphicPanel::Element *GraphicPanel::find(const QString &name) const {
    for (const Element &e : elements_)
        if (e.name == name)
            return &e;
    return nullptr;
}

void GraphicPanel::setLabelText(const QString &name, const QString &text) {
    // Every label with this name is updated, whereas the getters read only the first one that
    // find() returns.
    for (Element &e : elements_) {
        if (e.name != name || !e.isLabel || e.text == text)
            continue;
        // The left edge stays put; the size follows the new text.
        const bool shown = e.measured && isVisible();
        const QRect old = e.rect;
        e.text = text;
        // rectOf() remeasures from the old top-left, so the left edge stays where it was.
        e.measured = false;
        if (shown)
            update(old.united(rectOf(e)));
        // The announcement is made whether or not the panel is shown.
        panel_accessibility::announceTextChange(this, name);
    }
}

QString GraphicPanel::labelText(const QString &name) const {
    const Element *e = find(name);
    return e ? e->text : QString();
}

QRect GraphicPanel::labelRect(const QString &name) const {
    const Element *e = find(name);
    return e ? rectOf(*e) : QRect();
}

QFont GraphicPanel::labelFont(const QString &name) const {
    const Element *e = find(name);
    return e ? e->font : QFont();
}

QColor GraphicPanel::labelForeground(const QString &name) const {
    const Element *e = find(name);
    return e ? e->foreground : QColor();
}

QStringList GraphicPanel::labelNames() const {
    QStringList names;
    for (const Element &e : elements_)
        if (e.isLabel)
            names << e.name;
    return names;
}

// Labels are measured here if needed, so a hit test can be the first time a label's fonts are
// loaded.
bool GraphicPanel::coversPoint(QPoint point) const {
    for (const Element &e : elements_)
        if (rectOf(e).contains(point))
            return true;
    return false;
}

void GraphicPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    for (const Element &e : elements_) {
        if (e.isLabel) {
            const QRect &rect = rectOf(e);
            p.fillRect(rect, e.fill);
            p.setFont(e.font);
            p.setPen(e.foreground);
            p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, e.text);
        } else {
            p.fillRect(e.rect, e.fill);
            if (e.outline) {
                p.setPen(Qt::black);
                p.setBrush(Qt::NoBrush);
                // The pen of a drawn rectangle reaches one pixel past its width and height;
                // shrinking by one keeps a 10×10 rectangle's outline within its own 10×10 pixels.
                p.drawRect(e.rect.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void GraphicPanel::mousePressEvent(QMouseEvent *event) {
    QWidget::mousePressEvent(event);
    // Only left clicks count, and only where no rectangle or label lies.
    if (event->button() == Qt::LeftButton && !coversPoint(event->position().toPoint()))
        emit backgroundClicked();
}
