// The save when the game quits, with the runner driven in process so the disk can fail under it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/Runner.h"
#include "app/ScriptReader.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// While one lives, every write to a file of this process fails, as on a disk with no room left.
class DiskRefusingWrites {
public:
    // The size limit belongs to the whole process, so the runner under test meets it in its own
    // save code without knowing of the test.
    DiskRefusingWrites() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Must come before the limit drops: the default action of SIGXFSZ ends the process, while
        // with the signal ignored the write just returns an error that the runner can report.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit goes to zero. The hard limit stays as it was, because a process
        // without privileges could not raise it again in the destructor.
        rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undoes the steps in reverse, so the signal is still ignored until files may grow again.
    ~DiskRefusingWrites() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    DiskRefusingWrites(const DiskRefusingWrites&) = delete;
    DiskRefusingWrites& operator=(const DiskRefusingWrites&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

class RunnerQuitSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders; a
        // leftover folder under a reused id is cleared first.
        root_ = fs::temp_directory_path() / ("runner-quit-save-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    app::ScriptReader script(const std::string& text) {
        const fs::path path = root_ / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the reader opens it.
        std::ofstream(path) << text;
        return app::ScriptReader::open(path.string());
    }

    fs::path root_;
};

TEST_F(RunnerQuitSave, ASaveThatFailsAtQuitFailsTheRunNamingTheFileAndKeepsTheLastGoodValues) {
    struct Ending {
        const char* label;
        std::function<int(app::Runner&)> run;
        bool announcesQuit;
    };
    const Ending endings[] = {
        {"the game quits",
         [&](app::Runner& runner) {
             auto reader = script("wait 6\nkey back\nframes 10\nkey back\nframes 2\n");
             return runner.play(reader);
         },
         true},
        {"the script ends",
         [&](app::Runner& runner) {
             auto reader = script("frames 2\n");
             return runner.play(reader);
         },
         false},
        {"the screen is shown", [](app::Runner& runner) { return runner.runAndShow(0.5f); }, false},
    };
    for (const auto& ending : endings) {
        for (const bool diskFull : {true, false}) {
            SCOPED_TRACE(std::string(ending.label) + (diskFull ? ", disk full" : ", disk fine"));
            // Each ending and disk state gets its own folder, so a 900 saved in one pass cannot
            // show up in another.
            const fs::path data = root_ / (std::string(ending.label) + (diskFull ? " full" : " fine"));
            const fs::path save = app::storePath(data);
            std::ostringstream out, err;
            int code = -1;
            {
                app::RunnerOptions options;
                options.dataFolder = data;
                // Lives in an inner block so that it is destroyed before the save is reopened
                // below to read what was really stored.
                app::Runner runner(options, out, err);
                runner.boot();
                // The first frame seeds the promotion cache; the disk fills up later, in play.
                runner.app().frame();
                runner.app().store().setInt("PlayerMoney", 250);
                runner.app().store().save();
                // Changed in memory only: a later read of 900 means the run's own ending saved,
                // and 250 means the earlier save survived.
                runner.app().store().setInt("PlayerMoney", 900);
                if (diskFull) {
                    // Writes work again as soon as the run returns, before the runner is
                    // destroyed. The 250 expected below therefore also rules out a late save from
                    // its destructor.
                    DiskRefusingWrites refusing;
                    code = ending.run(runner);
                } else {
                    code = ending.run(runner);
                }
            }
            const int money = engine::KeyValueStore::openFile(save)->getInt("PlayerMoney");
            const std::string said = out.str(), errors = err.str();
            if (diskFull) {
                EXPECT_EQ(code, 2);
                EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
                EXPECT_NE(errors.find(save.string() + "': cannot be saved"), std::string::npos) << errors;
                EXPECT_EQ(said.find("application quit"), std::string::npos) << said;
                EXPECT_EQ(money, 250);
            } else {
                EXPECT_EQ(code, 0) << errors;
                EXPECT_EQ(errors, "");
                // Compares two truths, so it also fails when an ending that should stay silent
                // announces a quit.
                EXPECT_EQ(said.find("application quit") != std::string::npos, ending.announcesQuit) << said;
                EXPECT_EQ(money, 900);
            }
        }
    }
}

}  // namespace
