// bikegame: the game, headless. Boots the first scene and drives it as a player would.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "app/Numbers.h"
#include "app/RideCommand.h"
#include "app/Runner.h"
#include "app/ScriptReader.h"

namespace {

// Every bad input ends the same way: one line on standard error and exit status 2.
int refuse(std::string message) {
    // Messages from the parser or from exceptions may span several lines; turning the breaks into
    // spaces keeps the promise of one line.
    for (char& c : message)
        if (c == '\n' || c == '\r') c = ' ';
    std::cerr << "bikegame: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"bikegame: the motorbike racing game, run headless at many times real time.\n"
                 "Without a command it boots the game, runs it for --seconds and prints what the screen shows."};
    cli.set_help_flag("-h,--help", "Show this help and exit");
    std::string data = app::defaultDataFolder().string();
    // The numeric options are taken as text and parsed after cli.parse, so a bad number is refused
    // with this program's own wording and range.
    std::string seedText = "1";
    std::string language;
    std::string secondsText = "8";
    bool verbose = false;
    cli.add_option("--data", data, "Data folder holding the save file prefs.sqlite (default $XDG_DATA_HOME/bikegame)");
    cli.add_option("--seed", seedText, "Seed of the game's random numbers, a decimal whole number; the same seed replays a run exactly");
    cli.add_option("--language", language, "The device's system language by name (English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Portuguese ...; default English)");
    cli.add_option("--seconds", secondsText, "Real seconds to run before showing the screen, 0 to 3600 (no command only)");
    cli.add_flag("-v,--verbose", verbose, "Print every log line to standard error (errors are always printed)");

    auto* play = cli.add_subcommand("play", "Run a script, one action a line: wait SECONDS, frames N, tap NAME, "
                                            "tap X Y, type NAME TEXT, tilt X, key back, video ready|none, expect scene NAME, expect text NAME TEXT, "
                                            "expect key KEY VALUE, show. Exit 1 on a failed expectation, 2 on a bad line.");
    std::string script;
    play->add_option("SCRIPT", script, "The script file, or - for standard input")->required();
    auto* store = cli.add_subcommand("store", "Print the save file's keys, kinds and values");
    auto* ride = cli.add_subcommand("ride", "Ride a level to its end by the autopilot (it only tilts and taps) and print "
                                            "cleared|over level G real R distance D m coins C knockouts K time T s frames F shots S hits H jeep J cars N gangsters X; "
                                            "exit 1 when still riding after --max-seconds");
    std::string levelText, trackText = "beach", maxSecondsText = "600";
    ride->add_option("--level", levelText, "The level within its track, 1 to 16")->required();
    ride->add_option("--track", trackText, "The track: beach, city, desert, town, port or canyon (default beach)");
    ride->add_option("--max-seconds", maxSecondsText, "Game seconds of riding before the ride counts as stuck (default 600, at most 3600)");
    std::string gunText;
    ride->add_option("--gun", gunText, "Equip gun N (0 to 8) and fire it at a target in reach; close any bundle panel that opens");
    bool combat = false, revive = false;
    ride->add_flag("--combat", combat, "Fight the rivals: swing at one within 1.5 m along the road, punch or kick between swings");
    ride->add_flag("--revive", revive, "Take a revive offer: tap Button_Revive, and Button_BundleClose when the bundle panel opens");
    // At most one command may be given. With none, the run falls through to runAndShow at the end.
    cli.require_subcommand(0, 1);
    // The main options may also follow the command.
    play->fallthrough();
    store->fallthrough();
    ride->fallthrough();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a ParseError, but with exit code 0, so it is left to the
        // library to print instead of being refused.
        if (e.get_exit_code() == 0) return cli.exit(e);  // --help
        return refuse(e.what());
    }

    std::uint64_t seed = 0;
    // The limit is the largest 32-bit value, so the later cast to std::uint32_t loses nothing;
    // 4294967296 is refused rather than wrapped to 0.
    if (!app::parseWhole(seedText, 0xFFFFFFFFu, seed))
        return refuse("--seed: expected a decimal whole number from 0 to 4294967295");
    double seconds = 0;
    // Checked even when a command is given and the value goes unused, so a bad --seconds is
    // refused there too.
    if (!app::parseNumber(secondsText, seconds) || seconds < 0 || seconds > app::mostSeconds)
        return refuse("--seconds: expected a number of seconds from 0 to 3600");
    app::RideOptions rideOptions;
    // The level, track and time limit are read only for the ride command. Without it levelText is
    // empty, since --level is required only there.
    if (*ride)
        if (auto wrong = app::readRideOptions(levelText, trackText, maxSecondsText, rideOptions)) return refuse(*wrong);
    // Without --gun the options keep gun at -1, which leaves the equipped gun alone; an explicit
    // --gun goes through the range check.
    if (*ride && !gunText.empty())
        if (auto wrong = app::readGun(gunText, rideOptions)) return refuse(*wrong);
    // The two flags are plain booleans with nothing to check, so they are copied straight in; the
    // other commands do not use rideOptions.
    rideOptions.combat = combat;
    rideOptions.revive = revive;

    try {
        // The store command returns before a Runner exists, so printing a save neither boots the
        // game nor creates the data folder.
        if (*store) {
            app::printStore(data, std::cout);
            return 0;
        }
        // Opened before the runner touches the save, so a script that cannot be read changes nothing.
        std::optional<app::ScriptReader> reader;
        // The reader stays empty for the other commands, and its presence is what selects play
        // further down.
        if (*play) reader.emplace(app::ScriptReader::open(script));
        app::RunnerOptions options;
        options.dataFolder = data;
        options.seed = static_cast<std::uint32_t>(seed);
        options.language = language;
        options.verbose = verbose;
        // The constructor throws when the folder or save is unusable, which the handler below
        // turns into exit status 2. The runner is declared after reader, so it is destroyed first.
        app::Runner runner(options, std::cout, std::cerr);
        // All three ways of running start from the first scene, so it is loaded once here, before
        // the choice between them.
        runner.boot();
        if (reader) return runner.play(*reader);
        if (*ride) return app::runRide(runner, rideOptions, std::cout);
        return runner.runAndShow(static_cast<float>(seconds));
    } catch (const std::exception& e) {
        // Failures thrown while opening the script, setting up the runner or running end here, so
        // they leave as one line and status 2, like a bad option.
        return refuse(e.what());
    }
}
