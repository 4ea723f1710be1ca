// The output formats of names in bulk: quoting in CSV and JSON, and each
// format's whole output for none, one and several names.
#include "csv_records.h"
#include "names/name_format.h"


#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using nameformat::Format;
using nameformat::NameWriter;

namespace {

// Builds a writer's whole output by concatenating its begin(), one name() piece per name in order,
// and its end(), so each case checks the full byte stream a caller would write.
QByteArray writeAll(Format format, const QStringList &names) {
    NameWriter writer(format);
    QByteArray out = writer.begin();
    for (const QString &name : names)
        out += writer.name(name);
    return out + writer.end();
}

// Names that need care in one format or another.
const QStringList kAwkward = {QStringLiteral("Plain Name"), QStringLiteral("Lord \"Grim\" Hale"),
                              QStringLiteral("Ash, the Bold"), QStringLiteral("Zoë Ærindottir"),
                              QStringLiteral("Back\\slash\ttab"), QStringLiteral("鋼の剣"), QString()};

}  // namespace

class TestNameFormat : public QObject {
    Q_OBJECT
private slots:
    void formatNames() {
        QCOMPARE(nameformat::formatNamed(u"text"), Format::Text);
        QCOMPARE(nameformat::formatNamed(u"csv"), Format::Csv);
        QCOMPARE(nameformat::formatNamed(u"json"), Format::Json);
        // Lookup is case-sensitive and rejects the empty name, so "JSON" and "" both yield a value
        // that tests false.
        QVERIFY(!nameformat::formatNamed(u"JSON"));
        QVERIFY(!nameformat::formatNamed(u""));
    }

    void csvField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Iron Crown" << QByteArray("Iron Crown");
        QTest::newRow("comma") << "Ash, the Bold" << QByteArray("\"Ash, the Bold\"");
        QTest::newRow("quotes doubled") << "Lord \"Grim\" Hale" << QByteArray("\"Lord \"\"Grim\"\" Hale\"");
        QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("Zoë") << QByteArray("Zo\xc3\xab");
        // An empty name gives an empty field, not a pair of quotes; the CSV round trip in
        // readersGetTheNamesBack relies on reading that back as an empty name.
        QTest::newRow("empty") << "" << QByteArray();
        // Only some characters force quoting; a blank is not one of them.
        QTest::newRow("blank inside, no quotes needed") << "a b" << QByteArray("a b");
    }
    void csvField() {
        QFETCH(QString, name);
        QTEST(nameformat::csvField(name), "field");
    }

    void jsonString_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain") << "Iron Crown" << QByteArray("\"Iron Crown\"");
        QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("tab") << "a\tb" << QByteArray("\"a\\tb\"");
        QTest::newRow("other control") << QStringLiteral("a\x01z") << QByteArray("\"a\\u0001z\"");
        QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("Æ鋼") << QByteArray("\"\xc3\x86\xe9\x8b\xbc\"");
    }
    void jsonString() {
        QFETCH(QString, name);
        QTEST(nameformat::jsonString(name), "json");
    }

    void wholeOutputs_data() {
        // The format is stored as an int and cast back to Format in wholeOutputs.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("output");
        const QStringList two = {QStringLiteral("Ash Vale"), QStringLiteral("Iron, Crown")};
        QTest::newRow("text, none") << int(Format::Text) << QStringList{} << QByteArray();
        QTest::newRow("text, two") << int(Format::Text) << two << QByteArray("Ash Vale\nIron, Crown\n");
        // CSV output always starts with the "name" header and ends every record with CR LF, so
        // even no names gives one line.
        QTest::newRow("csv, none") << int(Format::Csv) << QStringList{} << QByteArray("name\r\n");
        QTest::newRow("csv, two") << int(Format::Csv) << two << QByteArray("name\r\nAsh Vale\r\n\"Iron, Crown\"\r\n");
        QTest::newRow("json, none") << int(Format::Json) << QStringList{} << QByteArray("[]\n");
        // JSON puts each name on its own line indented two spaces, with a comma after every name
        // but the last; with no names it shrinks to "[]".
        QTest::newRow("json, one") << int(Format::Json) << QStringList{"Ash Vale"} << QByteArray("[\n  \"Ash Vale\"\n]\n");
        QTest::newRow("json, two") << int(Format::Json) << two
                                   << QByteArray("[\n  \"Ash Vale\",\n  \"Iron, Crown\"\n]\n");
    }
    void wholeOutputs() {
        QFETCH(int, format);
        QFETCH(QStringList, names);
        QTEST(writeAll(Format(format), names), "output");
    }

    // What a JSON or CSV reader makes of the output is the names themselves.
    void readersGetTheNamesBack() {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(writeAll(Format::Json, kAwkward), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Comparing with kAwkward as a variant list also checks the order of the names, not just
        // that they are all present.
        QCOMPARE(doc.array().toVariantList(), QVariant(kAwkward).toList());
        // The CSV reader returns the header as its first record, so the expected list puts "name"
        // ahead of the names.
        QCOMPARE(csvRecords(writeAll(Format::Csv, kAwkward)), QStringList{QStringLiteral("name")} + kAwkward);
    }
};

// Runs the slots without creating an application object, since no test here needs one.
QTEST_APPLESS_MAIN(TestNameFormat)
#include "test_name_format.moc"
