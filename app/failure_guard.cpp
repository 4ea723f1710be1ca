/*
 * Shows failures to the user and runs handlers so that their exceptions end there. report() builds
 * the display text once, then hands it either to a reporter set by setReporter() or to a modal
 * message box.
 */
#include "app/failure_guard.h"

#include "app/failure.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace failures {
namespace {
Reporter &customReporter() {
    static Reporter reporter;
    return reporter;
}
}  // namespace

void setReporter(Reporter reporter) { customReporter() = std::move(reporter); }

void report(const QString &message) {
    const QString text = failureDisplayText(message);
    // Once a reporter is set, it receives the text with its full stop, and no box is shown.
    if (customReporter()) {
        customReporter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitleFor(QCoreApplication::applicationFilePath()), text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Some styles put an icon on dialog buttons; the message's OK button is plain.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void runGuarded(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const Failure &failure) {
        report(failure.message());
    } catch (const std::bad_alloc &) {
        report(Failure::paneCapacity().message());
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace failures
