/*
 * Draws and drives the file browser's four controls. The file list keeps a folder's entries in one
 * listing and adds empty lines that ask it for their text and picture, while directory lines carry
 * their own data; one delegate draws both from the same roles. The directory list's openDirectory
 * changes the process's directory, rereads the file list when it shows another one and reuses its
 * subdirectory names. The drive and filter selectors act on the lists only through the pointers
 * set on them.
 */
#include "file_browser/browser_controls.h"

#include "app/failure_guard.h"
#include "app/pictures.h"
#include "file_browser/browser_pictures.h"
#include "file_browser/directory_change.h"
#include "file_browser/path_label.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

using namespace browser;

BrowserLineDelegate::BrowserLineDelegate(QObject *parent, int pictureWidth, bool highlightWholeLine)
    : QStyledItemDelegate(parent), pictureWidth_(pictureWidth), highlightWholeLine_(highlightWholeLine) {}

QSize BrowserLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    // File lines carry no level, so toInt() gives 0 and they start at the left edge; directory
    // lines indent 8 px a step.
    const int indent = index.data(kLevelRole).toInt() * kLevelStep;
    const int text = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // The width adds up to what paint covers: level 2, a 16 px picture and 50 px of text give 16 +
    // 2 + 16 + 4 + 50 + 2 = 90 px.
    return {indent + 2 + pictureWidth_ + 4 + text + 2, kLineHeight};
}

void BrowserLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRect line = option.rect;
    const int left = line.left() + index.data(kLevelRole).toInt() * kLevelStep + 2;
    const QPixmap pixmap = index.data(kPictureRole).value<QPixmap>();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;

    const int textLeft = left + pictureWidth_ + 2;
    // The text box starts 2 px after the picture and is 4 px wider than the text, which is drawn 2
    // px in.
    QRect textRect(textLeft, line.top(), option.fontMetrics.horizontalAdvance(text) + 4, line.height());
    // The file list and drive selector pass true and fill the whole row; the directory list passes
    // false and marks only its text.
    const QRect highlight = highlightWholeLine_ ? line : textRect;
    painter->save();
    if (selected)
        painter->fillRect(highlight, option.palette.brush(group, QPalette::Highlight));
    // Centred on the pixmap's own height: a 15 px folder picture on a 16 px line sits at offset 0,
    // an 11 px drive picture at 2.
    if (!pixmap.isNull())
        painter->drawPixmap(left, line.top() + (line.height() - pixmap.height()) / 2,
                            pictures::forDevicePixelRatio(pixmap, painter->device()->devicePixelRatioF()));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.color(group, QPalette::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // The dotted focus frame outlines the same area as the highlight, one pixel in at the
        // right and bottom so the pen stays inside.
        painter->drawRect(highlight.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

namespace {

void setUpList(QListWidget *list, int pictureWidth, bool highlightWholeLine) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new BrowserLineDelegate(list, pictureWidth, highlightWholeLine));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A line of the file list, which holds nothing of its own: the file list holds
// its entry. So a line of a big folder's list takes as little memory as Qt's
// own item does.
class FileLine : public QListWidgetItem {
public:
    QVariant data(int role) const override {
        const auto *files = static_cast<const FileListBox *>(listWidget());
        // Text and picture are looked up by this line's row in the listing, so lines and listing_
        // must stay in the same order; outside a list, or for other roles, the item's own data
        // answers.
        if (files && (role == Qt::DisplayRole || role == Qt::EditRole))
            return files->lineText(files->row(this)).toString();
        if (files && role == kPictureRole)
            return picture(files->linePicture(files->row(this)));
        return QListWidgetItem::data(role);
    }
};

// A line of the directory list, holding its text, picture, indentation and
// directory itself.
class DirectoryLineItem : public QListWidgetItem {
public:
    explicit DirectoryLineItem(DirectoryLine &&line) : line_(std::move(line)) {}

    // Level and path come only from these lines; the file list's lines have neither.
    QVariant data(int role) const override {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return line_.text;
        case kPictureRole: return picture(line_.picture);
        case kLevelRole: return line_.level;
        case kPathRole: return line_.path;
        default: break;
        }
        return QListWidgetItem::data(role);
    }

private:
    DirectoryLine line_;
};

}  // namespace

