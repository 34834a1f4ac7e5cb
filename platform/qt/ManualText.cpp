// The manual's text made safe to lay out: one pass over its characters as a reader sees them
// (each with the marks on it), the line ends the window breaks paragraphs at, control characters,
// characters with too many marks, and lines too long to lay out quickly.
#include "platform/qt/ManualText.h"

#include <QTextBoundaryFinder>

namespace tumblor::qt {

namespace {

constexpr QChar kReplacement(0xFFFD);

// The window starts a new paragraph at each of these.
bool EndsALine(const QString& text, qsizetype at, qsizetype length) {
    const QChar c = text[at];
    return length <= 2 && (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator);
}

}  // namespace

QString ManualDisplayText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kLongestLine + 1);
    qsizetype line = 0;        // UTF-16 units on the line so far
    qsizetype lastSpace = -1;  // where in `out` the line's last space stands
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = characters.toNextBoundary();
        if (end <= start) end = text.size();
        const qsizetype length = end - start;
        if (EndsALine(text, start, length)) {
            // A Windows line end ("\r\n") is one, as a line end of its own.
            out += text[start] == u'\r' && length == 2 ? QChar(u'\n') : text[start];
            line = 0;
            lastSpace = -1;
            start = end;
            continue;
        }
        // The character as shown: a control character as the replacement character, any
        // other with at most kMostMarks marks on it (never half a surrogate pair).
        const QChar first = text[start];
        const bool control =
            length == 1 && first.category() == QChar::Other_Control && first != u'\t';
        qsizetype kept = 0;
        for (int points = 0; !control && kept < length && points <= kMostMarks; ++points)
            kept += text[start + kept].isHighSurrogate() && kept + 1 < length ? 2 : 1;
        const QStringView shown =
            control ? QStringView(&kReplacement, 1) : QStringView(text).mid(start, kept);
        if (line > 0 && line + shown.size() > kLongestLine) {
            // At the line's last space, when it is near its end; otherwise here.
            if (lastSpace >= 0 && out.size() - lastSpace < kLongestLine / 8) {
                out[lastSpace] = u'\n';
                line = out.size() - lastSpace - 1;
            } else {
                out += u'\n';
                line = 0;
            }
            lastSpace = -1;
        }
        out += shown;
        line += shown.size();
        if (first == u' ') lastSpace = out.size() - 1;
        start = end;
    }
    return out;
}

}  // namespace tumblor::qt
