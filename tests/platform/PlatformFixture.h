/*
 * Base class for tests that need a running engine. The constructor makes the folders and starts
 * the App, tests move time on with frames() or realSeconds(), and the destructor ends the App
 * before deleting the folders.
 */
#pragma once
// A fresh App with its own data and assets folders in a temporary directory, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Resources.h"

namespace platformtest {

inline std::filesystem::path makeTempRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() : root_(makeTempRoot()), data_(root_ / "data"), assets_(root_ / "assets") {
        std::filesystem::create_directories(data_);
        std::filesystem::create_directories(assets_);
        startApp();
    }
    ~PlatformFixture() override {
        // The App goes first so that it is not still using files while they are deleted.
        app_.reset();
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A new App on the same folders (the previous one ends first).
    void startApp() {
        // Without this reset the assignment below would build the new App while the old one still
        // lives.
        app_.reset();
        engine::AppOptions options;
        options.dataFolder = data_;
        options.assetsFolder = assets_;
        app_ = std::make_unique<engine::App>(std::move(options));
    }

    void writeAsset(const std::string& relative, const std::string& text) const {
        const auto file = assets_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    void frames(int count = 1) { app_->runFrames(count); }
    void realSeconds(float seconds) { app_->runRealSeconds(seconds); }
    engine::App& app() { return *app_; }

    // root_ must stay declared first, since data_ and assets_ are initialised from it.
    std::filesystem::path root_, data_, assets_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace platformtest
