// Drives the real bikegame binary as a user would, through its command line.
#include <gtest/gtest.h>

#include "support/RunnerProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

using Result = sim::ProcessResult;
using RunnerCli = sim::RunnerProcess;

// Counts line ends, not lines: empty text gives 0, and a message lacking its final newline gives 0
// too, so expecting 1 also demands that the newline is there.
std::size_t lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Names only, one level deep. A set makes the comparison independent of the order in which the
// file system lists entries, which is unspecified.
std::set<std::string> listDir(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

TEST_F(RunnerCli, BootsAndShowsTheScreen) {
    const Result r = run("--seconds 1");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("scene: "), std::string::npos) << r.output;
}

TEST_F(RunnerCli, AFailedExpectationNamesTheLineAndWhatWasSeen) {
    const Result r = run("play -", "frames 2\nexpect scene NoSuchScene\nshow\n");
    // Exit 1 means the script ran and an expectation missed; input that cannot be used at all
    // exits with 2, as the next test checks.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("stdin:2: expect scene NoSuchScene: the scene is"), std::string::npos) << r.output;
}

TEST_F(RunnerCli, BadInputGivesOneLineAndANonZeroExit) {
    struct Case {
        std::string args, script, message;
    };
    const std::string seconds = "expected a number of seconds from 0 to 3600";
    // The two limits agree: 3600 seconds at 60 frames a second are 216000 frames, so 216001 is the
    // first count refused.
    const std::string frames = "expected a whole number of frames from 0 to 216000";
    const std::string tilt = "expected a tilt from -1 to 1";
    const std::string clock = "expected a number of hours from 0 to 87600";
    // The 70000-byte line below is over this limit and is refused for its length. The 60000-byte
    // ones are under it, so they get as far as being looked up as an action or a key, which is
    // where the shortened echo is tested.
    const std::string tooLong = "the line is longer than 65536 bytes";
    const std::vector<Case> cases = {
        {"play -", "dance\n", "unknown action \"dance\""},
        {"play -", "wait soon\n", seconds},
        {"play -", "key escape-hatch\n", "unknown key"},
        {"play " + (fs::temp_directory_path() / "no-such-script.txt").string(), "", "cannot read script"},
        // Numbers are finite, decimal and at most an hour of game time.
        {"play -", "wait 1e9\n", seconds},
        {"play -", "wait nan\n", seconds},
        {"play -", "wait inf\n", seconds},
        {"play -", "wait -1\n", seconds},
        {"play -", "wait 3600.5\n", seconds},
        {"play -", "wait 0x10\n", seconds},
        {"play -", "frames 3e9\n", frames},
        {"play -", "frames 2147483647\n", frames},
        {"play -", "frames 216001\n", frames},
        {"play -", "frames 2.5\n", frames},
        {"play -", "frames nan\n", frames},
        {"play -", "tilt nan\n", tilt},
        {"play -", "tilt -inf\n", tilt},
        {"play -", "tilt 1.01\n", tilt},
        // The clock goes forward only, at most ten years a line.
        {"play -", "clock -1\n", clock},
        {"play -", "clock 87601\n", clock},
        {"play -", "clock nan\n", clock},
        // Scripts that cannot be read as a script, and lines too long to be one.
        {"play " + work_.string(), "", "cannot read script " + work_.string() + ": it is a folder"},
        {"play /proc/self/mem", "", "cannot read the script"},
        {"play /dev/zero", "", tooLong},
        {"play -", "frames 1\n" + std::string(70000, 'x') + "\nframes 1\n", "stdin:2: " + std::string(80, 'x') + "...: " + tooLong},
        // A bad line is echoed only as far as its start.
        {"play -", std::string(60000, 'y') + "\n", "unknown action \"" + std::string(80, 'y') + "...\""},
        {"play -", "key " + std::string(60000, 'k') + "\n", "unknown key \"" + std::string(80, 'k') + "...\""},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters, since some scripts run to tens of thousands of bytes and would
        // bury the failure.
        SCOPED_TRACE(c.args + " / " + c.script.substr(0, 40));
        const Result r = run(c.args, c.script);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output.substr(0, 400);
        EXPECT_EQ(lines(r.output), 1u) << r.output.substr(0, 400);
        // Holds even for the 60000-byte lines, because only 80 bytes of them are echoed. A message
        // that repeated its whole input would fail here.
        EXPECT_LT(r.output.size(), 400u);
    }
}

