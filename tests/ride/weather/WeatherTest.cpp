// The ride's weather: the switch the level start resets and draws from, and the wet road.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "platform/Platform.h"
#include "ride/weather/RoadSurfaceController.h"
#include "ride/weather/WeatherSwitch.h"
#include "tests/ride/RideKit.h"

namespace {
using platform::Precipitation;
using ridekit::Ride;

bool on(Precipitation kind) { return platform::weather().emitting(kind); }
WeatherSwitch& weather() { return *WeatherSwitch::Instance; }
// Passing true lets the search return an inactive object too. The result is dereferenced
// unchecked, so a ride has to be standing before this or weather() is called.
RoadSurfaceController& road() { return *engine::findObjectOfType<RoadSurfaceController>(true); }

// The road copies all show the wet material, or all the dry one.
bool roadIs(const std::shared_ptr<engine::Material>& look) {
    // Without this check an empty list would skip the loop and count as a match for either
    // material.
    if (road().roadRenders.empty()) return false;
    // The look is compared by pointer, so a copy of the material with the same contents does not
    // match. One null renderer fails the whole road.
    for (const auto& r : road().roadRenders)
        if (!r || r->sharedMaterial() != look) return false;
    return true;
}

TEST(Weather, TheLevelStartResetsTheWeatherFromTheSettingAndDrawsOnceWhenRandomWeatherIsOn) {
    {
        // The inner scope ends this ride before the second one is built with the opposite setting.
        Ride ride(ridekit::plainLevel({{"RandomWeather", 0}}));
        ride.sim().frames(2);
        ASSERT_TRUE(WeatherSwitch::Instance);
        EXPECT_FALSE(weather().randomWeather);
        EXPECT_FALSE(weather().enabled);
        EXPECT_FALSE(on(Precipitation::Rain) || on(Precipitation::Snow) || on(Precipitation::Hail));
        EXPECT_TRUE(roadIs(road().sunnyMat)) << "a dry road";
        EXPECT_FALSE(road().usingWetMat);
    }
    Ride ride(ridekit::plainLevel({{"RandomWeather", 1}}));
    ride.sim().frames(2);
    EXPECT_TRUE(weather().randomWeather);
    EXPECT_TRUE(weather().enabled) << "drawn for this ride";
    // The draw is random here, so rain, snow and a dry sky are all accepted. Hail is the one
    // outcome that can be ruled out.
    EXPECT_FALSE(on(Precipitation::Hail));
}

TEST(Weather, AGivenWeatherSevenOrEightRainsNineSnowsAnythingLowerIsDryAndASecondDrawChangesNothing) {
    Ride ride;
    ride.sim().frames(1);
    struct Case {
        int r;
        bool rain, snow;
    };
    // Each row names the number handed to the draw and what must fall. 7 and 8 give rain, 9 gives
    // snow, and 3 and 0 leave both off while the switch still counts as enabled.
    for (const Case& c : {Case{7, true, false}, Case{8, true, false}, Case{9, false, true}, Case{3, false, false},
                          Case{0, false, false}}) {
        // Switching random weather on also resets the switch: it is no longer enabled and
        // PrevWeather is Sunny. That reset lets each row draw again in the same ride.
        weather().SetRandomWeatherEnable(true);
        EXPECT_FALSE(weather().enabled);
        EXPECT_EQ(weather().PrevWeather, WeatherSwitch::Weather::Sunny);
        weather().RandomWeather(false, c.r);
        EXPECT_TRUE(weather().enabled);
        EXPECT_EQ(on(Precipitation::Rain), c.rain) << c.r;
        EXPECT_EQ(on(Precipitation::Snow), c.snow) << c.r;
        EXPECT_FALSE(on(Precipitation::Hail));
        // The second number is picked to give the opposite rain result if it were used. After 7 it
        // passes 3, which would stop the rain; after 9 it passes 7, which would start it.
        weather().RandomWeather(false, c.rain ? 3 : 7);
        EXPECT_EQ(on(Precipitation::Rain), c.rain) << "one draw a ride";
    }
    // Random weather switched off: no draw at all.
    weather().SetRandomWeatherEnable(false);
    // The number 7 would bring rain if a draw took place, so a dry result shows the call was
    // ignored.
    weather().RandomWeather(false, 7);
    EXPECT_FALSE(on(Precipitation::Rain));
    EXPECT_FALSE(weather().enabled);
}

TEST(Weather, RandomDrawsAreMostlyDryWithSomeRainAndLessSnowAndNeverHail) {
    Ride ride;
    ride.sim().frames(1);
    int rain = 0, snow = 0;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i) {
        // One draw is allowed per reset, so without this call the first result would be counted a
        // thousand times.
        weather().SetRandomWeatherEnable(true);
        weather().RandomWeather(true, 0);
        // The bool adds 1 when rain is falling and 0 otherwise.
        rain += on(Precipitation::Rain);
        snow += on(Precipitation::Snow);
        ASSERT_FALSE(on(Precipitation::Hail));
    }
    EXPECT_NEAR(rain / double(draws), 0.2, 0.05);
    EXPECT_NEAR(snow / double(draws), 0.1, 0.04);
}

