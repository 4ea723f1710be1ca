// The message box that shows a failure: its caption, text, stop icon and one
// plain OK button, also under a desktop style that decorates dialog buttons
// with icons.
#include "app/failure.h"
#include "app/failure_guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Desktop styles such as the generic Linux one put a green tick or arrow on a
// dialog's OK button.
class IconButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;
    bool buttonHasIcon = true;
    bool modal = false;
};

}  // namespace

class TestFailureBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new IconButtonStyle); }

    void boxHasPlainOkButton() {
        ShownBox shown;
        bool seen = false;
        // The box runs its own event loop: look at it from there, then close it.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            seen = true;
            shown.caption = box->windowTitle();
            shown.text = box->text();
            shown.icon = box->icon();
            shown.modal = box->windowModality() == Qt::ApplicationModal;
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons)
                shown.buttonTexts << button->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                shown.buttonHasIcon = !ok->icon().isNull();
                ok->click();
            } else {
                box->close();
            }
        });
        poll.start(10);
        failures::report(Failure::writeFailed().message());

        QVERIFY(seen);
        QCOMPARE(shown.caption, applicationTitleFor(QCoreApplication::applicationFilePath()));
        QCOMPARE(shown.text, QStringLiteral("Stream-Write-Fehler."));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QVERIFY(shown.modal);
        QCOMPARE(shown.buttonTexts.size(), 1);
        QCOMPARE(shown.buttonTexts.first().remove(QLatin1Char('&')), QStringLiteral("OK"));
        QVERIFY2(!shown.buttonHasIcon, "the OK button shows an icon");
    }
};

QTEST_MAIN(TestFailureBox)
#include "test_failure_box.moc"
