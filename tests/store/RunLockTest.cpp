// One game at a time on one store, between real processes: a second one sees the first's lock,
// and the lock goes with the process that held it, however that process ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/ini/RunLock.h"
#include "tests/store/StoreTestSupport.h"

namespace tumblor::ini {
namespace {

using namespace tumblor::testing;

// A process of its own that takes the lock, says what it got and holds on until let go.
struct LockingProcess {
    // The child's id, or -1 once it has been waited for, so that End() does nothing the second
    // time.
    pid_t pid = -1;
    // Stays at this value only until the constructor has read the child's report.
    RunLock::State state = RunLock::State::Unusable;
    // The write end of the hold pipe. Nothing is ever sent through it: closing it is the signal to
    // end.
    int letGo = -1;

    // Forks a child that takes the lock and reports its state as one byte over the said pipe, then
    // blocks on the hold pipe. The constructor returns only after that byte is read, so a process
    // made next meets a lock already settled.
    explicit LockingProcess(const std::string& store) {
        int said[2], hold[2];
        EXPECT_EQ(::pipe(said), 0);
        EXPECT_EQ(::pipe(hold), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(said[0]);
            ::close(hold[1]);
            {
                // The inner block matters: _exit() runs no destructors, so the lock has to go out
                // of scope before it.
                const RunLock lock(store);
                const char c = static_cast<char>(lock.state());
                [[maybe_unused]] ssize_t n = ::write(said[1], &c, 1);
                char ignored;
                // Nobody writes here, so the read returns when the last copy of the write end is
                // closed, which is why the child closes its own first.
                n = ::read(hold[0], &ignored, 1);  // until the other end is closed
            }                                      // the game's end: its lock goes
            ::_exit(0);
        }
        ::close(said[1]);
        ::close(hold[0]);
        letGo = hold[1];
        char c = 0;
        EXPECT_EQ(::read(said[0], &c, 1), 1);
        ::close(said[0]);
        state = static_cast<RunLock::State>(c);
    }
    // Lets the process end by itself, or kills it.
    void End(bool kill = false) {
        // Also keeps -1 away from kill(), where it would mean every process the user may signal.
        if (pid <= 0) return;
        if (kill) ::kill(pid, SIGKILL);
        ::close(letGo);
        // Waiting until the process is really gone means its lock is gone too, before the test
        // starts the next one.
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~LockingProcess() { End(true); }
};

TEST(RunLock, ASecondGameSeesTheFirstAndGetsTheStoreWhenTheFirstHasEnded) {
    TempFolder home;
    const std::string store = home / "Tumblor/Tumblor.conf";
    // Both rounds share one home, so the first starts without the Tumblor folder and the second
    // with it.
    for (bool killed : {false, true}) {
        LockingProcess first(store);
        EXPECT_EQ(first.state, RunLock::State::Mine);
        LockingProcess second(store);
        EXPECT_EQ(second.state, RunLock::State::Elsewhere) << "while the first one runs";
        // This comes before first.End(): the second was forked while the first's letGo was open
        // and holds a copy of it, so an unkilled first would not see its pipe close while the
        // second lives.
        second.End();
        first.End(killed);
        LockingProcess third(store);
        EXPECT_EQ(third.state, RunLock::State::Mine) << (killed ? "after a kill" : "after an end");
        third.End();
        // A killed process cleans nothing up, so in that round the third has to take over what was
        // left and remove it.
        EXPECT_EQ(TempFolder::Names(home / "Tumblor"), std::vector<std::string>{})
            << "the lock file goes with the game that held it last";
    }
}

TEST(RunLock, AFolderThatCannotBeMadeLeavesTheGameUnlocked) {
    TempFolder home;
    WriteBytes(home / "Tumblor", "a file where the folder should be");
    LockingProcess first(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(first.state, RunLock::State::Unusable);
}

// Two stores, each a game's, on the same machine: which of them are one store.
struct TwoStores {
    // Becomes the test's name suffix too, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(const TempFolder&)> make;  // makes a/Tumblor.conf and b/Tumblor.conf
    bool oneStore;
};

// Found by GoogleTest through the namespace, it prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const TwoStores& c, std::ostream* os) {
    *os << c.name;
}

class TwoGames : public ::testing::TestWithParam<TwoStores> {};

TEST_P(TwoGames, OneStoreIsOneGameAtATimeTwoStoresAreTwo) {
    const TwoStores& c = GetParam();
    TempFolder home;
    ASSERT_EQ(::mkdir((home / "a").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((home / "b").c_str(), 0700), 0);
    c.make(home);
    LockingProcess first(home / "a/Tumblor.conf");
    EXPECT_EQ(first.state, RunLock::State::Mine);
    LockingProcess second(home / "b/Tumblor.conf");
    EXPECT_EQ(second.state, c.oneStore ? RunLock::State::Elsewhere : RunLock::State::Mine);
    second.End();
    first.End();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoGames,
    ::testing::Values(
        TwoStores{"TwoFolders", [](const TempFolder&) {}, false},
        TwoStores{"TwoLinksToOneSharedFile",
                  [](const TempFolder& h) {
                      WriteBytes(h / "shared.conf", "[GameCfg]\nName=Us\n");
                      // A relative link is resolved from its own folder, so this one and the
                      // absolute one below both reach shared.conf in home.
                      ASSERT_EQ(::symlink("../shared.conf", (h / "a/Tumblor.conf").c_str()), 0);
                      ASSERT_EQ(
                          ::symlink((h / "shared.conf").c_str(), (h / "b/Tumblor.conf").c_str()),
                          0);
                  },
                  true},
        TwoStores{"ALinkToTheOthersStore",
                  [](const TempFolder& h) {
                      // The target does not exist yet: a/Tumblor.conf is only a name that both
                      // paths come to.
                      ASSERT_EQ(::symlink("../a/Tumblor.conf", (h / "b/Tumblor.conf").c_str()), 0);
                  },
                  true},
        TwoStores{"TwoDanglingLinksToOneFile",
                  [](const TempFolder& h) {
                      // Nothing makes new.conf, so the two must be matched without the file:
                      // a/../new.conf and b/../b/../new.conf are both new.conf in home.
                      ASSERT_EQ(::symlink("../new.conf", (h / "a/Tumblor.conf").c_str()), 0);
                      ASSERT_EQ(::symlink("../b/../new.conf", (h / "b/Tumblor.conf").c_str()), 0);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunLock, AFolderThatMayBeWrittenButNotListedStillLocks) {
    if (Privileged()) GTEST_SKIP() << "file permissions do not bind the administrator";
    TempFolder home;
    ASSERT_EQ(::mkdir((home / "Tumblor").c_str(), 0700), 0);
    // Write and search without read: files can be made and opened by name, but opening the folder
    // itself for reading fails.
    ASSERT_EQ(::chmod((home / "Tumblor").c_str(), 0300), 0);
    LockingProcess first(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(first.state, RunLock::State::Mine);
    LockingProcess second(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(second.state, RunLock::State::Elsewhere);
}

TEST(RunLock, AnotherProgramsLockOnTheFolderIsNoneOfTheGamesBusiness) {
    TempFolder home;
    ASSERT_EQ(::mkdir((home / "Tumblor").c_str(), 0700), 0);
    // A backup tool holding the folder, as the game itself once did.
    const int folder = ::open((home / "Tumblor").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // flock() belongs to the open file, so a lock the game tried on the folder through its own
    // open would clash with this one and give Elsewhere.
    ASSERT_EQ(::flock(folder, LOCK_EX | LOCK_NB), 0);
    LockingProcess game(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(game.state, RunLock::State::Mine);
    ::close(folder);
}

TEST(RunLock, ALockFileThatIsALinkIsNotFollowed) {
    TempFolder home;
    ASSERT_EQ(::mkdir((home / "Tumblor").c_str(), 0700), 0);
    // The target does not exist, so an open that followed the link and created the file would
    // leave "victim" in home, where the last check looks.
    ASSERT_EQ(::symlink((home / "victim").c_str(), (home / "Tumblor/Tumblor.conf.lock").c_str()),
              0);
    LockingProcess game(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(game.state, RunLock::State::Unusable);
    EXPECT_EQ(TempFolder::Names(home.path), std::vector<std::string>{"Tumblor"})
        << "nothing made where the link points";
}

}  // namespace
}  // namespace tumblor::ini
