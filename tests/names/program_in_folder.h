#pragma once
// The program's windows for the tests of the names windows: made in a folder
// of their own, which holds no default lists (the first activation fails and
// says so), with the user's data folder inside it where Linux and Windows
// look for it, and every failure's message kept instead of shown.
#include "app/failure_guard.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Makes and shows the windows in dir; favouritesFile is then where the
// favourites go, and messages gathers the failures.
inline void startProgramIn(const QTemporaryDir &dir, QString &favouritesFile, QStringList *messages) {
    QVERIFY(QDir::setCurrent(dir.path()));
    for (const char *variable : {"XDG_DATA_HOME", "APPDATA"})
        qputenv(variable, QDir::toNativeSeparators(dir.filePath(QStringLiteral("user data"))).toUtf8());
    favouritesFile = dir.filePath(QStringLiteral("user data/vexotool/favourites.txt"));
    failures::setReporter([messages](const QString &text) { *messages << text; });
    registry::createAllWindows();
    MainWindow *main = registry::windows().mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->refreshTimer->stop();  // the count fields hold what each test types
    QTRY_VERIFY(!messages->isEmpty());  // no default lists here
}
