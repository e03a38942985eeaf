#pragma once
#include <cstddef>
#include <string>

namespace app {

// Reads a script a line at a time from a file or standard input (a terminal, a pipe, /dev/null ...),
// telling a read error from the end of the script and refusing lines too long to be a script's.
class ScriptReader {
public:
    static constexpr std::size_t maxLineBytes = 64 * 1024;
    enum class Result { Line, End, Error };

    // The script at `path`, or standard input for "-". Throws std::runtime_error (one line) when it is a
    // folder or cannot be opened.
    static ScriptReader open(const std::string& path);
    ~ScriptReader();
    ScriptReader(ScriptReader&& other) noexcept;
    ScriptReader& operator=(ScriptReader&&) = delete;
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    // The next line without its end of line; a byte-order mark before the first is dropped. On Error,
    // error() says what went wrong.
    Result next(std::string& line);
    const std::string& error() const { return error_; }
    // How messages name the script: its path, or "stdin".
    const std::string& name() const { return name_; }

private:
    ScriptReader(int fd, bool owned, std::string name);
    Result fail(std::string why);

    int fd_;
    bool owned_;
    std::string name_;
    std::string pending_;  // bytes read but not yet handed out, from start_
    std::size_t start_ = 0;
    bool atEnd_ = false;
    bool firstLine_ = true;
    std::string error_;
};

// The start of `text`, for messages that echo what a script said: at most `most` bytes (not splitting a
// UTF-8 character), with "..." when cut.
std::string startOf(const std::string& text, std::size_t most = 80);

}  // namespace app
