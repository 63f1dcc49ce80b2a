#pragma once

#include <QString>

namespace q5 {

// A page file line is "key$text": the text is everything after the first "$", blanks kept, later
// "$" included. A line without "$" is its own text.
QString PageLineText(const QString& line);

// A help file line is "key$title^help text".
struct HelpEntry {
    QString title;
    QString text;
};

// The title lies between the first "$" and the first "^", trailing blanks and control characters
// removed; the text is everything after the first "^". With "$" but no "^" the title is empty and
// the whole line is the text; without "$" the whole line is both.
HelpEntry HelpLineEntry(const QString& line);

}  // namespace q5
