#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain text log lines. The recent lines are kept (tests read them); each is passed to the sink if one is set.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    static void setSink(Sink sink);
    // Switched off, lines are dropped: neither kept nor passed on. A fresh App switches it on.
    static void setEnabled(bool enabled);
    static bool enabled();
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view fragment);
    static void clear();
};

const char* toString(LogLevel level);

}  // namespace engine
