/*
 * Tests that stored preferences survive restarts, odd values, a damaged file, a full disk and a
 * sudden kill. Values go in through typed keys or by bare name, and most tests then open a second
 * Preferences on the same folder to see what really reached the disk. The last test forks a writer
 * and compares the store with what that child reported down a pipe.
 */
#include "engine/store/preferences.h"

#include "drive/temporary_folder.h"
#include "engine/math/random.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using drive::TemporaryFolder;

namespace {

// After the name come the value read when nothing usable is stored, then the least and greatest
// allowed.
constexpr IntKey Language{"ling", 1, 0, 2};
constexpr FloatKey Money{"din", 10, 0, 1e6};
constexpr TextKey Slot{"ns01"};

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() : onSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered, so the destructor may raise it again. With SIGXFSZ
        // ignored, a write past 512 bytes fails with an error instead of killing the process.
        const rlimit full{512, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, onSignal_);
    }

private:
    rlimit before_{};
    void (*onSignal_)(int);
};

/// Counts up in eight keys a commit, and reports each finished commit down a pipe.
[[noreturn]] void countForEver(const std::filesystem::path& folder, int pipe) {
    Preferences prefs(folder);
    for (int count = prefs.read(IntKey{"0"}) + 1;; ++count) {
        for (int key = 0; key < 8; ++key) prefs.set(std::to_string(key), count);
        // The commit comes before the report, so a number in the pipe always stands for a finished
        // commit.
        prefs.commit();
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

} // namespace

TEST(Preferences, KeepTheirTypesAcrossRuns) {
    const TemporaryFolder folder;
    {
        Preferences prefs(folder.path() / "new");
        prefs.write(Language, 2);
        prefs.write(Money, 3.0f);
        prefs.write(Slot, "it's \"7\"");
    }
    const Preferences prefs(folder.path() / "new");
    EXPECT_EQ(prefs.read(Language), 2);
    EXPECT_EQ(prefs.read(Money), 3.0f);
    EXPECT_EQ(prefs.read(Slot), "it's \"7\"");
}

TEST(Preferences, AValueThatTheGameCouldNotHaveWrittenReadsAsOnAFirstRun) {
    // The text "2" is refused although the number 2 would be a valid language: the type must fit
    // as well as the range.
    const Preferences::Value odd[]{9'000'000, -1, "2", -0.5f, std::nanf(""), HUGE_VALF};
    for (const Preferences::Value& value : odd) {
        Preferences prefs;
        prefs.set(Language.name, value);
        prefs.set(Money.name, value);
        EXPECT_EQ(prefs.read(Language), 1);
        EXPECT_EQ(prefs.read(Money), 10);
    }
}

TEST(Preferences, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    for (const char* rubbish : {"first rubbish, not a database", "second rubbish, not a database"}) {
        // The temporary stream closes at the end of the statement, so the rubbish is on file
        // before the store opens. In the second round it replaces the good store of the first.
        std::ofstream(folder.path() / "preferences.db") << rubbish;
        Preferences prefs(folder.path());
        EXPECT_EQ(prefs.find(Language.name), nullptr);
        prefs.write(Language, 2);
    }
    EXPECT_EQ(Preferences(folder.path()).read(Language), 2);
    for (const auto& [number, word] : {std::pair("1", "first"), std::pair("2", "second")}) {
        std::string kept;
        std::ifstream(folder.path() / (std::string("preferences.db.damaged-") + number)) >> kept;
        EXPECT_EQ(kept, word);
    }
}

TEST(Preferences, AFullDiskIsLoggedOnceAndCaughtUpWithLater) {
    const TemporaryFolder folder;
    Preferences prefs(folder.path());
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        for (int frame = 0; frame < 300; ++frame) {
            prefs.write(Money, float(frame));
            prefs.commit();
        }
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(prefs.read(Money), 299);

    // Nothing new is written here, so these commits must retry the failed one by themselves. The
    // first store is still open when the second reads, so its destructor cannot have done the
    // saving.
    for (int frame = 0; frame < 100; ++frame) prefs.commit();
    EXPECT_EQ(Preferences(folder.path()).read(Money), 299);
}

TEST(Preferences, KilledAtAnyMomentTheyHoldEveryFinishedCommitAndNoHalfOne) {
    const TemporaryFolder folder;
    Random random(1);
    int finished = 0;
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) countForEver(folder.path(), ends[1]);
        // Unless the parent closes its own writing end, the draining loop below would never see
        // the end of the pipe.
        close(ends[1]);
        ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        usleep(random.between(0, 1500));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &finished, sizeof finished) > 0) {
        }
        close(ends[0]);

        const Preferences prefs(folder.path());
        const int stored = prefs.read(IntKey{"0"});
        // The kill may fall between a commit and its report, so the store may be ahead of the pipe
        // but not behind it.
        ASSERT_GE(stored, finished);
        for (int key = 1; key < 8; ++key) ASSERT_EQ(prefs.read(IntKey{std::to_string(key)}), stored);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.db.damaged-1"));
}