TEST_F(RunnerCli, ScriptsComeFromAnyKindOfStandardInputAndTheirTextIsForgiving) {
    struct Case {
        const char* label;
        fs::path input;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"standard input is a folder", work_, 2, "cannot read script stdin: it is a folder"},
        {"standard input is /dev/null", "/dev/null", 0, ""},
        {"a byte-order mark before the first line", writeFile("bom.txt", "\xEF\xBB\xBF" "frames 2\nexpect scene Nowhere\n"), 1,
         "stdin:2: expect scene Nowhere"},
        {"lines ending in CR LF", writeFile("crlf.txt", "frames 2\r\nexpect scene Nowhere\r\n"), 1,
         "stdin:2: expect scene Nowhere"},
        {"a last line without its end", writeFile("tail.txt", "frames 2\nexpect scene Nowhere"), 1,
         "stdin:2: expect scene Nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The file or folder itself becomes standard input, rather than text being handed over, so
        // the runner meets the real kind of input.
        const Result r = sim::ChildProcess(launch(data_, {"play", "-"}, c.input)).wait();
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.output;
        // This carries the /dev/null case: its message is empty and an empty string is found in
        // any text, so only the count of 0 shows that nothing was reported.
        EXPECT_EQ(lines(r.err), c.message.empty() ? 0u : 1u) << r.output;
    }
}

TEST_F(RunnerCli, BadArgumentsGiveOneLineAndExitTwo) {
    // The seed cases sit at the edge of 32 bits: 4294967296 is 2^32, one more than the 4294967295
    // accepted at the end of the test. An empty seed and a missing one are separate cases.
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "0x10"}, {"--seed", ""}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "1.5"},
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "3601"}, {"--seconds", "-1"},
        {"--seconds", "0x10"}, {"--no-such-option"}, {"play"}, {"play", "a", "b"}, {"dance"}, {"store", "extra"},
        {"--seed"},
    };
    for (const auto& args : cases) {
        // The data folder goes first, which leaves a case such as a lone --seed at the very end,
        // with nothing after it to be taken as its value.
        std::vector<std::string> all{"--data", data_.string()};
        all.insert(all.end(), args.begin(), args.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const Result r = runArgs(all);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_EQ(lines(r.output), 1u) << r.output;
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(r.err.rfind("bikegame: ", 0), 0u) << r.output;
    }
    const Result good = runArgs({"--data", data_.string(), "--seed", "4294967295", "--seconds", "0.5"});
    EXPECT_EQ(good.code, 0) << good.output;
}

TEST_F(RunnerCli, AUsersOwnFilesInTheDataFolderAreLeftAlone) {
    std::ofstream(data_ / ".write-test") << "mine";
    ASSERT_EQ(run("--seconds 0.1").code, 0);
    std::ifstream in(data_ / ".write-test");
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "mine");
    // The exact listing also shows that the run leaves no temporary file of its own behind.
    EXPECT_EQ(listDir(data_), (std::set<std::string>{".write-test", "Cache", "prefs.sqlite"}));
}

TEST_F(RunnerCli, ASaveThatIsNotARegularFileIsRefusedAtOnce) {
    const fs::path save = data_ / "prefs.sqlite";
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }},
        {"folder", [&] { fs::create_directory(save); }},
    };
    for (const auto& [kind, make] : kinds) {
        // Clears the pipe or the empty folder of the pass before, as both kinds use the same path.
        // Nothing is there the first time, and removing a missing path is not an error.
        fs::remove(save);
        make();
        // Opening a pipe can block until something opens its other end, so the kind of file has to
        // be checked first. All three ways of starting are tried, since each of them needs the
        // save.
        for (const char* args : {"--seconds 0.1", "store", "play -"}) {
            SCOPED_TRACE(std::string(kind) + ", " + args);
            const Result r = run(args, "frames 1\n");
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.output.find(save.string() + "': is not a regular file"), std::string::npos) << r.output;
            EXPECT_EQ(lines(r.output), 1u) << r.output;
        }
    }
}

TEST_F(RunnerCli, RunnersStartedTogetherOnAFreshFolderShareOneSave) {
    // A file rather than piped text, so that all the runners can read the same script, each from
    // its own beginning.
    const fs::path script = writeFile("quit.txt", "wait 6\nkey back\nframes 10\nkey back\nframes 2\n");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path folder = root_ / ("fresh" + std::to_string(round));
        // All eight are started before the first is waited for. Waiting inside the starting loop
        // would run them one after another, and they would never compete to create the save.
        std::vector<std::unique_ptr<sim::ChildProcess>> runners;
        for (int i = 0; i < 8; ++i)
            runners.push_back(std::make_unique<sim::ChildProcess>(launch(folder, {"play", "-"}, script)));
        for (auto& runner : runners) {
            const Result r = runner->wait();
            const bool quit = r.code == 0 && r.out == "application quit\n" && r.err.empty();
            // The one refusal allowed: the save stayed busy with another runner longer than one waits.
            const bool refused = r.code == 2 && lines(r.output) == 1 &&
                                 r.err.find("prefs.sqlite': ") != std::string::npos &&
                                 r.err.find("(database is locked)") != std::string::npos;
            // Either ending is fine for a single runner, but a crash, an extra line or some other
            // error is not.
            EXPECT_TRUE(quit || refused) << r.code << ": " << r.output;
        }
        // Has to come before the open below, which creates a save where none exists and would hide
        // that the runners left none.
        ASSERT_TRUE(fs::is_regular_file(folder / "prefs.sqlite"));
        EXPECT_NO_THROW(engine::KeyValueStore::openFile(folder / "prefs.sqlite"));
        // The games service's copy (the signed-in account's snapshot) lies beside the save.
        EXPECT_EQ(listDir(folder), (std::set<std::string>{"Cache", "GamesService", "prefs.sqlite"}));
    }
}

