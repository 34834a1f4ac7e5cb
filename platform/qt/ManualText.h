// The manual's text as the Manual window shows it. A manual of ordinary text shows as it is, its
// Windows line ends as line ends. What is not text is made harmless before the window lays it
// out: a control character (NUL and the others, but tab and line breaks) shows as the
// replacement character, a character carrying more than kMostMarks marks keeps its first ones,
// and a line longer than kLongestLine (in UTF-16 units) is broken (at a space near its end where
// there is one) so that no paragraph of the window takes long to lay out, show or scroll.
#pragma once

#include <QString>

namespace tumblor::qt {

// More marks than any script puts on one character (the stream-safe limit of Unicode).
inline constexpr int kMostMarks = 30;
// Longer than any paragraph of a manual written for people.
inline constexpr int kLongestLine = 10000;

QString ManualDisplayText(const QString& text);

}  // namespace tumblor::qt
