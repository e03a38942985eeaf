/*
 * Keeps recent log lines and passes them on to an optional sink. The level functions all go
 * through write(), which drops the text when logging is off. The state is one static shared by the
 * whole process, so the sink outlives an App.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/core/Statics.h"

namespace engine {
namespace {
constexpr std::size_t kKeptLines = 20000;
struct LogState {
    std::vector<std::string> lines;
    Log::Sink sink;
    bool enabled = true;
};
// Built on first use, so static initialisers in other files can log whatever order they run in.
LogState& state() {
    static LogState s;
    return s;
}
// Resets the switch alone; the lines and the sink are left as they are.
const StaticReset resetEnabled{[] { state().enabled = true; }};
}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

// At 20000 lines the oldest 10000 go in one step, so the cost of shifting the rest is not paid on
// every write. The level reaches the sink but is not kept with the line.
void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (!s.enabled) return;
    // A long run keeps its most recent lines only.
    if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.emplace_back(text);
    if (s.sink) s.sink(level, s.lines.back());
}

void Log::setSink(Sink sink) { state().sink = std::move(sink); }
void Log::setEnabled(bool enabled) { state().enabled = enabled; }
bool Log::enabled() { return state().enabled; }
const std::vector<std::string>& Log::lines() { return state().lines; }
bool Log::contains(std::string_view fragment) {
    for (const auto& line : state().lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::clear() { state().lines.clear(); }

}  // namespace engine
