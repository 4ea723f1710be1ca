#pragma once
// A multi-line text pane on Qt's text document whose line operations work on
// displayed lines: the result panes of the main window. (The word lists use
// ListPane, built for long lists.)
#include "generator/line_model.h"
#include "generator/text_codec.h"

#include <QPlainTextEdit>

class TextPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextPane(QWidget *parent = nullptr);

    LineModel &lines() { return model_; }

    int count() { return model_.count(); }
    QString line(int index) { return model_.line(index); }
    void replace(int index, const QString &text) { model_.replace(index, text); }
    QString text() const { return model_.crlfText(); }

    // Replaces the whole text with the named file's text; leaves the pane
    // untouched (caret and scroll position included) when the text is the same.
    void load(const QString &fileName);
    // Writes the whole text to the named file, CR LF between lines, in the
    // encoding of the file last loaded (UTF-8 when never loaded, or when that
    // encoding cannot hold the text).
    void save(const QString &fileName) const;

    TextEncoding encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }

    // Sets the content programmatically: lines separated by '\n'.
    void setPaneText(const QString &text);
    // Lays the pane out now so that its wrap width is known before it is shown.
    void ensureLaidOut();

protected:
    // A read-only pane offers "Copier" (the selection) and "Tout
    // sélectionner"; an editable one Qt's own menu. The pane's own actions
    // (QWidget::addAction) follow, after a separator, each as an item of the
    // menu's own, so that a screen reader reads it at every opening.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Shift+F10 opens the context menu at the caret, as the Menu key does.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void updateWrapWidth();

    LineModel model_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