// ---- FileListBox ----

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent) {
    setUpList(this, 16, true);
    connect(this, &QListWidget::itemSelectionChanged, this, failures::guarded([this] { selectionMoved(); }));
}

void FileListBox::setDirectory(const QString &directory) {
    if (directory == directory_)
        return;
    const QString previous = directory_;
    directory_ = directory;
    // When read throws, the old directory is put back before the exception goes on, so directory()
    // still names the listed one and a retry with the same value is not skipped by the test above.
    try {
        read();
    } catch (...) {
        directory_ = previous;
        throw;
    }
}

void FileListBox::setMask(const QString &mask) {
    if (mask == mask_)
        return;
    const QString previous = mask_;
    mask_ = mask;
    try {
        read();
    } catch (...) {
        mask_ = previous;
        throw;
    }
}

void FileListBox::read() {
    // The directory is made current first, so a refused one throws before anything in the list
    // changes.
    changeDirectory(directory_);
    QStringList subdirectories;
    FileListing listing = readFileListing(directory_, mask_, &subdirectories);
    subdirectories_ = std::move(subdirectories);
    {
        // With signals blocked, clear() cannot reach selectionMoved while lines and listing
        // disagree; refillNameBox(-1) below does the refill once.
        const QSignalBlocker quiet(this);
        clear();
        listing_ = std::move(listing);
        for (qsizetype row = 0; row < listing_.size(); ++row)
            addItem(new FileLine);
    }
    scrollToTop();
    refillNameBox(-1);
}

void FileListBox::setFileEdit(QLineEdit *edit) {
    fileEdit_ = edit;
    refillNameBox(selectedRow());
}