TEST(Weather, SwitchingTheWeatherOffRemembersWhatItWas) {
    Ride ride;
    ride.sim().frames(1);
    weather().SetRandomWeatherEnable(true);
    weather().RandomWeather(false, 9);
    weather().DisableWeather();
    EXPECT_EQ(weather().PrevWeather, WeatherSwitch::Weather::Snow);
    EXPECT_FALSE(on(Precipitation::Snow));
    EXPECT_FALSE(weather().enabled);
    weather().SetRandomWeatherEnable(true);
    weather().RandomWeather(false, 7);
    weather().DisableWeather();
    EXPECT_EQ(weather().PrevWeather, WeatherSwitch::Weather::Rain);
    // Nothing drawn: nothing to switch off or remember.
    weather().PrevWeather = WeatherSwitch::Weather::Hail;
    // The switch is already off from the call above. Hail is a value that no draw in these tests
    // produces, so any write to PrevWeather here would show.
    weather().DisableWeather();
    EXPECT_EQ(weather().PrevWeather, WeatherSwitch::Weather::Hail);
}

TEST(Weather, TheRoadTurnsWetInRainAndSnowAndDryAgainAfter) {
    Ride ride(ridekit::plainLevel({{"RandomWeather", 0}}));
    ride.sim().frames(1);
    ASSERT_GE(road().roadRenders.size(), 7u) << "every laid copy of the road";
    // The two materials must differ, or roadIs would hold for both and the checks below would
    // prove nothing.
    ASSERT_TRUE(road().rainyMat && road().sunnyMat && road().rainyMat != road().sunnyMat);
    for (const int r : {7, 9}) {
        weather().SetRandomWeatherEnable(true);
        weather().RandomWeather(false, r);
        // The road is checked a frame after the weather changes, which gives its controller a
        // chance to run.
        ride.sim().frames(1);
        EXPECT_TRUE(roadIs(road().rainyMat)) << r;
        EXPECT_TRUE(road().usingWetMat);
        // The reset inside this call stops the rain or snow, and the road must follow it back to
        // the dry material.
        weather().SetRandomWeatherEnable(true);
        ride.sim().frames(1);
        EXPECT_TRUE(roadIs(road().sunnyMat)) << r;
        EXPECT_FALSE(road().usingWetMat);
    }
}

TEST(Weather, AWeatherMadeWithTheSwitchOffInTheSettingsStartsWithoutRandomWeather) {
    Ride ride(ridekit::plainLevel({{"IsWeatherOn", 0}, {"RandomWeather", 0}}));
    EXPECT_FALSE(weather().randomWeather);
}

}  // namespace
