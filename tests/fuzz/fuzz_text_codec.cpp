// Loading a file into a pane and saving it back: whatever the bytes, what the
// save writes is the file with every line break as CR LF, cut at the first
// zero byte, in the encoding the file was read in.
#include "fuzz_support.h"
#include "generator/line_model.h"
#include "generator/list_text.h"
#include "generator/text_codec.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {

// The expected bytes, worked out on the bytes alone: CR and LF are single
// bytes in both encodings and never part of a UTF-8 sequence.
QByteArray expectedSave(QByteArrayView input) {
    QByteArray out;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c == '\0')
            break;
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < input.size() && input[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

const char *name(TextEncoding e) { return e == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzing::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using fuzzing::check;
    using fuzzing::shown;
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray expected = expectedSave(input);

    const DecodedText decoded = textcodec::decodeFileBytes(input);
    check(!decoded.text.contains(QLatin1Char('\r')) && !decoded.text.contains(QChar(0)),
          "the decoded text has no CR and no zero", shown(decoded.text));

    TextEncoding used = decoded.encoding;
    const QByteArray saved = textcodec::encodeWithCrLf(decoded.text, decoded.encoding, &used);
    check(used == decoded.encoding, "a save keeps the encoding the file was read in", QString::fromLatin1(name(used)));
    check(saved == expected, "codec: load then save gives the input with CR LF breaks",
          QStringLiteral("%1 input %2\nsaved    %3\nexpected %4")
              .arg(QString::fromLatin1(name(decoded.encoding)), shown(input), shown(saved), shown(expected)));

    // Every byte value stands for one character of the code page and comes back.
    const qsizetype zero = input.indexOf('\0');
    const QByteArrayView usable = zero < 0 ? input : input.first(zero);
    check(textcodec::toWindows1252(textcodec::fromWindows1252(usable)) == usable,
          "Windows-1252 keeps every byte", shown(usable));

    // The same text through what each kind of pane keeps it in: the document
    // of a text pane, the line store of a list pane.
    QTextDocument document;
    LineModel model(&document);
    model.setPlainText(decoded.text);
    ListText list;
    list.setPlainText(decoded.text);
    const std::pair<const char *, QString> held[] = {{"text pane", model.plainText()}, {"list pane", list.plainText()}};
    for (const auto &[pane, text] : held) {
        check(text == decoded.text, "a pane holds the loaded text as it was decoded",
              QStringLiteral("%1: decoded %2\nheld    %3").arg(QString::fromLatin1(pane), shown(decoded.text), shown(text)));
        const QByteArray savedFromPane = textcodec::encodeWithCrLf(text, decoded.encoding);
        check(savedFromPane == expected, "pane: load then save gives the input with CR LF breaks",
              QStringLiteral("%1, %2 input %3\nsaved    %4\nexpected %5")
                  .arg(QString::fromLatin1(pane), QString::fromLatin1(name(decoded.encoding)), shown(input),
                       shown(savedFromPane), shown(expected)));
    }
    check(model.plainTextEquals(decoded.text) && list.plainTextEquals(decoded.text),
          "a load of the same text again is seen as no change", shown(decoded.text));
    return 0;
}
