// Quitting the way an app closes: the store reaches its file, so the next run finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/core/DemoScene.h"

namespace fs = std::filesystem;

namespace {

TEST(AppQuit, BackQuitsTheDemoSceneAndItsBootsAreOnDiskForTheNextRun) {
    // The process id keeps test processes running side by side out of each other's folder, and
    // remove_all clears what an earlier run may have left.
    const fs::path folder = fs::temp_directory_path() / ("bikegame-demo-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.sqlite";
    enginetest::registerDemoScene();
    // Both runs share one file, so the run number is also the expected count: 1, then 2 if the
    // first was saved.
    for (int run = 1; run <= 2; ++run) {
        engine::AppOptions options;
        options.store = engine::KeyValueStore::openFile(file);
        engine::App app(std::move(options));
        app.loadSceneNow(enginetest::kDemoScene);
        app.runFrames(3);
        EXPECT_FALSE(app.hasQuit());
        engine::Input::pressKey(engine::Key::Back);
        app.runFrames(2);
        EXPECT_TRUE(app.hasQuit());
        // Read through a second store while the app still exists, so the value must have been
        // written by quitting, not by the app's destruction.
        EXPECT_EQ(engine::KeyValueStore::openFile(file)->getInt("DemoBoots"), run);
    }
    fs::remove_all(folder);
}

}  // namespace
