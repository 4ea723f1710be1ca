#pragma once
// The controls of the file browser dialog: the file list, the directory list,
// the drive selector and the filter selector. They are linked to each other
// (and to the name box and the directory label) when the dialog is activated;
// through these links a change in one passes on to the next.
#include "file_browser/directory_entries.h"
#include "file_browser/volumes.h"

#include <QComboBox>
#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace browser {
// Item data of the lists' lines.
inline constexpr int kPictureRole = Qt::UserRole + 1;  // QPixmap drawn before the text
inline constexpr int kLevelRole = Qt::UserRole + 2;    // indentation steps
inline constexpr int kPathRole = Qt::UserRole + 3;     // the directory a line opens
inline constexpr int kLineHeight = 16;
inline constexpr int kLevelStep = 8;
}  // namespace browser

// Draws one 16-pixel line of a browser list: the indentation, the picture two
// pixels further in, centred vertically, and the text after it.
class BrowserLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    BrowserLineDelegate(QObject *parent, int pictureWidth, bool highlightWholeLine);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int pictureWidth_;
    bool highlightWholeLine_;
};

// The files and directories of the dialog's directory that match its mask.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent);

    const QString &directory() const { return directory_; }
    const QString &mask() const { return mask_; }
    // Each reads the list again, but only when the value differs.
    void setDirectory(const QString &directory);
    void setMask(const QString &mask);
    // Makes the directory current, then fills the list from it; nothing is
    // selected afterwards and the name box shows the mask.
    void read();

    // Links the name box: from now on it follows the selected entry. It is
    // filled at once, whatever it held.
    void setFileEdit(QLineEdit *edit);
    int selectedRow() const;
    QString selectedText() const;  // "" when no entry is selected

    // The names of the directory's subdirectories, from its last reading.
    const QStringList &subdirectories() const { return subdirectories_; }

    // What a line shows.
    QStringView lineText(int row) const { return listing_.text(row); }
    browser::EntryPicture linePicture(int row) const { return listing_.picture(row); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void selectionMoved();
    void refillNameBox(int row);

    // The entries of the lines, one for each line in the same order; the
    // lines hold nothing else, which keeps a big folder's list small. A
    // picture is settled when first asked for.
    mutable browser::FileListing listing_;
    QStringList subdirectories_;
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
    QPointer<QLineEdit> fileEdit_;
    int refilledRow_ = -1;  // the entry selected when the name box was last filled
};

// The levels of the dialog's directory and its subdirectories. A double click
// opens a line's directory; a single click or a key only moves the selection.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    using LabelSink = std::function<void(const QString &text)>;

    explicit DirectoryListBox(QWidget *parent);

    const QString &directory() const { return directory_; }
    // Shows the lines for the directory without touching the current directory:
    // reading it, or from the names of its subdirectories already read.
    void build(const QString &directory);
    void build(const QString &directory, const QStringList &subdirectories);
    // Makes the directory the dialog's and the process's current directory;
    // nothing happens when it is already shown. Throws when the system refuses,
    // and then nothing changes.
    void openDirectory(const QString &directory);

    void setFileList(FileListBox *fileList) { fileList_ = fileList; }
    // Links the directory label and sets its text at once.
    void setDirLabel(LabelSink sink, const QFont &font);

signals:
    void directoryChanged(const QString &directory);

private:
    void showLines(const QString &directory, QList<browser::DirectoryLine> lines);
    void showLabel();

    QString directory_;
    QPointer<FileListBox> fileList_;
    LabelSink label_;
    QFont labelFont_;
};

// The drives, with a picture of each one's kind.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent);

    void fill(const QList<browser::Volume> &volumes);
    const QList<browser::Volume> &volumes() const { return volumes_; }
    // Selects the drive holding the directory, without acting on it, and notes
    // the directory as the one last entered on that drive.
    void followDirectory(const QString &directory);
    void setDirList(DirectoryListBox *dirList) { dirList_ = dirList; }

private:
    void driveChosen();

    QList<browser::Volume> volumes_;
    QPointer<DirectoryListBox> dirList_;
};

// The filters: pairs of a description and a mask in one text, "|" between.
class FilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FilterComboBox(QWidget *parent);

    void setFilter(const QString &filter);
    QString mask() const;
    void setFileList(FileListBox *fileList) { fileList_ = fileList; }

private:
    QStringList masks_;
    QPointer<FileListBox> fileList_;
};
