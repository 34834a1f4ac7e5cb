// The manual as the Manual window shows it: ordinary text exactly as the file has it, and what is
// not text made harmless (control characters, characters with thousands of marks, lines of
// megabytes) so the window opens, scrolls and closes at once whatever the file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <string>

#include "platform/qt/ManualText.h"
#include "tests/gui/GuiGame.h"

namespace tumblor {
namespace {

using qt::kLongestLine;
using qt::kMostMarks;
using qt::ManualDisplayText;

// Repeats one UTF-16 unit, by default the combining acute accent, so it can only build marks of
// the first plane; the case beyond it repeats a surrogate pair instead.
QString Marks(int n, char16_t mark = 0x0301) {
    return QString(n, QChar(mark));
}

TEST(ManualText, OrdinaryTextShowsAsItIsAndWindowsLineEndsAsLineEnds) {
    QFile file(TUMBLOR_MANUAL);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    // The manual must come back unchanged, which also makes it the expected result for the copy
    // with Windows line ends below.
    EXPECT_EQ(ManualDisplayText(manual), manual);
    QString windows = manual;
    windows.replace("\n", "\r\n");
    EXPECT_EQ(ManualDisplayText(windows), manual);
    // Near misses that must survive: a carriage return with no line feed after it, the Unicode
    // line and paragraph separators, two marks on one letter, and emoji held together by joiners.
    const QString kept = QString::fromUtf8(
        "Tab\there, caf\u00e9, \u05e9\u05dc\u05d5\u05dd, \u0928\u092e\u0938\u094d\u0924\u0947, "
        "e\u0301\u0323, \U0001F468\u200D\U0001F469\u200D\U0001F467, \U0001F1EB\U0001F1F7\nend\r"
        "old\u2028line\u2029para");
    EXPECT_EQ(ManualDisplayText(kept), kept);
}

TEST(ManualText, WhatIsNotTextIsMadeHarmless) {
    struct Case {
        const char* what;
        QString file, shown;
    };
    // Each control character becomes one replacement character, so the length stays the same: the
    // five between b and c give five. Marks over the limit are dropped instead, and the text after
    // them is kept.
    const QChar r(0xFFFD);
    const Case cases[] = {
        {"NUL and the other control characters but tab and line breaks",
         QString("a") + QChar(0) + "b\x01\x1b\x7f\v\fc" + QChar(0x85) + QChar(0x9f) + "\t\n",
         QString("a") + r + "b" + r + r + r + r + r + "c" + r + r + "\t\n"},
        {"a character with more marks than any script puts on one", "a" + Marks(500000) + "b",
         "a" + Marks(kMostMarks) + "b"},
        {"as many marks as Unicode allows", "a" + Marks(kMostMarks) + "b",
         "a" + Marks(kMostMarks) + "b"},
        {"joiners, which join like marks", "a" + Marks(1000, 0x200D),
         "a" + Marks(kMostMarks, 0x200D)},
        {"marks beyond the first plane", "a" + QString::fromUcs4(U"\U0001D167").repeated(100),
         "a" + QString::fromUcs4(U"\U0001D167").repeated(kMostMarks)},
    };
    for (const Case& c : cases) EXPECT_EQ(ManualDisplayText(c.file), c.shown) << c.what;
}

TEST(ManualText, AVeryLongLineIsBrokenAtASpaceNearItsEndOrWhereItMustBe) {
    // Words: broken at a space, which the break takes the place of.
    QString words;
    while (words.size() < 3 * kLongestLine) words += "word ";
    const QStringList lines = ManualDisplayText(words).split('\n');
    // The text holds at least three times the longest line, so fewer than three lines would mean a
    // line over the limit.
    ASSERT_GE(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), kLongestLine);
        EXPECT_TRUE(line.isEmpty() || line.startsWith("word")) << "no word is split";
    }
    // Turning every break back into a space restores the input only if each break replaced exactly
    // one space and nothing was lost.
    EXPECT_EQ(ManualDisplayText(words).replace('\n', ' '), words);
    // No space at all: broken at the length, never inside a character.
    const QString x = QString::fromUcs4(U"x\U0001F3B0").repeated(kLongestLine);
    // Each repeat is three UTF-16 units, x and a surrogate pair, so a cut made by length alone
    // could fall inside the pair. The next line would then begin with a low surrogate.
    const QString shown = ManualDisplayText(x);
    for (const QString& line : shown.split('\n')) {
        EXPECT_LE(line.size(), kLongestLine);
        EXPECT_FALSE(line.front().isLowSurrogate());
    }
    // With no space to replace, the breaks are purely added, so removing them must give the input
    // back.
    EXPECT_EQ(QString(shown).remove('\n'), x);
}

using testing::GuiGame;

TEST(ManualWindowView, AManualThatIsNoTextOpensScrollsAndClosesAtOnce) {
    const std::string a = "a";
    std::string accents;
    // These two bytes are the UTF-8 form of U+0301, the same accent that Marks repeats.
    for (int i = 0; i < 500000; ++i) accents += "\xCC\x81";
    const std::string files[] = {std::string(1 << 20, 'x'), std::string(1 << 20, '\0'),
                                 a + accents};
    for (const std::string& content : files) {
        GuiGame g(1);
        g.files.files[std::string(testing::kFolder) + "/manual.txt"] = content;
        g.Start();
        g.game->Post(Event::MenuCommand({Menu::mnuManual}));
        g.RunUntilIdle();
        QPointer<QWidget> manual = g.window.findChild<QWidget*>("frmManual");
        ASSERT_TRUE(manual);
        auto* text = g.window.findChild<QPlainTextEdit*>("txtManual");
        // A block's length counts its separator too, hence the one extra.
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
            ASSERT_LE(b.length(), kLongestLine + 1);
        for (int i = 0; i < 10; ++i) {
            // Repainting after each page step lays out and draws the text within the test, not at
            // some later event.
            text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            manual->repaint();
        }
        g.window.findChild<QPushButton*>("cmdQuit")->click();
        // Runs pending deferred deletions explicitly, since processing events outside a running
        // loop can leave them waiting; the QPointer turns null only once the window is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g.RunUntilIdle();
        EXPECT_FALSE(manual) << "Quit closed the window";
        g.Click(Qt::LeftButton, 150, 120);
        EXPECT_EQ(g.m().ScreenMode, Glass::HighScores) << "and the game answers";
    }
}

}  // namespace
}  // namespace tumblor
