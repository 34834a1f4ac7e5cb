// The Help menu: the Manual window's text from manual.txt, and the About window.
#include <gtest/gtest.h>

#include "dialogs/Help.h"
#include "tests/fakes/Harness.h"

namespace tumblor {
namespace {

using testing::Harness;

// Key of the manual in the harness's in-memory file map. The Manual tests store, replace or erase
// the entry under this key before they issue the menu command.
const std::string kManualPath = std::string(testing::kFolder) + "/manual.txt";

// A started game for both windows. Shown returns the live list in which the windowing fake records
// one text per opened Manual window, oldest first, so index 0 is the first command's text.
struct HelpGame {
    Harness h;
    HelpGame() { h.StartGame(); }
    void Manual() { h.Menu({Menu::mnuManual}); }
    std::vector<std::string>& Shown() { return h.windowing.manualTexts; }
};

// The file changes between the two commands, so a text kept from start-up or from the first
// command would show up twice here. The \r\n must also survive as it is.
TEST(ManualWindow, ShowsTheFileAsItIsAtEachCommand) {
    HelpGame t;
    t.h.files.files[kManualPath] = "How to play\r\nDrag coins.\n";
    t.Manual();
    t.h.files.files[kManualPath] = "Second edition\n";
    t.Manual();
    EXPECT_EQ(t.Shown(),
              (std::vector<std::string>{"How to play\r\nDrag coins.\n", "Second edition\n"}));
    EXPECT_FALSE(t.h.game->Busy()) << "the window is not modal: the game goes on";
}

TEST(ManualWindow, PassesEveryByteOfTheFileUnchanged) {
    // The last case passes its length, 24, because a string built from the bare literal would end
    // at the NUL. The UTF-8 literal is split before the "e", which would otherwise be read as
    // another hex digit of \x9f.
    const std::string cases[] = {
        "",  // an empty file: an empty text box
        "Gr\xc3\xbc\xc3\x9f"
        "e \xe2\x82\xac\n",  // UTF-8
        std::string("bad \xff\xfe bytes \0 and a NUL", 24),
    };
    for (const std::string& c : cases) {
        // A new game for each case keeps the list at one entry, so index 0 belongs to this case.
        HelpGame t;
        t.h.files.files[kManualPath] = c;
        t.Manual();
        ASSERT_EQ(t.Shown().size(), 1u);
        EXPECT_EQ(t.Shown()[0], c);
    }
}

TEST(ManualWindow, AMissingManualOpensTheWindowWithOneLineNamingThePath) {
    HelpGame t;
    t.h.files.files.erase(kManualPath);
    t.Manual();
    ASSERT_EQ(t.Shown().size(), 1u);
    const std::string& text = t.Shown()[0];
    EXPECT_NE(text.find(kManualPath), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    // The game goes on.
    t.h.DropOnSlot(1);
    // The drop is credited at once, which shows that the missing file left no window waiting for
    // an answer.
    EXPECT_EQ(t.h.m().Credits, 1);
}

TEST(ManualWindow, AHugeManualShowsItsBeginningAndSaysItWasCut) {
    // A two-byte character straddles the limit: the cut falls before it.
    std::string big(kManualLimit - 1, 'a');
    // The lead byte \xc3 lands at index kManualLimit - 1 and \xa9 at kManualLimit, so a plain cut
    // at the limit would leave half a character.
    big += "\xc3\xa9 and the rest";
    HelpGame t;
    t.h.files.files[kManualPath] = big;
    t.Manual();
    ASSERT_EQ(t.Shown().size(), 1u);
    const std::string& text = t.Shown()[0];
    // The kept letters are one short of the limit and the newline fills that place, so the notice
    // starts exactly at index kManualLimit.
    EXPECT_EQ(text.substr(0, kManualLimit), std::string(kManualLimit - 1, 'a') + "\n");
    const std::string tail = text.substr(kManualLimit);
    EXPECT_NE(tail.find("4 MiB"), std::string::npos) << tail;
    EXPECT_EQ(tail.find('\n'), std::string::npos) << "one line says the manual was cut";

    // A manual of exactly the limit is shown whole.
    t.h.files.files[kManualPath] = std::string(kManualLimit, 'b');
    t.Manual();
    // The limit is inclusive: no newline or notice is added. The list is read afresh because the
    // second window may have moved its strings, leaving the reference above dangling.
    EXPECT_EQ(t.Shown().at(1), std::string(kManualLimit, 'b'));
}

TEST(AboutWindow, ShowsTheVersionAndNoticeWithTheTwoLinks) {
    HelpGame t;
    t.h.Menu({Menu::mnuAbout});
    ASSERT_EQ(t.h.windowing.abouts.size(), 1u);
    const AboutContent& a = t.h.windowing.abouts[0];
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(a.text.rfind("Version 5.1 - ", 0), 0u) << a.text;
    EXPECT_EQ(a.text, std::string("Version 5.1") + TUMBLOR_NOTICE);
    EXPECT_EQ(a.mailLink, TUMBLOR_MAIL_LINK);
    EXPECT_EQ(a.mailLink.rfind("mailto:", 0), 0u);
    EXPECT_EQ(a.webLink, TUMBLOR_WEB_LINK);
    EXPECT_TRUE(t.h.windowing.links.empty()) << "nothing is opened until a picture is clicked";
}

TEST(AboutWindow, TheGameWaitsForTheWindowAndHandlesPressesAfterIt) {
    HelpGame t;
    // With this off, the fake leaves the window open and keeps its answer in pendingAbout until
    // the test calls it.
    t.h.windowing.answerAboutAtOnce = false;
    t.h.Menu({Menu::mnuAbout});
    EXPECT_TRUE(t.h.game->WaitingForPlayer());
    t.h.DropOnSlot(1);  // a drag that the platform delivered anyway waits for the window
    EXPECT_EQ(t.h.m().Credits, 0);

    // Closing the window must release the waiting drop, not lose it: credits go from 0 to 1
    // without a second drag.
    t.h.windowing.pendingAbout();
    t.h.RunUntilIdle();
    EXPECT_FALSE(t.h.game->WaitingForPlayer());
    EXPECT_EQ(t.h.m().Credits, 1);
}

}  // namespace
}  // namespace tumblor
