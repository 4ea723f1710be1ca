// The command line counts a list as the main window's list panes count it:
// the same font and wrap width, and the same count and entries for the same
// file, wide entries included.
#include "app/app_style.h"
#include "app/window_ops.h"
#include "generator/word_list_panes.h"
#include "main_window/main_window.h"
#include "names/bulk_word_lists.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCountsAsWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    MainWindow *form_ = nullptr;

private slots:
    void initTestCase() {
        QApplication::setStyle(new AppStyle);  // as the program starts
        registry::createAllWindows();
        form_ = qobject_cast<MainWindow *>(windows::mainWindow());
        QVERIFY(form_);
    }
    void cleanupTestCase() { registry::destroyAllWindows(); }

    void sameFontAndWidth() {
        QCOMPARE(form_->listPane1->lines().wrapWidth(), wordlists::kPaneWrapWidth);
        QCOMPARE(form_->listPane2->lines().wrapWidth(), wordlists::kPaneWrapWidth);
        QCOMPARE(form_->listPane1->lines().font(), wordlists::paneFont(1));
        QCOMPARE(form_->listPane2->lines().font(), wordlists::paneFont(2));
    }

    void sameEntries() {
        // Every length of a long title from short to well past the pane's
        // width, so a wrap width off by a pixel changes the count.
        const QByteArray title = "Wandering Mountain Cathedral of Eternal Twilight and Ruin";
        QByteArray bytes;
        for (int length = 10; length <= title.size(); ++length)
            bytes += title.left(length) + "\r\n";
        for (int i = 0; i < 120; ++i)
            bytes += (i % 7 == 3 ? title.repeated(1 + i % 3) : "Entry " + QByteArray::number(i)) + "\r\n";
        const QString path = dir_.filePath(QStringLiteral("wide.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        for (ListPane *pane : {form_->listPane1, form_->listPane2}) {
            const int list = pane == form_->listPane1 ? 1 : 2;
            pane->load(path);
            const bulk::DrawableList drawn = bulk::readDrawableList(dir_.path(), "wide.txt", list);
            QCOMPARE(drawn.count, pane->count());
            QVERIFY(drawn.count > 230);  // the wide entries count as several
            for (int i = 0; i < int(drawn.entries.size()); ++i)
                QCOMPARE(drawn.entries[size_t(i)], pane->line(i));
        }
    }
};

QTEST_MAIN(TestCountsAsWindow)
#include "test_counts_as_window.moc"
