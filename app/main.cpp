// bikegame: the game, headless. Boots the first scene and drives it as a player would.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Runner.h"

int main(int argc, char** argv) {
    CLI::App cli{"bikegame: the motorbike racing game, run headless at many times real time.\n"
                 "Without a command it boots the game, runs it for --seconds and prints what the screen shows."};
    cli.set_help_flag("-h,--help", "Show this help and exit");
    std::string data = app::defaultDataFolder().string();
    std::uint32_t seed = 1;
    std::string language;
    float seconds = 8.f;
    bool verbose = false;
    cli.add_option("--data", data, "Data folder holding the save file prefs.sqlite (default $XDG_DATA_HOME/bikegame)");
    cli.add_option("--seed", seed, "Seed of the game's random numbers; the same seed replays a run exactly");
    cli.add_option("--language", language, "The device's system language by name (English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Portuguese ...; default English)");
    cli.add_option("--seconds", seconds, "Real seconds to run before showing the screen (no command only)")
        ->check(CLI::Range(0.f, 3600.f));
    cli.add_flag("-v,--verbose", verbose, "Print every log line to standard error (errors are always printed)");

    auto* play = cli.add_subcommand("play", "Run a script, one action a line: wait SECONDS, frames N, tap NAME, "
                                            "tap X Y, tilt X, key back, video ready|none, expect scene NAME, expect text NAME TEXT, "
                                            "expect key KEY VALUE, show. Exit 1 on a failed expectation, 2 on a bad line.");
    std::string script;
    play->add_option("SCRIPT", script, "The script file, or - for standard input")->required();
    auto* store = cli.add_subcommand("store", "Print the save file's keys, kinds and values");
    cli.require_subcommand(0, 1);
    // The main options may also follow the command.
    play->fallthrough();
    store->fallthrough();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }

    try {
        if (*store) {
            app::printStore(data, std::cout);
            return 0;
        }
        std::ifstream file;
        std::istream* in = &std::cin;
        if (*play && script != "-") {
            file.open(script);
            if (!file) {
                std::cerr << "bikegame: cannot read script " << script << "\n";
                return 2;
            }
            in = &file;
        }
        app::RunnerOptions options;
        options.dataFolder = data;
        options.seed = seed;
        options.language = language;
        options.verbose = verbose;
        app::Runner runner(options, std::cout, std::cerr);
        runner.boot();
        if (*play) return runner.play(*in, script == "-" ? "stdin" : script);
        return runner.runAndShow(seconds);
    } catch (const std::exception& e) {
        std::cerr << "bikegame: " << e.what() << "\n";
        return 2;
    }
}
