/*
 * Splits page and help file lines at their "$" and "^" markers into the texts the language pack
 * shows.
 */
#include "texts/language_line_rules.h"

namespace q5 {

namespace {

QString WithoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= u' ') --end;
    return text.first(end);
}

}  // namespace

QString PageLineText(const QString& line) {
    const qsizetype dollar = line.indexOf(u'$');
    return dollar < 0 ? line : line.sliced(dollar + 1);
}

HelpEntry HelpLineEntry(const QString& line) {
    const qsizetype dollar = line.indexOf(u'$');
    if (dollar < 0) return {line, line};
    // Searched from the line start, so a "^" inside the key still counts: "k^x$y" gives an empty
    // title and the text "x$y".
    const qsizetype caret = line.indexOf(u'^');
    if (caret < 0) return {QString(), line};
    // A "^" before the "$" leaves no room for a title.
    const QString title = caret > dollar ? line.sliced(dollar + 1, caret - dollar - 1) : QString();
    return {WithoutTrailingBlanks(title), line.sliced(caret + 1)};
}

}  // namespace q5
