#pragma once
// A lobby's worth of the cloud record's neighbours without the lobby: the persistent root (which
// keeps the games service from signing in by itself), the bike catalogue, a games-service manager
// signed in on demand, and a listener of the two events a restore raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/LoadingOnces.h"
#include "platform/Platform.h"
#include "scenes/BikeCatalogue.h"
#include "services/online/PlayGamesServicesManager.h"
#include "support/Sim.h"

namespace recordtest {

// Hears "On_OnSelfInfoChanged" and "ON_MONEYNUM_CHANGED", noting whether the store was already
// written to disk when the first one came.
class BusListener : public engine::Component {
public:
    std::vector<std::string> heard;
    std::optional<bool> savedAtFirstEvent;

    void selfInfo() { note("On_OnSelfInfoChanged"); }
    void money(int before) { note("ON_MONEYNUM_CHANGED " + std::to_string(before)); }

private:
    void onCreate() override {
        EventStringEnum::OnSelfInfoChanged.add(*this, &BusListener::selfInfo);
        EventStringEnum::OnMoneyNumChanged.add(*this, &BusListener::money);
    }
    void note(std::string what) {
        if (!savedAtFirstEvent) savedAtFirstEvent = !engine::App::current().store().hasUnsavedChanges();
        heard.push_back(std::move(what));
    }
};

// The record's members in the order it is written, each as its JSON text.
using Members = std::vector<std::pair<std::string, std::string>>;

inline Members newerRecord() {
    return {{"SavedDataVersion", "500"},       {"Moto", "\"11\""},          {"Cash", "4321"},
            {"HeadIndex", "3"},                {"UnlockedLevels", "\"5,20,0,0,0,0\""},
            {"BikeColor", "\"10100\""},        {"Shirts", "\"1100000000\""}, {"ColdWeapon", "\"10000000\""},
            {"ThermalWeapon", "\"01000000\""}, {"Asset", "\"5,4,3,2,1,0,9\""}, {"AccumulateAds", "2"},
            {"InfinityBullet", "1"},           {"Riders", "\"1\""},          {"KillNum", "17"}};
}

// The record with `changes` applied: a member given a new JSON text, dropped when the text is
// empty, or added at the end when the record has no member of that name.
inline std::string recordText(Members members, const std::map<std::string, std::string>& changes = {}) {
    for (const auto& [name, text] : changes)
        if (std::none_of(members.begin(), members.end(), [&](const auto& m) { return m.first == name; }))
            members.emplace_back(name, text);
    std::string out = "{";
    for (auto& [name, value] : members) {
        auto change = changes.find(name);
        const std::string& text = change == changes.end() ? value : change->second;
        if (text.empty()) continue;
        if (out.size() > 1) out += ",";
        out += "\"" + name + "\":" + text;
    }
    return out + "}";
}

class RecordSim : public ::testing::Test {
protected:
    void SetUp() override {
        LoadingOnces& root = sim::spawnWith<LoadingOnces>("LoadingOnce");
        root.DontLogGooglePlay = true;
        engine::spawn(scenes::bikeCatalogue());
        manager = &sim::spawnWith<PlayGamesServicesManager>("PlayGamesServicesManager");
        bus = &sim::spawnWith<BusListener>("BusListener");
        sim.frames(1);
    }

    void signIn() {
        manager->Authenticate(nullptr, false);
        sim.frames(2);
        ASSERT_TRUE(manager->Authenticated());
    }

    // What the cloud holds now; nothing before the first upload.
    static std::optional<std::string> cloud() { return platform::headlessGames().snapshotData("Autosaved"); }

    // Every key, kind and value, one a line.
    std::string dump() {
        std::string out;
        for (const auto& e : sim.store().entries())
            out += e.key + " " + engine::toString(e.kind) + " " + engine::formatValue(e.value) + "\n";
        return out;
    }

    engine::KeyValueStore& store() { return sim.store(); }

    sim::Sim sim;
    PlayGamesServicesManager* manager = nullptr;
    BusListener* bus = nullptr;
};

}  // namespace recordtest
