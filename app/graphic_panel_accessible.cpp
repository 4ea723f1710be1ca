#include "app/graphic_panel_accessible.h"

#include "app/graphic_panel.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace panel_accessibility {
namespace {

// One painted label. It has no object of its own: it is known by the panel
// and the label's name, which stays the same when the text changes.
class LabelAccessible : public QAccessibleInterface {
public:
    LabelAccessible(GraphicPanel *panel, QString name) : panel_(panel), name_(std::move(name)) {}

    const QString &name() const { return name_; }

    bool isValid() const override { return panel_ && panel_->labelNames().contains(name_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(panel_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && panel_ ? panel_->labelText(name_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!panel_)
            return {};
        const QRect local = panel_->labelRect(name_);
        return QRect(panel_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !panel_ || !panel_->isVisible();
        return s;
    }

private:
    QPointer<GraphicPanel> panel_;
    QString name_;
};

// The panel: its labels in painting order, then its windowed controls.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(GraphicPanel *panel) : QAccessibleWidget(panel, QAccessible::Client) {}
    ~PanelAccessible() override {
        for (QAccessible::Id id : std::as_const(labels_))
            QAccessible::deleteAccessibleInterface(id);
    }

    GraphicPanel *panel() const { return static_cast<GraphicPanel *>(widget()); }

    // The label's interface, made when first asked for and kept while the panel lives.
    QAccessibleInterface *label(const QString &name) const {
        if (const auto found = labels_.constFind(name); found != labels_.cend())
            return QAccessible::accessibleInterface(*found);
        auto *face = new LabelAccessible(panel(), name);
        labels_.insert(name, QAccessible::registerAccessibleInterface(face));
        return face;
    }

    int childCount() const override { return labelCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override {
        const QStringList names = panel()->labelNames();
        if (index < 0)
            return nullptr;
        if (index < names.size())
            return label(names.at(index));
        return QAccessibleWidget::child(index - int(names.size()));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (const auto *text = dynamic_cast<const LabelAccessible *>(child))
            return int(panel()->labelNames().indexOf(text->name()));
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : labelCount() + index;
    }

    // Controls lie above the labels, and a later label over an earlier one:
    // the last child that covers the point is the one that shows there.
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *face = child(i);
            if (face && face->isValid() && !face->state().invisible && face->rect().contains(x, y))
                return face;
        }
        return nullptr;
    }

private:
    int labelCount() const { return int(panel()->labelNames().size()); }

    mutable QHash<QString, QAccessible::Id> labels_;
};

QAccessibleInterface *panelFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("GraphicPanel"))
        if (auto *panel = qobject_cast<GraphicPanel *>(object))
            return new PanelAccessible(panel);
    return nullptr;
}

}  // namespace

void install() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(panelFactory);
    installed = true;
}

void announceTextChange(GraphicPanel *panel, const QString &labelName) {
    // Asking for an interface creates it: only do so when someone listens.
    if (!QAccessible::isActive())
        return;
    auto *face = dynamic_cast<PanelAccessible *>(QAccessible::queryAccessibleInterface(panel));
    if (!face)
        return;
    QAccessibleEvent event(face->label(labelName), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace panel_accessibility
