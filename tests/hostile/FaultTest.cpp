// Faults at the quit's write: the program killed or told to end at any moment while it replaces
// the settings file, a disk with no room left, and a full temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QStorageInfo>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "platform/ini/FileStore.h"
#include "tests/hostile/Generation.h"
#include "tests/hostile/HostileGame.h"

using namespace tumblor;
using namespace tumblor::hostile;

namespace {

// The child gets this same count as its argument, so the loop writes exactly the keys that
// WholeGeneration looks up.
constexpr int kKeys = 3000;  // a store of some 250 KB, so a kill often lands inside its write

// The generation the file holds when every key belongs to it; -1 when it is mixed or broken;
// 0 when there is no file yet.
long WholeGeneration(const QString& path) {
    // A kill may come before the first commit has made the file, so a missing file counts as
    // generation 0, not as a broken one.
    if (!QFileInfo::exists(path)) return 0;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return -1;
    bool ok = false;
    // The loop numbers its generations from 1. If the key is absent, the text is empty, toLong
    // clears ok and the file counts as broken.
    const long g = file.value("Gen/Number").toString().toLong(&ok);
    if (!ok || g < 1) return -1;
    // Each value names its generation and its key. With Gen/Number 7, K00002 must read "generation
    // 7 key 2 ..."; a single value left from generation 6 turns the result into -1.
    for (int k = 0; k < kKeys; ++k)
        if (file.value(QString::fromStdString("Data/" + KeyName(k))).toString().toStdString() !=
            ValueOf(g, k))
            return -1;
    return g;
}

TEST(QuitWrite, AKillAtAnyMomentLeavesTheOldOrTheNewStore) {
    QTemporaryDir temp;
    const QString path = temp.filePath("Tumblor/Tumblor.conf");
    // The fixed seed repeats the same delays in each run; where a kill lands still depends on the
    // speed of the machine.
    std::mt19937 gen(20000220);
    // Starting the program and its first read take a few tens of milliseconds, a commit of the
    // whole store some more: the kills fall before, inside and between commits.
    std::uniform_int_distribution<int> delayUs(0, 400000);
    long last = 0;
    int kills = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(TUMBLOR_COMMIT_LOOP, TUMBLOR_COMMIT_LOOP, QFile::encodeName(path).constData(),
                  std::to_string(kKeys).c_str(), static_cast<char*>(nullptr));
            // Reached when execl fails. Leaving with _exit keeps the child from running on through
            // the test and removing the parent's temporary folder.
            _exit(127);
        }
        // The wait is 30 to 430 ms, counted from the fork.
        std::this_thread::sleep_for(std::chrono::microseconds(30000 + delayUs(gen)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended early stays a zombie until waitpid, so the kill cannot hit another
        // process. The status then shows why it ended: 127 for a failed exec, 1 for a failed
        // commit.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the commit loop ended by itself with " << WEXITSTATUS(status);
        ++kills;
        const long g = WholeGeneration(path);
        ASSERT_GE(g, 0) << "after kill " << kills << " the file holds no whole generation";
        // An equal number is fine: the kill came before this round's first commit. Each new child
        // counts on from the stored number, so a lower one means lost data.
        ASSERT_GE(g, last) << "a kill took the store back to an older generation";
        last = g;
    }
    // Without this the test could pass with no file ever written, since generation 0 satisfies
    // each check in the loop.
    EXPECT_GT(last, 5) << "the kills should come after some commits, and between others";
    // What a killed write leaves beside the file, for the record: the next game removes it at
    // its start, as the holder of the lock.
    const QStringList left = QDir(temp.filePath("Tumblor")).entryList(QDir::Files | QDir::Hidden);
    RecordProperty("files_beside_the_store", static_cast<int>(left.size()));
    // All children are reaped by now, so no write still in progress can be removed here.
    ini::RemoveLeftoverWrites(QFile::encodeName(path).toStdString());
    EXPECT_EQ(QDir(temp.filePath("Tumblor")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"Tumblor.conf"});
    EXPECT_EQ(WholeGeneration(path), last);
}

TEST(QuitWrite, SigtermSigintOrSighupAtAnyMomentEndAtOnceAndLeaveOneWholeStoreAndNothingBeside) {
    QTemporaryDir temp;
    const QString path = temp.filePath("Tumblor/Tumblor.conf");
    std::mt19937 gen(20000221);
    std::uniform_int_distribution<int> delayUs(0, 400000);
    long last = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(TUMBLOR_COMMIT_LOOP, TUMBLOR_COMMIT_LOOP, QFile::encodeName(path).constData(),
                  std::to_string(kKeys).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The 30 ms at the start also give the child time to install its handlers; an earlier
        // signal would end it by the default action and fail the WIFEXITED check.
        std::this_thread::sleep_for(std::chrono::microseconds(30000 + delayUs(gen)));
        const int sig = round % 3 == 0 ? SIGTERM : round % 3 == 1 ? SIGINT : SIGHUP;
        kill(child, sig);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the signal's handler ends the program itself";
        // SIGTERM gives 143, SIGINT 130 and SIGHUP 129, so an exit with 1, 2 or 127 cannot pass
        // for a handled signal.
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        const long g = WholeGeneration(path);
        ASSERT_GE(g, 0) << "after signal " << round + 1 << " the file holds no whole generation";
        ASSERT_GE(g, last);
        last = g;
        const QStringList beside =
            QDir(temp.filePath("Tumblor")).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // The store itself is in this list, and before the first commit the list may be empty.
        // RemoveLeftoverWrites is not called here: the ending program has to clean up by itself.
        ASSERT_LE(beside.size(), 1)
            << beside.join(", ").toStdString() << ": an unfinished write was left beside the store";
    }
    EXPECT_GT(last, 3);
}

TEST(QuitWrite, AFullDiskTellsThePlayerAndKeepsTheOldStore) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs the administrator";
    QTemporaryDir mnt;
    ASSERT_TRUE(mnt.isValid());
    const QByteArray where = QFile::encodeName(mnt.path());
    if (mount("tumblor-full", where.constData(), "tmpfs", 0, "size=128k") != 0)
        GTEST_SKIP() << "a small disk could not be mounted here: " << std::strerror(errno);
    // Declared after mnt, so it is destroyed first and the disk is detached before QTemporaryDir
    // removes the folder. It also runs when an ASSERT leaves the test early.
    struct Unmount {
        QByteArray at;
        ~Unmount() { umount2(at.constData(), MNT_DETACH); }
    } unmount{where};

