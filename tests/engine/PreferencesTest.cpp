/*
 * Checks that a preferences store gives back what was saved, through reloads, damaged files,
 * failing disks and killed processes. A test typically saves through one store and then loads a
 * second one from the same folder, because a fresh load shows what really reached the disk. Log
 * lines are gathered beside the values, since a failed save or a damaged file has to be reported
 * without being repeated. Work that changes the limits or rights of a process, or that ends in a
 * kill, runs in a child so that the test runner keeps its own state.
 */
#include "engine/Preferences.h"

#include "engine/Log.h"
#include "platform/Scratch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <random>
#include <thread>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string here, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a caller loads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> damagedFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Directory order is unspecified, so a caller may rely on a given index only after
        // checking that there is a single match.
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(entry.path());
    }
    return out;
}

// Collects what the log says while a test runs.
class LogLines {
  public:
    // The watcher keeps `this`, so the destructor must take it down before the vectors go.
    // Whatever is not an error lands in infos.
    LogLines() {
        log::setWatcher([this](log::Level level, std::string_view text) {
            (level == log::Level::Error ? errors : infos).emplace_back(text);
        });
    }
    ~LogLines() { log::setWatcher({}); }
    std::vector<std::string> errors, infos;
};

// The stored form is lines of tab-separated fields closed by an `end` line, so these texts hold
// tabs, line breaks, backslashes and even a fake entry with a fake trailer. Keys must stay
// distinct, because a test counts them. The nul text states its length of 3, as a plain literal
// would stop at the zero byte.
const std::vector<std::pair<std::string, std::string>> kOddTexts = {
    {"empty", ""},
    {"lines", "first\nsecond\r\nthird\n"},
    {"separators", "a\tb\\tc\\nd\\\\e\\"},
    {"look-alike", "i\tkey\t12\nend\t1\t0\n"},
    {"vietnamese", "Hãy góp ý với chúng tôi: Nông trại"},
    {"guided", "True;True;False;"},
    {std::string("key\twith\nodd\\bits"), "value"},
    {"nul", std::string("a\0b", 3)},
    {"long", std::string(100'000, 'x')},
};

TEST(Preferences, RoundTripsIntsAndOddTexts) {
    ScratchFolder scratch;
    {
        Preferences prefs(scratch.path());
        prefs.load();
        for (const auto& [key, text] : kOddTexts) prefs.setText(key, text);
        prefs.setInt("heart", 5);
        prefs.setInt("min", INT32_MIN);
        prefs.setInt("max", INT32_MAX);
        ASSERT_TRUE(prefs.flush());
    }
    Preferences again(scratch.path());
    again.load();
    for (const auto& [key, text] : kOddTexts) EXPECT_EQ(again.getText(key, "<missing>"), text) << key;
    EXPECT_EQ(again.getInt("heart"), 5);
    EXPECT_EQ(again.getInt("min"), INT32_MIN);
    EXPECT_EQ(again.getInt("max"), INT32_MAX);
    // The 3 are heart, min and max. A higher count would mean that a text such as the look-alike
    // came back as entries of its own.
    EXPECT_EQ(again.values().size(), kOddTexts.size() + 3);
}

TEST(Preferences, KindsDefaultsAndDeletesBehaveLikeTheGameExpects) {
    ScratchFolder scratch;
    Preferences prefs(scratch.path());
    prefs.load();
    EXPECT_EQ(prefs.getInt("diamond", 8), 8);
    EXPECT_EQ(prefs.getText("language", "English"), "English");
    prefs.setText("language", "Vietnamese");
    prefs.setInt("diamond", 3);
    EXPECT_EQ(prefs.getInt("language", -1), -1);  // the other kind reads as missing
    EXPECT_EQ(prefs.getText("diamond", "none"), "none");
    // describe turns the int into text, while getText above treats the same key as missing.
    EXPECT_EQ(prefs.describe("diamond"), "3");
    EXPECT_EQ(prefs.describe("missing"), std::nullopt);
    prefs.remove("language");
    EXPECT_FALSE(prefs.has("language"));
    ASSERT_TRUE(prefs.flush());

    Preferences reloaded(scratch.path());
    reloaded.load();
    EXPECT_FALSE(reloaded.has("language"));
    EXPECT_EQ(reloaded.getInt("diamond"), 3);
    // Clearing has to count as a change; otherwise the flush would write nothing and the diamond
    // entry would return on the next load.
    reloaded.removeAll();
    ASSERT_TRUE(reloaded.flush());
    Preferences empty(scratch.path());
    empty.load();
    EXPECT_TRUE(empty.values().empty());
}

TEST(Preferences, WritesOnlyWhenSomethingChanged) {
    ScratchFolder scratch;
    Preferences prefs(scratch.path());
    prefs.load();
    // With nothing to write, flush reports success and does not even create the file.
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(fs::exists(prefs.file()));
    prefs.setInt("heart", 5);
    ASSERT_TRUE(prefs.flush());
    // With the file taken away behind the store's back, a needless write would show itself by
    // bringing it back.
    fs::remove(prefs.file());
    prefs.setInt("heart", 5);  // the same value is no change
    prefs.remove("never there");
    EXPECT_FALSE(prefs.changed());
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(fs::exists(prefs.file()));
}

TEST(Preferences, SavesInTheBackgroundLeaveTheLastFrameOnDiskOnceTheStoreCloses) {
    ScratchFolder scratch;
    {
        Preferences prefs(scratch.path());
        prefs.load();
        // Each frame's text is 50 bytes longer than the last, up to 10,000 at frame 200, so its
        // size alone tells which frame reached the disk.
        for (int frame = 1; frame <= 200; ++frame) {
            prefs.setInt("frame", frame);
            prefs.setText("mission", std::string(static_cast<std::size_t>(frame) * 50, 'm'));
            prefs.flushInBackground();
        }
    }  // as the game closes
    Preferences reloaded(scratch.path());
    reloaded.load();
    EXPECT_EQ(reloaded.getInt("frame"), 200);
    EXPECT_EQ(reloaded.getText("mission").size(), 200u * 50u);
}

TEST(Preferences, ABackgroundSaveThatFailsIsLoggedOnceAndWrittenLaterWithNoFurtherChange) {
    ScratchFolder scratch;
    // The folder does not exist, so a save has nowhere to go until the test creates it.
    const fs::path folder = scratch / "not yet made";
    LogLines log;
    Preferences prefs(folder);
    prefs.setInt("diamond", 8);
    for (int attempt = 0; attempt < 2; ++attempt) {
        prefs.flushInBackground();
        // Waiting here settles the first failure before the second attempt starts; otherwise the
        // two saves might be folded into one.
        prefs.finishSaving();
    }
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(prefs.getInt("diamond"), 8);
    fs::create_directory(folder);
    // No value was set since the failure, so this writes only if the failed save left its change
    // pending.
    prefs.flushInBackground();
    prefs.finishSaving();
    Preferences reloaded(folder);
    reloaded.load();
    EXPECT_EQ(reloaded.getInt("diamond"), 8);
    EXPECT_EQ(log.errors.size(), 1u);
}

// Saves two states, damages the newer file with `damage`, and expects the older state back.
void expectDamageRecovered(const std::string& what, const std::function<void(std::string&)>& damage) {
    SCOPED_TRACE(what);
    ScratchFolder scratch;
    Preferences prefs(scratch.path());
    prefs.load();
    prefs.setText("state", "older");
    prefs.setInt("n", 1);
    ASSERT_TRUE(prefs.flush());
    prefs.setText("state", "newer");
    prefs.setInt("n", 2);
    // The second flush is what leaves the older state behind as the backup; with a single save
    // there would be nothing to fall back on.
    ASSERT_TRUE(prefs.flush());
    std::string bytes = readAll(prefs.file());
    damage(bytes);
    writeAll(prefs.file(), bytes);

    // Watching starts only now, so the one error counted below comes from the load.
    LogLines log;
    Preferences reloaded(scratch.path());
    reloaded.load();
    EXPECT_EQ(reloaded.getText("state"), "older");
    EXPECT_EQ(reloaded.getInt("n"), 1);
    ASSERT_EQ(damagedFiles(scratch.path()).size(), 1u);
    EXPECT_EQ(readAll(damagedFiles(scratch.path())[0]), bytes);  // kept aside as it was found
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(prefs.file().string()), std::string::npos) << log.errors[0];
}

TEST(Preferences, FileCutShortLoadsTheLastGoodCopy) {
    // Keeping 0.0 leaves an empty file, which must count as damage and not as a store without
    // entries.
    for (const double kept : {0.0, 0.1, 0.5, 0.9}) {
        expectDamageRecovered("kept " + std::to_string(kept), [kept](std::string& b) {
            b.resize(static_cast<std::size_t>(b.size() * kept));
        });
    }
    expectDamageRecovered("last byte gone", [](std::string& b) { b.pop_back(); });
    // rfind picks the last match, the real trailer. The entries before it stay intact, so only the
    // missing line gives the damage away.
    expectDamageRecovered("trailer line gone", [](std::string& b) { b.resize(b.rfind("end\t")); });
}

TEST(Preferences, AnyFlippedByteIsCaught) {
    ScratchFolder scratch;
    Preferences prefs(scratch.path());
    prefs.setText("state", "newer");
    prefs.setInt("n", 2);
    // These entries must equal the newer state saved by expectDamageRecovered. If they came out
    // shorter, some bytes would go untested; if longer, the damage would index past the end of the
    // string.
    const std::size_t size = PreferencesFile::write(prefs.values()).size();
    for (std::size_t at = 0; at < size; ++at) {
        // The exclusive or flips a single bit, so the byte is sure to change: 'n' (0x6E) becomes
        // 'N' (0x4E), which is still readable text.
        expectDamageRecovered("byte " + std::to_string(at), [at](std::string& b) { b[at] ^= 0x20; });
    }
}

TEST(Preferences, WithEveryCopyDamagedItStartsAfreshAndSaysSo) {
    ScratchFolder scratch;
    writeAll(scratch / Preferences::kFileName, "garbage");
    // This one has the look of the stored form but lacks the closing `end` line.
    writeAll(scratch / Preferences::kBackupName, "quillmoor-preferences 1\nt\tx\t");
    LogLines log;
    Preferences prefs(scratch.path());
    prefs.load();
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_EQ(damagedFiles(scratch.path()).size(), 2u);
    EXPECT_EQ(log.errors.size(), 3u);  // each file with its cause, then the fresh start
}

TEST(Preferences, FailedSaveKeepsMemoryAndFileAndIsLoggedOnceWhileItKeepsFailing) {
    ScratchFolder scratch;
    const fs::path folder = scratch / "user";
    fs::create_directory(folder);
    {
        Preferences prefs(folder);
        prefs.setInt("diamond", 8);
        ASSERT_TRUE(prefs.flush());
    }
    const std::string before = readAll(folder / Preferences::kFileName);
    fs::permissions(folder, fs::perms(0555));
    const int child = test::runInChild([&] {
        // Root ignores the folder's missing write permission, so the save would succeed. Rights
        // are dropped in the child, and the parent keeps its own.
        test::dropRoot();
        LogLines log;
        Preferences prefs(folder);
        prefs.load();
        prefs.setInt("diamond", 20);
        // Each step returns its own code, so a failing child tells which one broke; 0 means that
        // all held.
        if (prefs.flush() || log.errors.size() != 1) return 1;
        // A flush that forgot the change after failing would find nothing to do here and return
        // true.
        if (prefs.getInt("diamond") != 20 || prefs.flush()) return 2;  // still pending, tried again
        if (log.errors.size() != 1) return 3;
        // Even a new value adds no second log line while saving keeps failing.
        prefs.setInt("diamond", 21);
        return prefs.flush() || log.errors.size() != 1 ? 4 : 0;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(readAll(folder / Preferences::kFileName), before);
}

TEST(Preferences, FullDiskKeepsTheEarlierSave) {
    ScratchFolder scratch;
    Preferences prefs(scratch.path());
    prefs.setText("mission", "1-0-0-1,");
    ASSERT_TRUE(prefs.flush());
    const std::string before = readAll(prefs.file());
    const int child = test::runInChild([&] {
        // The limit is below the 10,000 characters, so the write breaks off part-way. It applies
        // to the whole process, hence the child.
        test::limitFileSize(4096);
        Preferences inChild(scratch.path());
        inChild.load();
        inChild.setText("mission", std::string(10'000, 'm'));
        return inChild.flush() ? 1 : 0;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(readAll(prefs.file()), before);
    Preferences reloaded(scratch.path());
    reloaded.load();
    EXPECT_EQ(reloaded.getText("mission"), "1-0-0-1,");
}

TEST(Preferences, ASaveThatFoundTheDiskFullIsWrittenOnceThereIsRoomWithNoFurtherChange) {
    ScratchFolder scratch;
    const int child = test::runInChild([&] {
        Preferences prefs(scratch.path());
        prefs.setInt("diamond", 8);
        if (!prefs.flush()) return 1;
        // Only the soft limit moves, so that it can be lifted again without root.
        ::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write past the limit returns an error instead of ending the
        // process.
        rlimit room{};
        ::getrlimit(RLIMIT_FSIZE, &room);
        const rlim_t whole = room.rlim_cur;
        // Sixteen bytes are too few for this save, so the next flush has to fail.
        room.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &room);
        prefs.setInt("diamond", 7);  // a diamond spent just as the disk fills up
        if (prefs.flush()) return 2;
        room.rlim_cur = whole;
        ::setrlimit(RLIMIT_FSIZE, &room);
        // Nothing is set between the two flushes, so 7 reaches the disk only if the failed one
        // left it pending.
        if (!prefs.flush()) return 3;
        Preferences relaunch(scratch.path());
        relaunch.load();
        return relaunch.getInt("diamond") == 7 ? 0 : 4;
    });
    EXPECT_EQ(child, 0);
}

// A frame's state: every key follows from one counter, so a mix of two frames shows.
void writeFrame(Preferences& prefs, int n) {
    prefs.setInt("n", n);
    prefs.setInt("minus", -n);
    // The tail is 0 to 96 characters long (n = 100 gives 3), so the size varies between frames,
    // and the characters before it need escaping.
    prefs.setText("text", std::to_string(n) + "\n\t\\" + std::string(static_cast<std::size_t>(n % 97), 'x'));
    prefs.setText("diamond", std::to_string(n * 7));
}

bool isWholeFrame(const Preferences& prefs, int n) {
    // 0 is what getInt gives when the key is missing. The store must then be empty, or part of a
    // frame was loaded.
    if (n == 0) return prefs.values().empty();
    Preferences expected(prefs.file().parent_path());
    writeFrame(expected, n);
    // The whole set of entries is compared, so a missing or extra key fails as well as a wrong
    // value.
    return prefs.values() == expected.values();
}

TEST(Preferences, KilledAtRandomWhileSavingEveryRelaunchHasAWholeFrame) {
    constexpr int kKills = 300;
    constexpr int kLongestLifeMicros = 3000;
    ScratchFolder scratch;
    // The fixed seed repeats the same delays on each run, though the moment a kill hits still
    // depends on scheduling.
    std::mt19937 dice(20260304);
    std::uniform_int_distribution<int> life(0, kLongestLifeMicros);
    LogLines log;
    int last = 0;
    for (int round = 0; round < kKills; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::fcntl(report[1], F_SETFL, O_NONBLOCK);
            Preferences prefs(scratch.path());
            prefs.load();
            // The count goes on from the state on disk, so n grows from round to round, which the
            // comparison with `last` needs. The loop has no exit: only the kill ends this child.
            for (int n = prefs.getInt("n");;) {
                writeFrame(prefs, ++n);
                // The parent reads a single number, so the pipe can fill up. Being non-blocking,
                // the write then fails and the loop goes on saving.
                if (prefs.flush()) (void)!::write(report[1], &n, sizeof n);
            }
        }
        ::close(report[1]);
        // Once a first save of this run has come back, kill it at a random moment of the saves that follow.
        int saved = 0;
        // The parent has closed its own write end, so a child that died early gives end of file
        // and fails the assertion instead of hanging the test.
        ASSERT_EQ(::read(report[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        std::this_thread::sleep_for(std::chrono::microseconds(life(dice)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(report[0]);

        Preferences relaunch(scratch.path());
        relaunch.load();
        const int n = relaunch.getInt("n");
        ASSERT_TRUE(isWholeFrame(relaunch, n)) << "round " << round << " n " << n;
        // `saved` is the first save reported, and later ones may have landed before the kill:
        // after 41, finding 41 or 57 is right, but 40 is a lost save.
        ASSERT_GE(n, saved) << "round " << round << " lost a save that had come back";
        ASSERT_GE(n, last) << "round " << round << " went back to an older state than one already seen";
        last = n;
    }
    // A kill in the middle of a save must leave a whole file in place, so no load in any round may
    // have set one aside.
    EXPECT_TRUE(damagedFiles(scratch.path()).empty());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace qm
