// One game at a time on one store, between real processes: a second one sees the first's lock,
// and the lock goes with the process that held it, however that process ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ini/RunLock.h"
#include "tests/store/StoreTestSupport.h"

namespace tumblor::ini {
namespace {

using namespace tumblor::testing;

// A process of its own that takes the lock, says what it got and holds on until let go.
struct LockingProcess {
    pid_t pid = -1;
    RunLock::State state = RunLock::State::Unusable;
    int letGo = -1;

    explicit LockingProcess(const std::string& store) {
        int said[2], hold[2];
        EXPECT_EQ(::pipe(said), 0);
        EXPECT_EQ(::pipe(hold), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(said[0]);
            ::close(hold[1]);
            const RunLock lock(store);
            const char c = static_cast<char>(lock.state());
            [[maybe_unused]] ssize_t n = ::write(said[1], &c, 1);
            char ignored;
            n = ::read(hold[0], &ignored, 1);  // until the other end is closed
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
        if (pid <= 0) return;
        if (kill) ::kill(pid, SIGKILL);
        ::close(letGo);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~LockingProcess() { End(true); }
};

TEST(RunLock, ASecondGameSeesTheFirstAndGetsTheStoreWhenTheFirstHasEnded) {
    TempFolder home;
    const std::string store = home / "Tumblor/Tumblor.conf";
    for (bool killed : {false, true}) {
        LockingProcess first(store);
        EXPECT_EQ(first.state, RunLock::State::Mine);
        LockingProcess second(store);
        EXPECT_EQ(second.state, RunLock::State::Elsewhere) << "while the first one runs";
        second.End();
        first.End(killed);
        LockingProcess third(store);
        EXPECT_EQ(third.state, RunLock::State::Mine) << (killed ? "after a kill" : "after an end");
    }
    EXPECT_EQ(TempFolder::Names(home / "Tumblor"), std::vector<std::string>{})
        << "the lock touches no file in the folder";
}

TEST(RunLock, AFolderThatCannotBeMadeLeavesTheGameUnlocked) {
    TempFolder home;
    WriteBytes(home / "Tumblor", "a file where the folder should be");
    LockingProcess first(home / "Tumblor/Tumblor.conf");
    EXPECT_EQ(first.state, RunLock::State::Unusable);
}

}  // namespace
}  // namespace tumblor::ini
