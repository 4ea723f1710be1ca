// The five information windows: their fixed contents, the signature picture
// boxes, and how they open and close among the program's other windows.
#include "app/accessible_labels.h"  // tests/app
#include "app/failure_guard.h"
#include "app/graphic_panel.h"
#include "app/program_identity.h"
#include "app/system_colors.h"
#include "app/text_literal.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "info_windows/signature_picture.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "app/designed_faces.h"
#include <QTest>
#include <QWindow>

namespace {

// Looks up one of the five information windows in the registry by its form name. Any other name
// gives nullptr, and every caller here uses the result directly, so only names from kInfoForms or
// from the data rows below may be passed.
InfoWindow *infoForm(const QString &name) {
    if (name == QLatin1String("Form7"))
        return registry::windows().versionWindow();
    if (name == QLatin1String("Form8"))
        return registry::windows().creditsWindow();
    if (name == QLatin1String("Form9"))
        return registry::windows().knownBugsWindow();
    if (name == QLatin1String("Form10"))
        return registry::windows().supportWindow();
    if (name == QLatin1String("Form13"))
        return registry::windows().whatsNewWindow();
    return nullptr;
}

// These are the five form names that the row-generating loops walk through; cleanup also uses this
// list to hide every information window after each test.
const char *const kInfoForms[] = {"Form7", "Form8", "Form9", "Form10", "Form13"};

// Drops the alpha byte so that a grabbed screen pixel and a picture pixel compare by colour alone.
// For example, 0xff123456 and 0x00123456 both become 0x123456.
QRgb rgb(QRgb pixel) { return pixel & 0xffffffu; }

// How a label should look: its font by character height and style, its colour.
struct Face {
    // Compared with QFont::pixelSize(), so it is a height in pixels rather than in points.
    int pixelSize;
    bool bold;
    bool strike;
    QColor colour;
};
// Every face except the repair mark uses the system window-text colour, so these rows follow
// syscolors rather than a fixed black.
const QColor kBlack = syscolors::kWindowText;
const Face kRegular{11, false, false, kBlack};
const Face kBold8{11, true, false, kBlack};
const Face kBold10{13, true, false, kBlack};
const Face kBold14{19, true, false, kBlack};
const Face kStrike8{11, false, true, kBlack};
const Face kBoldStrike10{13, true, true, kBlack};
// The repair mark is pure green. repairMarksCoverTheirSentence relies on this by requiring a green
// channel of at least 200 across the mark's whole rectangle.
const Face kRepairMark{11, false, false, QColor(0, 255, 0)};

}  // namespace

// The windows are created once in initTestCase and shared by every test. Each test starts with an
// empty failure log. Each test must end with no failure reported and all five information windows
// hidden, with the main window active again.
class TestInfoWindows : public QObject {
    Q_OBJECT
private:
    // Receives every failure text reported through the reporter installed in initTestCase. cleanup
    // requires it to still be empty after each test.
    QStringList failuresShown_;
    // Becomes the current directory and holds the two word lists that the main window reads on its
    // first activation.
    QTemporaryDir workDir_;

    // Adds one row to labels_data, named e.g. "Form7 Label1". The order of values must match the
    // addColumn calls: form, label, topLeft, pixelSize, bold, strike, colour, exact, contains,
    // fits. Every row here leaves fits at true, so every label must end inside its window.
    void addLabelRow(const char *form, const char *label, QPoint topLeft, const Face &face, const QString &exact,
                     const QStringList &contains = {}, bool fits = true) {
        QTest::addRow("%s %s", form, label) << QString::fromLatin1(form) << QString::fromLatin1(label) << topLeft
                                            << face.pixelSize << face.bold << face.strike << face.colour << exact
                                            << contains << fits;
    }

