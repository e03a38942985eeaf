// Feeds the real runner random scripts, some sound and most not, and checks that every run ends as a
// run should: exit 0, 1 or 2, a failure told in one short line, no crash or sanitizer report, and a
// save that still opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "support/RunnerProcess.h"

namespace fs = std::filesystem;

namespace {

using ScriptFuzz = sim::RunnerProcess;

const std::vector<std::string> soundLines = {
    "wait 0.05", "frames 3", "tilt 0.3", "tilt -1", "tilt 0", "show", "# a comment", "", "   frames 1   ", "wait 0.5",
};
// Sound too, but they may end a run: a tap or expectation can miss, and Back twice quits.
const std::vector<std::string> checks = {
    "key back", "expect scene Start", "expect scene Splash", "tap Button_Setting", "tap Button_Play",
    "tap Button_Close", "tap Button_Rank", "expect text Text_SettingTitle Settings", "expect key PlayerMoney 0",
    "tap Button_DailyClose", "tap Toggle_Sound", "tap Button_Profile", "type InputField_SelfNameInputField Rider",
};
const std::vector<std::string> actions = {"wait", "frames", "tilt", "key", "tap", "type", "show", "expect", "clock",
                                          "expect scene", "expect text", "expect key", "WAIT", "wait\t"};
const std::vector<std::string> numbers = {
    "0", "1", "0.5", "-0", "1e-9", "nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e9", "3e9", "1e400",
    "-1e400", "1e-400", "0x10", "0x1p3", "", "1e", "+1", "++1", "+-1", ".5", "5.", "1.5.2", "3600",
    "3600.0000001", "216000", "216001", "2147483648", "9223372036854775808", "1 2", "\t1", "1,5", "\xD9\xA3",
};

std::string randomBytes(std::mt19937& random, std::size_t most) {
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, most)(random), '\0');
    for (char& b : bytes) {
        b = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        if (b == '\n') b = ' ';
    }
    return bytes;
}

template <class T>
const T& pick(std::mt19937& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

std::string randomLine(std::mt19937& random) {
    auto upTo = [&](std::size_t most) { return std::uniform_int_distribution<std::size_t>(0, most)(random); };
    // Mostly sound lines, so a script gets some way before a bad one ends it.
    switch (std::uniform_int_distribution<int>(0, 79)(random)) {
        case 0:
        case 1: return pick(random, actions) + " " + pick(random, numbers);
        case 2: return pick(random, actions) + " " + pick(random, numbers) + " " + pick(random, numbers);
        case 3: return randomBytes(random, 120);
        case 4: {  // a sound line with a byte added, dropped or changed
            std::string line = pick(random, soundLines);
            const std::size_t at = upTo(line.size());
            char byte = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
            if (byte == '\n') byte = ' ';
            if (at == line.size() || upTo(2) == 0)
                line.insert(at, 1, byte);
            else if (upTo(1) == 0)
                line.erase(at, 1);
            else
                line[at] = byte;
            return line;
        }
        case 5: return pick(random, actions) + std::string(upTo(3), ' ') + pick(random, soundLines) + "\r";
        case 6: return "\xEF\xBB\xBF" + pick(random, soundLines);
        case 7: return "expect " + randomBytes(random, 40) + " " + randomBytes(random, 40);
        case 8: return std::string(100 + upTo(3000), 'w');
        case 9:  // now and then a line too long to be a script's
            return upTo(9) == 0 ? std::string(60000 + upTo(10000), 'x') : pick(random, soundLines);
        case 10:
        case 11: return pick(random, checks);
        default: return pick(random, soundLines);
    }
}

std::string randomScript(std::mt19937& random) {
    std::string script = std::uniform_int_distribution<int>(0, 1)(random) ? "wait 6\n" : "";
    const int count = std::uniform_int_distribution<int>(1, 40)(random);
    for (int i = 0; i < count; ++i) script += randomLine(random) + "\n";
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) script += randomBytes(random, 60);  // no end of line
    return script;
}

// Control bytes shown as escapes, so a failing script can be read in the test's output.
std::string printable(const std::string& text) {
    std::string shown;
    for (const unsigned char c : text.substr(0, 600)) {
        if (c == '\n') shown += "\\n";
        else if (c < 0x20 || c >= 0x7F) shown += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
        else shown += static_cast<char>(c);
    }
    return shown;
}

TEST_F(ScriptFuzz, EveryScriptEndsCleanly) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int scripts = 1200;
    constexpr int together = 12;  // runners at a time, each on its own data folder
    // Under the sanitizers a runner boots several times slower and the whole set can outlast the
    // test's time limit; past a minute no new batch starts (BIKEGAME_SCRIPT_FUZZ_SECONDS changes it).
    const char* limit = std::getenv("BIKEGAME_SCRIPT_FUZZ_SECONDS");
    const double seconds = limit ? std::atof(limit) : 60.0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);

    for (int batch = 0; batch < scripts / together && !HasFailure() &&
                        (batch == 0 || std::chrono::steady_clock::now() < deadline);
         ++batch) {
        std::vector<std::string> texts;
        std::vector<std::unique_ptr<sim::ChildProcess>> runners;
        for (int slot = 0; slot < together; ++slot) {
            texts.push_back(randomScript(random));
            const fs::path input = writeFile("fuzz" + std::to_string(slot) + ".txt", texts.back());
            runners.push_back(
                std::make_unique<sim::ChildProcess>(launch(root_ / ("data" + std::to_string(slot)), {"play", "-"}, input)));
        }
        for (int slot = 0; slot < together; ++slot) {
            const sim::ProcessResult r = runners[slot]->wait();
            SCOPED_TRACE("script: " + printable(texts[slot]));
            EXPECT_EQ(r.signal, 0);
            EXPECT_TRUE(r.code == 0 || r.code == 1 || r.code == 2) << r.code;
            EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << printable(r.err);
            EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << printable(r.err);
            if (r.code == 0) {
                EXPECT_EQ(r.err, "");
            } else {
                EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << printable(r.err);
                EXPECT_LT(r.err.size(), 600u) << printable(r.err);
            }
        }
    }
    for (int slot = 0; slot < together; ++slot) {
        const fs::path save = root_ / ("data" + std::to_string(slot)) / "prefs.sqlite";
        EXPECT_NO_THROW(engine::KeyValueStore::openFile(save)) << save;
    }
}

}  // namespace