int FileListBox::selectedRow() const {
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

QString FileListBox::selectedText() const {
    const int selected = selectedRow();
    return selected < 0 ? QString() : item(selected)->text();
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const {
    // One entry stays selected once there is one: a click beside the entries
    // or with Ctrl held does not take the selection away.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // A command holding Deselect or Toggle is replaced by NoUpdate as a whole, so it selects
    // nothing either.
    if (!index.isValid() || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void FileListBox::selectionMoved() {
    const int selected = selectedRow();
    // Only a change of row refills the box, so a repeated selection signal for the same entry
    // leaves typed text alone.
    if (selected != refilledRow_)
        refillNameBox(selected);
}

void FileListBox::refillNameBox(int selected) {
    refilledRow_ = selected;
    if (!fileEdit_)
        return;
    // No selection shows the mask, "*.*" until another is set; the text is then selected whole.
    fileEdit_->setText(selected < 0 ? mask_ : item(selected)->text());
    fileEdit_->selectAll();
}

// ---- DirectoryListBox ----

DirectoryListBox::DirectoryListBox(QWidget *parent) : QListWidget(parent) {
    setUpList(this, 16, false);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *line) {
        // The path is read before opening, since openDirectory rebuilds this list and deletes the
        // clicked line.
        const QString path = line->data(kPathRole).toString();
        failures::runGuarded([this, &path] { openDirectory(path); });
    });
}

void DirectoryListBox::build(const QString &directory) { showLines(directory, directoryLines(directory)); }

void DirectoryListBox::build(const QString &directory, const QStringList &subdirectories) {
    showLines(directory, directoryLines(directory, subdirectories));
}

void DirectoryListBox::showLines(const QString &directory, QList<DirectoryLine> lines) {
    directory_ = directory;
    const QSignalBlocker quiet(this);
    clear();
    // Row 0 is selected unless a line has the Current picture; with several, the last of them
    // wins.
    int selected = 0;
    for (DirectoryLine &line : lines) {
        if (line.picture == FolderPicture::Current)
            selected = count();
        addItem(new DirectoryLineItem(std::move(line)));
    }
    setCurrentRow(selected);
    scrollToItem(item(selected));
}

void DirectoryListBox::openDirectory(const QString &directory) {
    // Cleaned first, so "/a/b/../b/" equals a shown "/a/b" and nothing happens.
    const QString target = QDir::cleanPath(directory);
    if (target == directory_)
        return;
    // A refusal throws here, before either list, the label or any listener hears of the change.
    changeDirectory(target);
    // One read of the directory serves both lists.
    if (fileList_ && fileList_->directory() != target) {
        fileList_->setDirectory(target);
        build(target, fileList_->subdirectories());
    } else {
        build(target);
    }
    showLabel();
    emit directoryChanged(target);
}

void DirectoryListBox::setDirLabel(LabelSink sink, const QFont &font) {
    label_ = std::move(sink);
    labelFont_ = font;
    showLabel();
}

void DirectoryListBox::showLabel() {
    // The path is shortened to this list's width in the label's font; with no sink linked nothing
    // is shown.
    if (label_)
        label_(shortenedPath(QDir::toNativeSeparators(directory_), width(), QFontMetrics(labelFont_)));
}

// ---- DriveComboBox ----

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(false);
    setIconSize(QSize(16, 11));
    setItemDelegate(new BrowserLineDelegate(this, 16, true));
    connect(this, &QComboBox::currentIndexChanged, this, failures::guarded([this] { driveChosen(); }));
}

void DriveComboBox::fill(const QList<Volume> &volumes) {
    // Blocked so refilling cannot emit currentIndexChanged and open a drive through driveChosen.
    const QSignalBlocker quiet(this);
    volumes_ = volumes;
    clear();
    for (const Volume &volume : volumes) {
        const QPixmap pixmap = picture(volume.kind);
        addItem(pictures::pixelIcon(pixmap), volume.text);
        // The picture is also kept under kPictureRole, the role the delegate draws in the
        // drop-down list.
        setItemData(count() - 1, pixmap, kPictureRole);
    }
}

void DriveComboBox::followDirectory(const QString &directory) {
    const qsizetype index = volumeIndexOf(directory, volumes_);
    if (index < 0)
        return;
    drive_memory::remember(volumes_[index].mountPoint, directory);
    const QSignalBlocker quiet(this);
    setCurrentIndex(int(index));
}

void DriveComboBox::driveChosen() {
    const int chosen = currentIndex();
    if (!dirList_ || chosen < 0 || chosen >= volumes_.size())
        return;
    const QString &mountPoint = volumes_[chosen].mountPoint;
    const qsizetype shown = volumeIndexOf(dirList_->directory(), volumes_);
    // Choosing the drive already shown does nothing, so the shown directory stays; any other opens
    // the one last remembered for that drive.
    if (shown >= 0 && volumes_[shown].mountPoint == mountPoint)
        return;
    dirList_->openDirectory(drive_memory::directoryFor(mountPoint));
}

// ---- FilterComboBox ----

FilterComboBox::FilterComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, failures::guarded([this] {
                if (fileList_)
                    fileList_->setMask(mask());
            }));
}

void FilterComboBox::setFilter(const QString &filter) {
    const QSignalBlocker quiet(this);
    clear();
    masks_.clear();
    const QStringList parts = filter.split(QLatin1Char('|'));
    // "Text|*.txt|All|*.*" gives the entries Text and All with masks "*.txt" and "*.*"; an
    // unpaired last part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        masks_.append(parts[i + 1]);
    }
    // Index 0 is set while blocked, so setting a filter does not itself pass its mask to the file
    // list.
    setCurrentIndex(masks_.isEmpty() ? -1 : 0);
}

QString FilterComboBox::mask() const {
    const int index = currentIndex();
    return index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*.*");
}