    // Shows the window and waits until it is the active one.
    static void showAndActivate(QWidget *form) {
        windows::Show(form);
        // Activation passes through the window system asynchronously, so this polls until the
        // window becomes active instead of checking once.
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

private slots:
    // The order matters here. The lists are written before the directory changes, and the reporter
    // is installed before the windows are created, so failures during creation are caught. Showing
    // the main window last triggers its first activation, which loads the lists.
    void initTestCase() {
        // The main window loads its default lists from the current directory
        // when it is first activated.
        QVERIFY(workDir_.isValid());
        for (const char *name : {"wordlist1.txt", "wordlist2.txt"}) {
            QFile file(workDir_.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each list holds two entries with CR LF breaks.
            file.write("Ombre\r\nLumiere\r\n");
        }
        QVERIFY(QDir::setCurrent(workDir_.path()));
        failures::setReporter([this](const QString &text) { failuresShown_ << text; });
        registry::createAllWindows();
        // This first showing activates the main window, which reads wordlist1.txt and
        // wordlist2.txt from the working directory set just above.
        windows::Show(registry::windows().mainWindow());
        QTRY_COMPARE(QApplication::activeWindow(), registry::windows().mainWindow());
    }

    void cleanupTestCase() { registry::destroyAllWindows(); }

    // Clearing here means cleanup judges only the failures reported during the current test.
    void init() { failuresShown_.clear(); }

    void cleanup() {
        // A test passes only if nothing was reported to the user while it ran, even when its own
        // checks succeeded.
        QCOMPARE(failuresShown_, QStringList());
        for (const char *name : kInfoForms)
            infoForm(QString::fromLatin1(name))->hide();
        // With every information window hidden the main window is active again.
        QTRY_COMPARE(QApplication::activeWindow(), registry::windows().mainWindow());
    }

    // Runs first, before any window has been shown or moved.
    void firstShowingAtStoredPosition_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("framePosition");
        QTest::newRow("Version") << "Form7" << QPoint(354, 253);
        QTest::newRow("Credits") << "Form8" << QPoint(295, 183);
        QTest::newRow("Known bugs") << "Form9" << QPoint(400, 261);
        QTest::newRow("Support") << "Form10" << QPoint(248, 121);
        QTest::newRow("What's new") << "Form13" << QPoint(389, 260);
    }
    // Qt Test runs slots in declaration order, so this runs before any other test has shown or
    // moved a window. This is why the stored first positions can be checked here.
    void firstShowingAtStoredPosition() {
        QFETCH(QString, form);
        QFETCH(QPoint, framePosition);
        InfoWindow *window = infoForm(form);
        QVERIFY(!window->isVisible());
        showAndActivate(window);
        // frameGeometry includes the title bar and border, so the expected points are where the
        // outer frame sits, not the client area.
        QCOMPARE(window->frameGeometry().topLeft(), framePosition);
        // Showing a window puts the keyboard focus on its OK button.
        QCOMPARE(QApplication::focusWidget(), window->okButton);
    }

    void labels_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("strike");
        QTest::addColumn<QColor>("colour");
        // A default-constructed QString is null, not just empty. labels() uses isNull() to tell a
        // fixed text apart from one the program fills in.
        QTest::addColumn<QString>("exact");        // null: a text of the program's own choosing
        QTest::addColumn<QStringList>("contains");  // what such a text must say
        QTest::addColumn<bool>("fits");             // ends inside the window

        const QString name = identity::kTranslatorName;
        const QString web = identity::kTranslatorWeb;
        // This is null, not empty. It marks rows whose text is only checked for being non-blank
        // and for containing the listed parts.
        const QString ours;

        addLabelRow("Form7", "Label1", {112, 16}, kRegular, u8("Version 2.1"));
        addLabelRow("Form7", "Label2", {88, 32}, kRegular, ours, {u8("C++"), u8("Qt")});
        addLabelRow("Form7", "Label3", {96, 56}, kBold8, u8("Programmé par:"));

        addLabelRow("Form8", "Label1", {96, 8}, kRegular, u8("J'aimerai remercier tous les gens qui "));
        addLabelRow("Form8", "Label2", {88, 24}, kRegular, u8("m'ont aidés et qui ont crus en moi."));
        addLabelRow("Form8", "Label3", {112, 40}, kRegular, ours, {u8("jeux")});
        addLabelRow("Form8", "Label4", {144, 56}, kRegular, u8("Spécialement:"));
        // There is no contains list, so this bold 19-pixel label is only required to be non-blank.
        addLabelRow("Form8", "Label5", {136, 72}, kBold14, ours);
        // The name grid: columns at 24, 136, 232; rows from 112, 16 px apart.
        addLabelRow("Form8", "Label6", {24, 112}, kBold10, ours);
        addLabelRow("Form8", "Label7", {24, 128}, kBold10, ours);
        addLabelRow("Form8", "Label8", {24, 144}, kBold10, ours);
        addLabelRow("Form8", "Label9", {24, 160}, kBold10, ours);
        addLabelRow("Form8", "Label10", {24, 176}, kBold10, ours);
        addLabelRow("Form8", "Label11", {136, 112}, kBold10, ours);
        addLabelRow("Form8", "Label12", {136, 128}, kBold10, ours);
        addLabelRow("Form8", "Label13", {136, 144}, kBold10, ours);
        addLabelRow("Form8", "Label14", {136, 160}, kBold10, ours);
        addLabelRow("Form8", "Label15", {136, 176}, kBold10, ours);
        addLabelRow("Form8", "Label16", {232, 112}, kBold10, ours);
        addLabelRow("Form8", "Label17", {232, 128}, kBold10, ours);
        addLabelRow("Form8", "Label18", {232, 144}, kBold10, ours);
        addLabelRow("Form8", "Label19", {232, 160}, kBold10, ours);
        // Label20 is missing from the grid because it is the translator credit placed near the
        // bottom of the window.
        addLabelRow("Form8", "Label21", {232, 176}, kBold10, ours);
        addLabelRow("Form8", "Label22", {24, 192}, kBold10, ours);
        addLabelRow("Form8", "Label23", {136, 192}, kBold10, ours);
        addLabelRow("Form8", "Label24", {232, 192}, kBold10, ours);
        // Along row 208 the numbers run from right to left: Label27 is in the left column and
        // Label25 in the right.
        addLabelRow("Form8", "Label27", {24, 208}, kBold10, ours);
        addLabelRow("Form8", "Label26", {136, 208}, kBold10, ours);
        addLabelRow("Form8", "Label25", {232, 208}, kBold10, ours);
        addLabelRow("Form8", "Label28", {24, 224}, kBold10, ours);
        addLabelRow("Form8", "Label29", {136, 224}, kBold10, ours);
        addLabelRow("Form8", "Label30", {232, 224}, kBold10, ours);
        addLabelRow("Form8", "Label31", {40, 256}, kRegular,
                    u8("Un remerciement spécial pour toutes les filles de la planète.."));
        // The translator credit must carry both the name and the web address from the program
        // identity.
        addLabelRow("Form8", "Label20", {64, 272}, kRegular, ours, {name, web});

        addLabelRow("Form9", "Label1", {96, 16}, kStrike8, u8("Ce programme contient juste deux \"bugs\":"));
        addLabelRow("Form9", "Label2", {16, 40}, kBoldStrike10, u8("1) Champs Vide"));
        addLabelRow("Form9", "Label3", {16, 64}, kRegular,
                    u8("Ce bug provient de la liste des mots. Quand un nom est généré,"));
        addLabelRow("Form9", "Label4", {16, 80}, kRegular, u8("il se peut que l'un des champs sois resté blanc."));
        addLabelRow("Form9", "Label5", {16, 96}, kRegular, u8("Je travaille actuellement sur la réparation de ce bug."));
        // The mark sits at x 208 on the same row as Label5 (y 96), so it overlaps the end of that
        // sentence. repairMarksCoverTheirSentence checks exactly this overlap.
        addLabelRow("Form9", "Label11", {208, 96}, kRepairMark, u8("REPARE"));
        addLabelRow("Form9", "Label6", {16, 120}, kBoldStrike10, u8("2) Longue liste = Longue Attente"));
        addLabelRow("Form9", "Label7", {16, 144}, kRegular,
                    u8("Il s'agit d'un bug assez ennuyeux qui met beaucoup de temps à"));
        addLabelRow("Form9", "Label8", {16, 160}, kRegular,
                    u8("générer un nom a partir d'une très longue liste de mots (Cela peut"));
        addLabelRow("Form9", "Label9", {16, 176}, kRegular,
                    u8("aller jusqu'a 12 secondes pour un fichier pas si gros que ça...."));
        addLabelRow("Form9", "Label10", {16, 192}, kRegular,
                    u8("Peut être que je vais diviser les listes par ordre alphabétique.."));
        // This mark overlaps Label10 on row 192, starting at x 272.
        addLabelRow("Form9", "Label12", {272, 192}, kRepairMark, u8("REPARE"));

        addLabelRow("Form10", "Label1", {10, 112}, kRegular,
                    u8("Si vous avez trouvé un bug ou que vous avez besoin d'aide"));
        addLabelRow("Form10", "Label2", {119, 128}, kRegular, u8("envoyez un mail:"));
        addLabelRow("Form10", "Label3", {40, 144}, kBold8, ours, {u8("@"), u8(" ou ")});
        addLabelRow("Form10", "Label4", {122, 160}, kRegular, u8("Traduction :"));
        // Here the name and web address must appear together, in exactly the form "name (web)".
        addLabelRow("Form10", "Label5", {82, 176}, kBold8, ours, {name + u8(" (") + web + u8(")")});

        addLabelRow("Form13", "Label1", {80, 16}, kRegular, u8("Les changements dans la V 2.1 :"));
        addLabelRow("Form13", "Label2", {8, 40}, kRegular, u8("- Le bug \"Champ Blanc\" a été réparé"));
        addLabelRow("Form13", "Label3", {8, 56}, kRegular, u8("- Plus besoin d'attendre longtemps (!)"));
        addLabelRow("Form13", "Label4", {8, 72}, kRegular, u8("- Des listes de mots encore plus grand"));
        addLabelRow("Form13", "Label5", {8, 88}, kRegular, u8("- La vitesse et l'efficacité ont étés accrues"));
        addLabelRow("Form13", "Label6", {8, 104}, kRegular, ours, {u8("- "), name, web});
    }
    void labels() {
        SKIP_WITHOUT_DESIGNED_FACES();
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QPoint, topLeft);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, strike);
        QFETCH(QColor, colour);
        QFETCH(QString, exact);
        QFETCH(QStringList, contains);
        QFETCH(bool, fits);

        const InfoWindow *window = infoForm(form);
        // The label must exist before its text, rectangle, font and colour are read.
        QVERIFY(window->client->labelNames().contains(label));
        const QString text = window->client->labelText(label);
        if (exact.isNull()) {
            // Text chosen by the program may vary, but whitespace alone does not count as content.
            QVERIFY(!text.trimmed().isEmpty());
            for (const QString &part : contains)
                QVERIFY2(text.contains(part), qPrintable(text));
        } else {
            QCOMPARE(text, exact);
        }
        // One line of Latin-1 text.
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
        // Each character must lie between 0x20 and 0xff. For example, é (0xe9) passes, while a tab
        // (0x09) or € (0x20ac) fails.
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xff, qPrintable(text));

        const QRect rect = window->client->labelRect(label);
        QCOMPARE(rect.topLeft(), topLeft);
        const QFont font = window->client->labelFont(label);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.strikeOut(), strike);
        QCOMPARE(font.italic(), false);
        QCOMPARE(window->client->labelForeground(label), colour);
        // QRect::right() is left + width − 1, so a label ending at x = width − 1 still fits.
        QCOMPARE(rect.right() < window->width(), fits);

        // A screen reader reads the same text, where it is painted.
        accessible_labels::verify(window->client, label, text);
    }

    // Labels are painted in the order of their numbers, a later one over an earlier one.
    void labelsPaintedInNumberOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("count");
        QTest::newRow("Version") << "Form7" << 3;
        QTest::newRow("Credits") << "Form8" << 31;
        QTest::newRow("Known bugs") << "Form9" << 12;
        QTest::newRow("Support") << "Form10" << 5;
        QTest::newRow("What's new") << "Form13" << 6;
    }
    // Labels are expected to be listed, and so painted, exactly as Label1 to LabelN. For Form7
    // this is Label1, Label2, Label3. A missing, extra or reordered name fails the test.
    void labelsPaintedInNumberOrder() {
        QFETCH(QString, form);
        QFETCH(int, count);
        QStringList expected;
        for (int i = 1; i <= count; ++i)
            expected << QStringLiteral("Label%1").arg(i);
        QCOMPARE(infoForm(form)->client->labelNames(), expected);
    }

    // This checks Labels 5 through 30 of the credits window without Label20, which is 25 texts. No
    // two of them may be equal.
    void creditedNamesAreDistinct() {
        QSet<QString> names;
        for (int i = 5; i <= 30; ++i) {
            if (i == 20)
                continue;  // the translator credit
            const QString text = registry::windows().creditsWindow()->client->labelText(QStringLiteral("Label%1").arg(i));
            QVERIFY2(!names.contains(text), qPrintable(text));
            names.insert(text);
        }
    }

    // Each mark stays whole and hides the part of the sentence that runs under it.
    void repairMarksCoverTheirSentence_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("first fault") << "Label11" << "Label5";
        QTest::newRow("second fault") << "Label12" << "Label10";
    }
    // The mark's rectangle must overlap its sentence's rectangle. The client is then grabbed, so
    // what is checked is what is actually painted.
    void repairMarksCoverTheirSentence() {
        QFETCH(QString, mark);
        QFETCH(QString, sentence);
        const QRect markRect = registry::windows().knownBugsWindow()->client->labelRect(mark);
        const QRect sentenceRect = registry::windows().knownBugsWindow()->client->labelRect(sentence);
        QVERIFY(markRect.intersects(sentenceRect));
        const QImage shot = registry::windows().knownBugsWindow()->client->grab().toImage();

        int green = 0;
        for (int y = markRect.top(); y <= markRect.bottom(); ++y) {
            for (int x = markRect.left(); x <= markRect.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Every pixel inside the mark must be strongly green. Dark sentence ink showing
                // through would fail here, which proves the mark is drawn over the sentence.
                QVERIFY2(c.green() >= 200, qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c.name())));
                // This counts pixels that are close to pure green (red and blue both below 80).
                // These are the mark's own letters as opposed to its background.
                green += c.red() < 80 && c.blue() < 80;
            }
        }
        QVERIFY2(green > 20, qPrintable(QString::number(green)));
        // Just inside the mark's top-left corner is the mark's background, which must be the menu
        // colour rather than the window's button face.
        QCOMPARE(shot.pixelColor(markRect.left() + 1, markRect.top()), syscolors::kMenu);

        // Left of the mark the sentence shows in dark ink.
        int dark = 0;
        // This scans a strip 30 pixels wide directly left of the mark, across the sentence's rows.
        // Finding more than 10 pixels with grey below 80 shows the sentence is still painted up to
        // the mark.
        for (int y = sentenceRect.top(); y <= sentenceRect.bottom(); ++y)
            for (int x = markRect.left() - 30; x < markRect.left(); ++x)
                dark += qGray(shot.pixel(x, y)) < 80;
        QVERIFY(dark > 10);
    }

    void frameAndControls_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QRect>("button");
        // A default QRect() is null. frameAndControls() takes it to mean that the window has no
        // picture at all.
        QTest::addColumn<QRect>("pictureBox");  // null: no picture
        QTest::newRow("Version") << "Form7" << "Version" << QSize(281, 225) << QRect(88, 192, 105, 25)
                                 << QRect(24, 80, 233, 89);
        QTest::newRow("Credits") << "Form8" << "Credits" << QSize(356, 328) << QRect(112, 296, 129, 25) << QRect();
        QTest::newRow("Known bugs") << "Form9" << "Connaitre les bugs" << QSize(350, 259) << QRect(128, 224, 97, 25)
                                    << QRect();
        QTest::newRow("Support") << "Form10" << "Support" << QSize(305, 259) << QRect(112, 208, 81, 25)
                                 << QRect(32, 8, 241, 97);
        QTest::newRow("What's new") << "Form13" << "Quoi de neuf ?" << QSize(279, 173) << QRect(96, 136, 89, 33)
                                    << QRect();
    }
    void frameAndControls() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(QRect, button);
        QFETCH(QRect, pictureBox);
        InfoWindow *window = infoForm(form);

        QCOMPARE(window->windowTitle(), caption);
        // Size, minimum and maximum must all be equal, so the user cannot resize the window.
        QCOMPARE(window->size(), clientSize);
        QCOMPARE(window->minimumSize(), clientSize);
        QCOMPARE(window->maximumSize(), clientSize);
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The painted client area fills the whole window from (0, 0).
        QCOMPARE(window->client->geometry(), QRect(QPoint(0, 0), clientSize));

        QCOMPARE(window->okButton->text(), QStringLiteral("OK"));
        // mapTo gives the button's corner in window coordinates, which is how the expected
        // rectangles are stated.
        QCOMPARE(window->okButton->mapTo(window, QPoint(0, 0)), button.topLeft());
        QCOMPARE(window->okButton->size(), button.size());
        QVERIFY(!window->okButton->isDefault());
        QVERIFY(!window->okButton->accessibleName().isEmpty());

        // The OK button is the only control that takes the focus.
        QList<QWidget *> focusable;
        // Every child widget is checked, not only the direct children, so nested controls cannot
        // take the focus either.
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->focusPolicy() != Qt::NoFocus)
                focusable << child;
        QCOMPARE(focusable, QList<QWidget *>{window->okButton});

        if (pictureBox.isNull()) {
            // Without a picture there must be no QLabel anywhere in the window, so the text labels
            // cannot be QLabel widgets.
            QVERIFY(!window->findChild<QLabel *>());
        } else {
            QVERIFY(window->signaturePicture);
            QCOMPARE(window->signaturePicture->geometry(), pictureBox);
            QVERIFY(!window->signaturePicture->accessibleName().isEmpty());
        }

        // Button face wherever nothing is painted.
        const QImage shot = window->client->grab().toImage();
        // The bottom-left and bottom-right corners, a pixel or two inside, are places no label
        // reaches, so they must show plain button face.
        QCOMPARE(shot.pixelColor(1, clientSize.height() - 2), syscolors::kButtonFace);
        QCOMPARE(shot.pixelColor(clientSize.width() - 2, clientSize.height() - 2), syscolors::kButtonFace);
    }

    // The picture at its natural size from the box's corner: Version cuts off
    // the last column and row, Support shows it whole with background beside it.
    void pictureBoxes_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("shown");  // the part of the picture inside the box
        QTest::newRow("Version") << "Form7" << QSize(233, 89);
        QTest::newRow("Support") << "Form10" << QSize(234, 90);
    }
    void pictureBoxes() {
        QFETCH(QString, form);
        QFETCH(QSize, shown);
        const InfoWindow *window = infoForm(form);
        const QImage &picture = signature::picture();
        // The picture is 234 by 90. The Version box (233 by 89) cuts off one column and one row.
        // The Support box (241 by 97) leaves 7 pixels of button face to the right and below.
        QCOMPARE(picture.size(), QSize(234, 90));
        QCOMPARE(window->signaturePicture->pixmap().size(), picture.size());

        const QRect box = window->signaturePicture->geometry();
        const QImage shot = window->client->grab(box).toImage();
        QCOMPARE(shot.size(), box.size());
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                // For the Support box, pixel (235, 10) lies outside the 234 by 90 picture, so it
                // must be button face. Pixel (233, 89) must match the picture exactly.
                const bool inPicture = x < shown.width() && y < shown.height();
                const QRgb expected = inPicture ? rgb(picture.pixel(x, y)) : rgb(syscolors::kButtonFace.rgb());
                if (rgb(shot.pixel(x, y)) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QColor(shot.pixel(x, y)).name(), QColor(expected).name())));
            }
        }
    }

    // Every way of closing hides the window and nothing else; Escape does nothing.
    void closing_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closes");
        // There are eight ways, tried on each of the five forms, making 40 rows. Only Escape is
        // expected to leave the window open.
        const std::pair<const char *, bool> ways[] = {
            {"OK click", true},       {"Enter", true},   {"Return", true},
            {"Space", true},          {"Escape", false}, {"close()", true},
            {"window system close", true}, {"close event", true},
        };
        for (const char *form : kInfoForms)
            for (const auto &[way, closes] : ways)
                QTest::addRow("%s %s", form, way) << QString::fromLatin1(form) << QString::fromLatin1(way) << closes;
    }
    void closing() {
        QFETCH(QString, form);
        QFETCH(QString, way);
        QFETCH(bool, closes);
        InfoWindow *window = infoForm(form);
        showAndActivate(window);
        QCOMPARE(QApplication::focusWidget(), window->okButton);

        if (way == QLatin1String("OK click")) {
            QTest::mouseClick(window->okButton, Qt::LeftButton);
        } else if (way == QLatin1String("Enter")) {
            QTest::keyClick(window->okButton, Qt::Key_Enter);
        } else if (way == QLatin1String("Return")) {
            QTest::keyClick(window->okButton, Qt::Key_Return);
        } else if (way == QLatin1String("Space")) {
            QTest::keyClick(window->okButton, Qt::Key_Space);
        } else if (way == QLatin1String("Escape")) {
            QTest::keyClick(window->okButton, Qt::Key_Escape);
        } else if (way == QLatin1String("close()")) {
            QVERIFY(window->close());
        } else if (way == QLatin1String("window system close")) {
            window->windowHandle()->close();  // what the title bar's close box and Alt+F4 ask for
        } else if (way == QLatin1String("close event")) {
            // The event is sent to the QWindow rather than to the widget, the way the platform
            // itself delivers a close request.
            QCloseEvent event;
            QCoreApplication::sendEvent(window->windowHandle(), &event);
        }
        // Lets the hide and any change of activation be processed before the checks.
        QCoreApplication::processEvents();

        QCOMPARE(window->isVisible(), !closes);
        QVERIFY(registry::windows().mainWindow()->isVisible());  // the program goes on
        // The main window takes over as the active window, or nothing changes.
        QTRY_COMPARE(QApplication::activeWindow(), closes ? static_cast<QWidget *>(registry::windows().mainWindow()) : window);
        if (closes) {
            // Everything survives for the next showing.
            showAndActivate(window);
            QCOMPARE(QApplication::focusWidget(), window->okButton);
            QCOMPARE(window->client->labelText(QStringLiteral("Label1")).isEmpty(), false);
            windows::Close(window);
            QVERIFY(!window->isVisible());
        }
    }

    void movedWindowReopensWhereLeft_data() {
        QTest::addColumn<QString>("form");
        for (const char *form : kInfoForms)
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void movedWindowReopensWhereLeft() {
        QFETCH(QString, form);
        InfoWindow *window = infoForm(form);
        showAndActivate(window);
        const QPoint stored = window->pos();
        // This is an arbitrary offset of 57 pixels right and 31 up from the stored position.
        const QPoint moved = stored + QPoint(57, -31);
        window->move(moved);
        QTest::mouseClick(window->okButton, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), registry::windows().mainWindow());
        showAndActivate(window);
        QCOMPARE(window->pos(), moved);
        // Puts the window back at its stored position, so later rows start from where this one
        // found it.
        window->move(stored);
    }

    // Show on a window that is already shown brings it to the front and
    // activates it.
    void showActivatesAnAlreadyShownWindow() {
        // Three windows are shown in turn, each becoming active, so all three are open at once.
        showAndActivate(registry::windows().versionWindow());
        showAndActivate(registry::windows().whatsNewWindow());
        showAndActivate(registry::windows().knownBugsWindow());
        QVERIFY(registry::windows().versionWindow()->isVisible() && registry::windows().whatsNewWindow()->isVisible() && registry::windows().knownBugsWindow()->isVisible());
        // Showing an already visible window must bring it back to the front, make it active again
        // and give its OK button the focus.
        windows::Show(registry::windows().versionWindow());
        QTRY_COMPARE(QApplication::activeWindow(), registry::windows().versionWindow());
        QCOMPARE(QApplication::focusWidget(), registry::windows().versionWindow()->okButton);
    }

    void minimizedWindowStaysMinimized() {
        showAndActivate(registry::windows().creditsWindow());
        registry::windows().creditsWindow()->showMinimized();
        QTRY_VERIFY(registry::windows().creditsWindow()->isMinimized());
        // Show on a minimized window leaves it minimized instead of restoring it.
        windows::Show(registry::windows().creditsWindow());
        QVERIFY(registry::windows().creditsWindow()->isVisible());
        QVERIFY(registry::windows().creditsWindow()->isMinimized());
        // Closed while minimized, it comes back minimized.
        QVERIFY(registry::windows().creditsWindow()->close());
        QVERIFY(!registry::windows().creditsWindow()->isVisible());
        windows::Show(registry::windows().creditsWindow());
        QVERIFY(registry::windows().creditsWindow()->isVisible());
        QVERIFY(registry::windows().creditsWindow()->isMinimized());
        // Restores the window, so later tests do not find the credits window minimized.
        registry::windows().creditsWindow()->showNormal();
        QTRY_VERIFY(!registry::windows().creditsWindow()->isMinimized());
    }

    // The main menu's shortcuts act from an information window too.
    void menuShortcutsWorkFromInfoWindows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        // Ctrl+A must open the Form2 dialog from each of the five information windows. The last
        // three rows try the other shortcuts from single windows.
        for (const char *form : kInfoForms)
            QTest::addRow("%s Ctrl+A", form) << QString::fromLatin1(form) << int(Qt::Key_A) << "Form2";
        QTest::newRow("Form9 Ctrl+C") << "Form9" << int(Qt::Key_C) << "Form4";
        QTest::newRow("Form10 Ctrl+B") << "Form10" << int(Qt::Key_B) << "Form3";
        QTest::newRow("Form13 Ctrl+D") << "Form13" << int(Qt::Key_D) << "Form6";
    }
    void menuShortcutsWorkFromInfoWindows() {
        QFETCH(QString, form);
        QFETCH(int, key);
        QFETCH(QString, opens);
        // Maps each dialog's form name to the dialog the registry holds, so each row can name its
        // expected dialog as a string.
        const std::pair<const char *, QWidget *> dialogs[] = {
            {"Form2", registry::windows().openList1Dialog()}, {"Form4", registry::windows().openList2Dialog()}, {"Form3", registry::windows().saveList1Dialog()}, {"Form6", registry::windows().saveList2Dialog()}};
        QWidget *dialog = nullptr;
        for (const auto &[name, widget] : dialogs)
            if (opens == QLatin1String(name))
                dialog = widget;
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());

        InfoWindow *window = infoForm(form);
        showAndActivate(window);
        // The key goes to the focused OK button with Ctrl held, so the shortcut must work while an
        // information window has the focus.
        QTest::keyClick(window->okButton, Qt::Key(key), Qt::ControlModifier);
        QTRY_VERIFY(dialog->isVisible());
        // The information window stays visible, which shows that Ctrl+key was not taken as a press
        // of the OK button.
        QVERIFY(window->isVisible());  // the key did not reach the OK button
        // Hides the dialog again, so the next row finds it hidden as required by the check above.
        dialog->hide();
    }
};

QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
