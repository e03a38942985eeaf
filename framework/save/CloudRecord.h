#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A downloaded cloud-save record, read member by member and checked whole before any of it is
// applied. The record comes from outside the game: anything it holds that the game would not
// write itself (a wrong type, a number out of its range, a bike or level that does not exist)
// refuses the whole record.
struct CloudRecord {
    int savedDataVersion = 0;
    std::string moto;
    int cash = 0;
    int headIndex = -1;
    std::string unlockedLevels;
    std::string bikeColor;
    std::string shirts;
    std::string coldWeapon;
    std::string thermalWeapon;
    std::string asset;
    int accumulateAds = 0;
    int infinityBullet = 0;
    std::string riders;
    int killNum = 0;

    // Longer texts are refused before they are parsed.
    static constexpr std::size_t kMostBytes = 16 * 1024;

    // What the record is checked against.
    struct Limits {
        // The bike catalogue's length; without a catalogue only the characters of "Moto" are checked.
        std::optional<std::size_t> bikes;
        // "HeadIndex" runs from -1 to this.
        int avatars = 0;
    };

    // The record of `text`, or nothing with `why` telling what refused it.
    static std::optional<CloudRecord> Parse(std::string_view text, const Limits& limits, std::string& why);
};

// A whole 32-bit number as the record's texts spell it: blanks around it and a sign allowed.
std::optional<int> ParseRecordInteger(std::string_view part);
