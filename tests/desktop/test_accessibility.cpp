// Screen readers and tools that drive a desktop through its accessibility
// interface find a control by its accessible name. Every control of every
// window that the keyboard can reach, and every picture button (which shows no
// text of its own), must therefore carry a name; a picture button's name is
// its hint, the text a sighted user reads when hovering over it. The texts that
// a window paints (its labels) are read as static texts of their own.
#include "app/accessible_labels.h"  // tests/app
#include "app/failure_guard.h"
#include "app/graphic_panel.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/main_window.h"
#include "names/generated_names_window.h"
#include "names/save_names_dialog.h"
#include "program/window_registry.h"
#include "tutorials/tutorial_library_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString accessibleName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString describe(const QWidget *widget) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// A button that shows a picture and no caption: its name must be its hint.
bool isPictureButton(const QWidget *widget) {
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->text().isEmpty() && !button->icon().isNull();
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsHaveNames_data();
    void controlsHaveNames();
    void paintedLabelsAreRead_data();
    void paintedLabelsAreRead();

private:
    void addWindows();
    QTemporaryDir dir_;
    QString startDir_;
};

void TestAccessibility::initTestCase() {
    // The file browser dialogs read their directory when first shown: give
    // them a quiet one.
    QVERIFY(dir_.isValid());
    startDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    // The main window's first activation looks for the default lists, which
    // are not here; its failure message must not block the test.
    failures::setReporter([](const QString &) {});
    registry::createAllWindows();
}

void TestAccessibility::cleanupTestCase() {
    registry::destroyAllWindows();
    QDir::setCurrent(startDir_);
}

void TestAccessibility::addWindows() {
    QTest::addColumn<QWidget *>("window");
    const std::pair<const char *, QWidget *> windows[] = {
        {"main window", registry::windows().mainWindow()},          {"open list 1", registry::windows().openList1Dialog()},      {"open list 2", registry::windows().openList2Dialog()},
        {"save list 1", registry::windows().saveList1Dialog()},          {"save list 2", registry::windows().saveList2Dialog()},      {"version", registry::windows().versionWindow()},
        {"credits", registry::windows().creditsWindow()},              {"known bugs", registry::windows().knownBugsWindow()},       {"support", registry::windows().supportWindow()},
        {"tutorial library", registry::windows().tutorialLibrary()},    {"save tutorial", registry::windows().saveTutorialDialog()},   {"what's new", registry::windows().whatsNewWindow()},
        {"generated names", registry::windows().generatedNamesWindow()}, {"save names", registry::windows().saveNamesDialog()}};
    for (const auto &[row, window] : windows)
        QTest::addRow("%s", row) << window;
}

void TestAccessibility::controlsHaveNames_data() { addWindows(); }

void TestAccessibility::controlsHaveNames() {
    QFETCH(QWidget *, window);
    QVERIFY(window);
    // Some controls come into being or fill only when their window first shows.
    windows::Show(window);
    QCoreApplication::processEvents();

    QStringList unnamed;
    int reachable = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Parts of a control that live in a window of their own (a drop-down
        // list's popup) are named by the control.
        if (widget->window() != window)
            continue;
        // Parts that Qt adds to a control of its own accord (the menu bar's
        // overflow button) carry object names starting with "qt_"; they are
        // not controls of the window's design.
        if (widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const bool keyboard = (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (!keyboard && !isPictureButton(widget))
            continue;
        ++reachable;
        const QString name = accessibleName(widget);
        if (name.trimmed().isEmpty())
            unnamed << describe(widget);
        else if (isPictureButton(widget) && name != widget->toolTip())
            unnamed << describe(widget) + QStringLiteral(" (named \"%1\", hint \"%2\")").arg(name, widget->toolTip());
    }
    QVERIFY2(reachable > 0, "the window has no control to check");
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("missing or wrong accessible names: ") +
                                           unnamed.join(QStringLiteral(", "))));
    if (window != registry::windows().mainWindow())
        windows::Close(window);
}

void TestAccessibility::paintedLabelsAreRead_data() { addWindows(); }

void TestAccessibility::paintedLabelsAreRead() {
    QFETCH(QWidget *, window);
    windows::Show(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    int labels = 0;
    for (GraphicPanel *panel : window->findChildren<GraphicPanel *>()) {
        accessible_labels::verifyAll(panel);
        if (QTest::currentTestFailed())
            return;
        labels += int(panel->labelNames().size());
    }
    // Windows added to the program's own set use label widgets, which read
    // themselves.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;  // a picture
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), label->text());
        ++labels;
    }
    QVERIFY(labels > 0);
    if (window != registry::windows().mainWindow())
        windows::Close(window);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