TEST_F(RunnerCli, AnUnwritableDataFolderIsRefused) {
    // A plain file stands where a parent folder is needed, so creating the subfolder fails for any
    // user. Permission bits would not stop a test run as root.
    const fs::path file = data_ / "plain-file";
    std::ofstream(file) << "x";
    const Result r = shell(binary_ + " --data " + (file / "sub").string() + " 2>&1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("cannot use data folder"), std::string::npos) << r.output;
}

TEST_F(RunnerCli, ACorruptSaveIsReportedAndLeftAlone) {
    const fs::path save = data_ / "prefs.sqlite";
    std::ofstream(save) << "not a database";
    const Result r = run("--seconds 1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("prefs.sqlite"), std::string::npos) << r.output;
    std::ifstream in(save);
    std::stringstream content;
    content << in.rdbuf();
    // Byte for byte the same: the runner must not put a fresh save in place of one it cannot read,
    // as that would destroy whatever could still be recovered.
    EXPECT_EQ(content.str(), "not a database");
}

TEST_F(RunnerCli, StorePrintsWhatTheRunSaved) {
    ASSERT_EQ(run("--seconds 1").code, 0);
    {
        // Booting writes nothing of its own; put a value in as a ride would.
        auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
        store->setInt("PlayerMoney", 250);
        store->save();
    }
    const Result r = run("store");
    EXPECT_EQ(r.code, 0);
    // Compares the whole output, so a key that the run had stored on its own would fail the test
    // as well.
    EXPECT_EQ(r.output, "PlayerMoney int 250\n");
}

TEST_F(RunnerCli, StoreReadsASaveInAReadOnlyFolder) {
    // Root is not held back by permission bits, so the read-only folder would prove nothing
    // without an ordinary user.
    if (!sim::ordinaryUserAvailable()) GTEST_SKIP() << "no ordinary user to run as";
    const fs::path save = data_ / "prefs.sqlite";
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"a save closed cleanly", [] {}},
        // A runner killed after it saved leaves its last save in the WAL.
        {"a save still in its WAL",
         [&] {
             // Done in a child process because _exit skips destructors: the store is never closed,
             // so its last save is not moved from the WAL into the main file. The return after it
             // is not reached and only gives the lambda its type.
             sim::inChild([&] {
                 auto store = engine::KeyValueStore::openFile(save);
                 store->setInt("PlayerMoney", 300);
                 store->save();
                 ::_exit(0);
                 return std::string();
             });
             // Makes sure the setup worked; without a filled WAL this case would merely repeat the
             // first.
             ASSERT_GT(fs::file_size(data_ / "prefs.sqlite-wal"), 0u);
         }},
    };
    for (const auto& [label, make] : saves) {
        SCOPED_TRACE(label);
        // Write permission comes back first, because the previous pass ended with the folder
        // read-only and the removals below need it.
        fs::permissions(data_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(data_ / (std::string("prefs.sqlite") + suffix));
        {
            auto store = engine::KeyValueStore::openFile(save);
            store->setInt("PlayerMoney", 250);
            store->save();
        }
        make();
        const auto files = listDir(data_);
        const bool inWal = files.contains("prefs.sqlite-wal");
        // Taken away only after the save and its WAL are in place. Read and search rights stay for
        // everyone, so another user can still reach the files.
        fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const Result r = runArgs({"--data", data_.string(), "store"}, "", true);
        EXPECT_EQ(r.code, 0) << r.output;
        // In the WAL case the main file still holds 250 and only the WAL knows 300, so a reader
        // that skipped the WAL would print the older value.
        EXPECT_EQ(r.output, inWal ? "PlayerMoney int 300\n" : "PlayerMoney int 250\n");
        // Reading must neither add a side file nor clear away the WAL it found.
        EXPECT_EQ(listDir(data_), files);
    }
}

}  // namespace
