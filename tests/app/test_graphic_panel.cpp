// What assistive technology reads of a graphic panel: its painted labels as
// static texts, in painting order and at their places, before the panel's
// controls; hit tests that find what shows on top; a new label text announced.
#include "app/fonts.h"
#include "app/graphic_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

struct Announcement {
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
};
std::vector<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event) {
    QAccessibleInterface *face = event->accessibleInterface();
    if (face && face->object() == nullptr)  // the labels' events; controls send their own
        announcements.push_back({event->type(), face->text(QAccessible::Name), face->role()});
}

// Two overlapping labels over a rectangle, a third with no text yet, and a
// button lying over the first label.
struct Fixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GraphicPanel *panel = new GraphicPanel(window.get());
    QPushButton *button = nullptr;

    Fixture() {
        window->resize(300, 120);
        panel->setGeometry(0, 0, 300, 120);
        panel->addRect(QStringLiteral("Shape1"), {0, 0, 300, 20}, Qt::gray);
        panel->addLabel(QStringLiteral("Label1"), {10, 30}, fonts::msSansSerif(), QStringLiteral("Premier texte"),
                        Qt::black, Qt::lightGray);
        panel->addLabel(QStringLiteral("Label2"), {40, 30}, fonts::msSansSerif(13, true), QStringLiteral("Second"),
                        Qt::black, Qt::lightGray);
        panel->addLabel(QStringLiteral("Label3"), {10, 60}, fonts::msSansSerif(), QString(), Qt::black,
                        Qt::lightGray);
        button = new QPushButton(QStringLiteral("OK"), panel);
        button->setGeometry(0, 25, 30, 25);
        window->move(50, 70);
        window->show();
    }
    QAccessibleInterface *face() const { return QAccessible::queryAccessibleInterface(panel); }
    QRect onScreen(const QString &label) const {
        const QRect local = panel->labelRect(label);
        return QRect(panel->mapToGlobal(local.topLeft()), local.size());
    }
};

}  // namespace

class TestGraphicPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(recordAnnouncement);
        QAccessible::setActive(true);
    }

    void labelsAreStaticTextsInPaintingOrder() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QAccessibleInterface *face = f.face();
        QVERIFY(face);
        QCOMPARE(face->childCount(), 4);

        const QStringList names{QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};
        for (int i = 0; i < names.size(); ++i) {
            QAccessibleInterface *label = face->child(i);
            QVERIFY(label && label->isValid());
            QCOMPARE(label->role(), QAccessible::StaticText);
            QCOMPARE(label->text(QAccessible::Name), f.panel->labelText(names[i]));
            QCOMPARE(label->rect(), f.onScreen(names[i]));
            QVERIFY(!label->state().invisible);
            QCOMPARE(face->indexOfChild(label), i);
            QCOMPARE(label->parent(), face);
            QCOMPARE(label->window(), f.window->windowHandle());
            // The same object every time it is asked for.
            QCOMPARE(face->child(i), label);
        }
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Premier texte"));
        QCOMPARE(face->child(2)->text(QAccessible::Name), QString());

        // The controls follow the labels.
        QAccessibleInterface *button = face->child(3);
        QVERIFY(button);
        QCOMPARE(button->object(), f.button);
        QCOMPARE(face->indexOfChild(button), 3);
        QVERIFY(!face->child(4));
        QVERIFY(!face->child(-1));
    }

    // What a pointer finds at a point: the control above the labels, a later
    // label above an earlier one, nothing where only the background shows.
    void hitTestFindsWhatShowsOnTop_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("found");  // a label's text, "button", or empty for nothing
        QTest::newRow("button over the first label") << QPoint(15, 35) << "button";
        QTest::newRow("first label alone") << QPoint(35, 35) << "Premier texte";
        QTest::newRow("second label over the first") << QPoint(45, 35) << "Second";
        QTest::newRow("background") << QPoint(200, 100) << "";
        QTest::newRow("rectangle") << QPoint(200, 5) << "";
    }
    void hitTestFindsWhatShowsOnTop() {
        QFETCH(QPoint, point);
        QFETCH(QString, found);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QPoint global = f.panel->mapToGlobal(point);
        QAccessibleInterface *hit = f.face()->childAt(global.x(), global.y());
        if (found.isEmpty())
            QVERIFY(!hit);
        else if (found == QLatin1String("button"))
            QCOMPARE(hit ? hit->object() : nullptr, f.button);
        else
            QCOMPARE(hit ? hit->text(QAccessible::Name) : QString(), found);
    }

    void newTextIsAnnounced() {
        // Qt hands events on only while accessibility is active, which needs a
        // platform with an accessibility bridge: this case runs on an X server.
        if (!QAccessible::isActive())
            QSKIP("the platform has no accessibility bridge");
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QAccessibleInterface *credit = f.face()->child(2);
        announcements.clear();

        f.panel->setLabelText(QStringLiteral("Label3"), QStringLiteral("Mossbeard"));
        QCOMPARE(announcements.size(), size_t(1));
        QCOMPARE(announcements[0].type, QAccessible::NameChanged);
        QCOMPARE(announcements[0].name, QStringLiteral("Mossbeard"));
        QCOMPARE(announcements[0].role, QAccessible::StaticText);
        // The same label, now with the new text and the new width.
        QCOMPARE(f.face()->child(2), credit);
        QCOMPARE(credit->text(QAccessible::Name), QStringLiteral("Mossbeard"));
        QCOMPARE(credit->rect(), f.onScreen(QStringLiteral("Label3")));
        QVERIFY(credit->rect().width() > 0);

        // An unchanged text is not announced again.
        f.panel->setLabelText(QStringLiteral("Label3"), QStringLiteral("Mossbeard"));
        QCOMPARE(announcements.size(), size_t(1));
    }

    void hiddenAndDestroyedPanels() {
        auto f = std::make_unique<Fixture>();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QAccessibleInterface *label = f->face()->child(0);
        const QAccessible::Id id = QAccessible::uniqueId(label);

        f->window->hide();
        QVERIFY(label->state().invisible);

        // The labels' interfaces go with their panel.
        f.reset();
        QVERIFY(!QAccessible::accessibleInterface(id));
    }
};

QTEST_MAIN(TestGraphicPanel)
#include "test_graphic_panel.moc"
