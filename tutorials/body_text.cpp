/*
 * Converts tutorial text between the stored body form and the editor's view form one character at
 * a time. It also brings a document's raw text into view form, so it can be compared with
 * toView()'s result.
 */
#include "tutorials/body_text.h"

namespace bodytext {

QString toView(const QString &body) {
    QString view;
    view.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A CR directly followed by an LF is one line end: both become one '\n' and i skips the
        // LF, so "a\r\nb" gives "a\nb".
        if (c == u'\r' && i + 1 < body.size() && body.at(i + 1) == u'\n') {
            view += u'\n';
            ++i;
        } else if (c == u'\r') {
            view += QChar(kLoneCarriageReturn);
        } else if (c == u'\n') {
            view += QChar(kLoneLineFeed);
        } else {
            view += c;
        }
    }
    return view;
}

QString fromView(const QString &viewText) {
    QString body;
    // Leaves room for each CR LF being one character longer than its '\n', allowing one line break
    // in 16 characters.
    body.reserve(viewText.size() + viewText.size() / 16);
    for (const QChar c : viewText) {
        switch (c.unicode()) {
        case u'\n':
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            body += QStringLiteral("\r\n");
            break;
        case kLoneLineFeed:
            body += u'\n';
            break;
        case kLoneCarriageReturn:
            body += u'\r';
            break;
        default:
            body += c;
        }
    }
    return body;
}

QString normalizeRaw(const QString &rawText) {
    QString text = rawText;
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

}  // namespace bodytext
