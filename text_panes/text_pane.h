#pragma once
// A multi-line text pane on Qt's text document whose line operations work on
// displayed lines: the result panes of the main window. (The word lists use
// ListPane, built for long lists.)
#include "generator/line_model.h"
#include "text_panes/pane_file.h"

#include <QPlainTextEdit>

class TextPane : public QPlainTextEdit, public PaneFile {
    Q_OBJECT
public:
    explicit TextPane(QWidget *parent = nullptr);

    LineModel &lines() { return model_; }

    int count() { return model_.count(); }
    QString line(int index) { return model_.line(index); }
    void replace(int index, const QString &text) { model_.replace(index, text); }
    QString text() const { return model_.crlfText(); }

    // load(), save(), encoding(), setEncoding(): PaneFile.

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

    QString fileText() const override { return model_.plainText(); }
    bool fileTextEquals(const QString &text) const override { return model_.plainTextEquals(text); }
    void showFileText(const QString &text) override;

private:
    void updateWrapWidth();

    LineModel model_;
};
