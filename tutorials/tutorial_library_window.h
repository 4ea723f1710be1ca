#pragma once
// The tutorial library window: two pages of titles, the author of the shown
// tutorial and its text in an editable body view, which can be saved to a file.
#include "app/app_window.h"
#include "tutorials/catalogue.h"

class GraphicPanel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TutorialLibraryWindow : public AppWindow {
    Q_OBJECT
public:
    // The program's window shows the catalogue built into the program, read
    // when the window is first shown; the second form shows another one.
    explicit TutorialLibraryWindow(QWidget *owner);
    TutorialLibraryWindow(QWidget *owner, const tutorials::Catalogue &catalogue);

    // Writes the body view's text as it stands now to the named file: every
    // line followed by CR LF, UTF-8.
    void saveBodyTo(const QString &fileName) const;

    // The body view's text in body form (CR LF after every line).
    QString bodyViewText() const;
    // The credit label's text.
    QString creditText() const;

    // Controls, named by role, each with its design name as its objectName
    // (given after it); null until the window is built.
    GraphicPanel *client = nullptr;  // Label1, Label2, Label3 (the credit) and Shape1
    QListWidget *page1List = nullptr, *page2List = nullptr;  // ListBox1, ListBox2: the titles of each page
    QPlainTextEdit *bodyView = nullptr;                     // MemoX: the shown tutorial
    QPushButton *saveToFileButton = nullptr,  // Button1
        *closeButton = nullptr,               // Button2
        *page1Button = nullptr,               // Button3
        *page2Button = nullptr;               // Button4

    // Handlers.
    void pickFromPage1();  // a title picked on page 1 shows its tutorial
    void pickFromPage2();
    void saveToFile();  // "Save To file"
    void closeWindow();  // "Close Window"
    void showPage1();  // "Page 1"
    void showPage2();  // "Page 2"

signals:
    // "Save To file": the registry shows the save dialog, whose file comes
    // back to saveBodyTo().
    void saveToFileRequested();

protected:
    // Creates the controls and fills the title lists from the catalogue.
    void buildWindow() override;

private:
    QListWidget *titleList(int page, const QRect &geometry);
    void showPicked(QListWidget *list, int page);

    const tutorials::Catalogue &catalogue() const;

    const tutorials::Catalogue *catalogue_;  // null: the built-in one
};
