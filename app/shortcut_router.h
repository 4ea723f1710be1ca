#pragma once
// The main window's menu shortcuts act in every window of the program before the
// focused control sees the key. Text controls claim Ctrl+A, Ctrl+C and Ctrl+X
// for themselves (select all, copy, cut); this filter takes the claim away for
// the menu's shortcuts, so the menu command runs and the control never gets
// the key. Other keys (Ctrl+V, Ctrl+Z, Ctrl+Shift+C) reach the control as usual.
#include <QKeySequence>
#include <QObject>
#include <vector>

class ShortcutRouter : public QObject {
    Q_OBJECT
public:
    explicit ShortcutRouter(std::vector<QKeySequence> menuShortcuts, QObject *parent = nullptr);
    // Installs the router on the application.
    static void install(std::vector<QKeySequence> menuShortcuts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QKeySequence> shortcuts_;
};
