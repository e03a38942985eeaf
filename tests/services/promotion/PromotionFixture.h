#pragma once
// A game over a data folder of its own: the promotion manager (and, booted, the whole game) with the
// seeds and cache the test writes, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "services/promotion/PromotionGameManager.h"
#include "support/Sim.h"

namespace promotiontest {

namespace fs = std::filesystem;

inline fs::path makeTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "promotion-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A highly entry and a common entry as the files spell them.
inline std::string highly(const std::string& name, const std::string& texture, const std::string& id, int weight) {
    return R"({"GameName":")" + name + R"(","GameTextureName":")" + texture + R"(","GamePackageId":")" + id +
           R"(","DisplayWeight":)" + std::to_string(weight) + "}";
}
inline std::string common(const std::string& name, const std::string& texture, const std::string& id) {
    return R"({"GameName":")" + name + R"(","GameTextureName":")" + texture + R"(","GamePackageId":")" + id + "\"}";
}
inline std::string file(int interval, const std::string& entries) {
    return R"({"ShowInterval":)" + std::to_string(interval) + R"(,"AdContent":[)" + entries + "]}";
}

class PromotionTest : public ::testing::Test {
protected:
    PromotionTest() : root_(makeTempRoot()), data_(root_ / "data"), assets_(root_ / "assets") {
        fs::create_directories(data_);
        fs::create_directories(assets_);
    }
    ~PromotionTest() override {
        sim_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path cacheFile(const std::string& name) const { return data_ / "Cache" / "JsonData" / name; }
    fs::path highlyCache() const { return cacheFile(PromotionGameManager::_highlyJsonTxtName); }
    fs::path commonCache() const { return cacheFile(PromotionGameManager::_commonJsonTxtName); }
    void seed(const std::string& highlyText, const std::string& commonText) const {
        writeFile(assets_ / "HighlyPromotionLocalJson.json", highlyText);
        writeFile(assets_ / "CommmonPromotionLocalJson.json", commonText);
    }

    // A fresh game over the test's folders (the source tree's assets unless `ownAssets`) with a
    // manager that has loaded both lists.
    PromotionGameManager& startManager(bool ownAssets = true) {
        sim_.reset();
        sim_ = std::make_unique<sim::Sim>(options(ownAssets));
        auto& manager = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
        sim_->frames(1);
        return manager;
    }
    // The real game from its first scene, on the test's data folder, until the lobby is up.
    // `before` steers the device before the first scene is built.
    void bootToLobby(bool ownAssets = false, const std::function<void()>& before = {}) {
        sim_.reset();
        sim_ = std::make_unique<sim::Sim>(options(ownAssets));
        if (before) before();
        sim_->load("Splash");
        ASSERT_TRUE(sim_->runUntil([this] { return sim_->scene() == "Start"; }, 10.f));
        sim_->frames(2);
    }
    sim::Sim& sim() { return *sim_; }
    PromotionGameManager& manager() { return *PromotionGameManager::instance; }

    fs::path root_, data_, assets_;
    std::unique_ptr<sim::Sim> sim_;

private:
    sim::SimOptions options(bool ownAssets) const {
        sim::SimOptions o;
        o.dataFolder = data_;
        if (ownAssets) o.assetsFolder = assets_;
        return o;
    }
};

}  // namespace promotiontest
