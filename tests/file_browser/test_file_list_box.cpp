// The file list control: its lines show the entries of the folder with the
// pictures the file list's rules give them (a file's permissions asked when
// its line's picture is), in the list's order; the same read gives the
// directory list its subdirectories.
#include "file_browser/browser_controls.h"
#include "file_browser/browser_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace browser;

namespace {

void makeFile(const QString &path, QFile::Permissions permissions) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(f.setPermissions(permissions));
}

}  // namespace

class TestFileListBox : public QObject {
    Q_OBJECT

private slots:
    void linesShowTheEntriesAndTheirPictures() {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        const QFile::Permissions plain = QFile::ReadOwner | QFile::WriteOwner;
        makeFile(d + "/run", plain | QFile::ExeOwner);
        makeFile(d + "/notes.txt", plain);
        makeFile(d + "/SETUP.EXE", plain);
        QVERIFY(QDir(d).mkdir("sub"));
        QVERIFY(QFile::link(d + "/run", d + "/link to run"));
        QVERIFY(QFile::link(d + "/nowhere", d + "/gone"));

        const QString before = QDir::currentPath();
        FileListBox list(nullptr);
        list.setDirectory(d);
        QDir::setCurrent(before);

        const QList<FileEntry> entries = listFileEntries(d, QStringLiteral("*.*"));
        QCOMPARE(list.count(), int(entries.size()));
        for (int row = 0; row < list.count(); ++row) {
            QCOMPARE(list.item(row)->text(), entries[row].text);
            const QPixmap shown = list.item(row)->data(kPictureRole).value<QPixmap>();
            QVERIFY2(shown.cacheKey() == picture(entries[row].picture).cacheKey(), qPrintable(entries[row].text));
        }
        QCOMPARE(list.subdirectories(), QStringList{QStringLiteral("sub")});
    }
};

QTEST_MAIN(TestFileListBox)
#include "test_file_list_box.moc"
