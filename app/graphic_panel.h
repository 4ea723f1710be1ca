#pragma once
// A window's client surface with its graphic elements: filled rectangles with a
// black outline and labels that size themselves to their text and paint an
// opaque background. They take no focus and are painted in the order they were
// added, each over the ones before it; windowed controls lie above them all.
//
// A label is measured when its size is first needed (painting, a hit test, a
// query), not when it is added: a window that is never shown never loads the
// fonts of its labels.
//
// Assistive technology reads the labels as static texts (graphic_panel_accessible.h).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class GraphicPanel : public QWidget {
    Q_OBJECT
public:
    explicit GraphicPanel(QWidget *parent = nullptr);

    void addRect(const QString &name, const QRect &rect, const QColor &fill, bool outline = true);
    void addLabel(const QString &name, QPoint topLeft, const QFont &font, const QString &text,
                  const QColor &foreground, const QColor &background);

    void setLabelText(const QString &name, const QString &text);
    QString labelText(const QString &name) const;
    QRect labelRect(const QString &name) const;
    QFont labelFont(const QString &name) const;
    QColor labelForeground(const QString &name) const;
    // Names of the labels in painting order.
    QStringList labelNames() const;
    // True when a graphic element covers the point.
    bool coversPoint(QPoint point) const;

signals:
    // A click on a point that no control, label or rectangle covers.
    void backgroundClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Element {
        QString name;
        bool isLabel;
        mutable QRect rect;  // for a label: its size follows its text, measured on demand
        mutable bool measured;
        QColor fill;  // rectangle fill or label background
        QColor foreground;
        QFont font;
        QString text;
        bool outline;
    };
    const Element *find(const QString &name) const;
    const QRect &rectOf(const Element &e) const;
    static QRect labelBounds(QPoint topLeft, const QFont &font, const QString &text);

    std::vector<Element> elements_;
};