    Install in(TUMBLOR_TEST_DATA_DIR);
    // Just the settings move to the small disk. The old store must be written before the filler
    // takes the remaining room.
    in.configDir = mnt.path() + "/Tumblor";
    in.store = in.configDir + "/Tumblor.conf";
    ASSERT_TRUE(QDir().mkpath(in.configDir));
    const QByteArray old = "[GameCfg]\nName=Ann\nSpeed=120\n\n[High-01]\nName=Vega\nScore=480\n";
    ASSERT_TRUE(WriteFile(in.store, old));
    {
        // Fill the disk to its last byte.
        QFile filler(mnt.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so a full disk may show up first in flush. Blocks fill most of
        // the disk, then single bytes take what is left.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        while (filler.write("x", 1) == 1 && filler.flush()) {
        }
    }

    GameRun run(in);
    run.Start();
    EXPECT_EQ(run.seam().m.Player[0].Name, "Ann");
    run.Spin();
    run.Quit();
    EXPECT_EQ(run.windowing.endedWith, std::optional<int>(1)) << "nothing could be kept";
    ASSERT_EQ(run.windowing.messages.size(), 1u)
        << "the store now holds " << ReadFile(in.store).size()
        << " bytes; free on the disk: " << QStorageInfo(mnt.path()).bytesAvailable();
    const std::string& text = run.windowing.messages[0].text;
    EXPECT_NE(text.find("could not save"), std::string::npos) << text;
    EXPECT_NE(text.find(Std(in.store)), std::string::npos)
        << "the message names the file: " << text;
    EXPECT_NE(text.find(std::string("(") + std::strerror(ENOSPC) + ")"), std::string::npos)
        << "and says why: " << text;
    // A save that truncated the store before writing would fail here, as the old bytes would be
    // gone.
    EXPECT_EQ(ReadFile(in.store), old) << "the old store is kept whole";
    // The filler lies one folder higher, so anything else listed here is a remnant of the failed
    // write.
    EXPECT_EQ(QDir(in.configDir).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Tumblor.conf"});
}

TEST(QuitWrite, AFullTemporaryFolderDoesNotStopTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs the administrator";
    Install in(TUMBLOR_TEST_DATA_DIR);  // on the usual disk, made before the temporary folder fills
    ASSERT_TRUE(WriteFile(in.store, "[High-10]\nName=Last\nScore=0\n"));  // any game enters
    QTemporaryDir mnt;
    ASSERT_TRUE(mnt.isValid());
    const QByteArray where = QFile::encodeName(mnt.path());
    if (mount("tumblor-tmp", where.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small disk could not be mounted here: " << std::strerror(errno);
    struct Restore {
        // TMPDIR is read when this object is made, before the test points it at the full disk.
        QByteArray at, tmpdir = qgetenv("TMPDIR");
        ~Restore() {
            qputenv("TMPDIR", tmpdir);
            umount2(at.constData(), MNT_DETACH);
        }
    } restore{where};
    {
        QFile filler(mnt.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        while (filler.write("x", 1) == 1 && filler.flush()) {
        }
    }
    // Set after Install and mnt have made their folders, which would otherwise land on the full
    // disk, and before the game starts. A save that prepared its file in the temporary folder
    // would now fail.
    qputenv("TMPDIR", where);

    GameRun run(in);
    run.Start();
    run.Spin();
    run.Quit();
    EXPECT_EQ(run.windowing.endedWith, std::optional<int>(0));
    EXPECT_TRUE(run.windowing.messages.empty()) << run.windowing.messages.front().text;
    // The newlines on both sides make this match a whole line, so Played=10 would not do.
    EXPECT_TRUE(ReadFile(in.store).contains("\nPlayed=1\n")) << "the game's spin is in the list";
}

}  // namespace
