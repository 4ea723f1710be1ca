// The front-to-back order the program keeps of its windows: which window is
// frontmost among those that qualify.
#include "app/front_to_back_order.h"

#include <QTest>
#include <map>
#include <memory>

class TestFrontToBackOrder : public QObject {
    Q_OBJECT
private slots:
    // steps: "+x" puts window x behind the others, "x" brings it to the front.
    void frontmost_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("eligible");
        QTest::addColumn<QString>("frontmost");
        const QStringList tracked{"+m", "+a", "+b"};
        QTest::newRow("first tracked lies in front") << tracked << "mab" << "m";
        // Bringing a and then b to the front leaves the order b, a, m, so b is frontmost among all
        // three.
        QTest::newRow("brought to front") << tracked + QStringList{"a", "b"} << "mab" << "b";
        // With the same order b, a, m but b not eligible, a is the first eligible window.
        QTest::newRow("next behind an ineligible one") << tracked + QStringList{"a", "b"} << "ma" << "a";
        // Bringing a, m and b forward in turn gives b, m, a; with b excluded, m is found.
        QTest::newRow("main brought back over a") << tracked + QStringList{"a", "m", "b"} << "ma" << "m";
        // Window a is brought to the front first, and adding it behind afterwards does not move it
        // back behind m.
        QTest::newRow("adding behind keeps the place") << QStringList{"+m", "a", "+a"} << "ma" << "a";
        QTest::newRow("untracked window brought to front") << QStringList{"+m", "x"} << "mx" << "x";
        // With an empty eligible string no name matches, so frontmost gives null, which is
        // compared as an empty string.
        QTest::newRow("none eligible") << tracked + QStringList{"a"} << "" << "";
    }
    void frontmost() {
        QFETCH(QStringList, steps);
        QFETCH(QString, eligible);
        QFETCH(QString, frontmost);
        std::map<QChar, std::unique_ptr<QObject>> windows;
        // Creates each named object once and hands back the same pointer on later steps, so
        // repeated letters refer to one window; the map owns them all until the test ends.
        auto window = [&windows](QChar name) {
            auto &w = windows[name];
            if (!w) {
                w = std::make_unique<QObject>();
                w->setObjectName(name);
            }
            return w.get();
        };
        FrontToBackOrder order;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('+')))
                order.addBehind(window(step.at(1)));
            else
                order.bringToFront(window(step.at(0)));
        }
        const QObject *found = order.frontmost([&eligible](QObject *w) { return eligible.contains(w->objectName()); });
        QCOMPARE(found ? found->objectName() : QString(), frontmost);
    }

    // A window destroyed meanwhile is passed over.
    void destroyedWindowIsPassedOver() {
        QObject back;
        auto front = std::make_unique<QObject>();
        FrontToBackOrder order;
        order.addBehind(&back);
        order.bringToFront(front.get());
        QCOMPARE(order.frontmost([](QObject *) { return true; }), front.get());
        // Once front is destroyed, frontmost skips it and yields the window behind.
        front.reset();
        QCOMPARE(order.frontmost([](QObject *) { return true; }), &back);
    }
};

QTEST_APPLESS_MAIN(TestFrontToBackOrder)
#include "test_front_to_back_order.moc"
