/*
 * Turns a file descriptor into script lines by reading blocks into pending_ and handing out one
 * line at a time from start_. open checks the source, then next is called until it returns End or
 * Error. A failure empties the buffer and marks the end, so later calls return End.
 */
#include "app/ScriptReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace app {
namespace {
std::string systemError(int error) { return std::generic_category().message(error); }
}  // namespace

ScriptReader ScriptReader::open(const std::string& path) {
    const bool stdinScript = path == "-";
    const std::string name = stdinScript ? "stdin" : path;
    const int fd = stdinScript ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read script " + name + ": " + systemError(errno));
    // The reader takes the descriptor before the checks below, so a throw from them still closes
    // an opened file. Standard input is not owned and stays open.
    ScriptReader reader(fd, !stdinScript, name);
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw std::runtime_error("cannot read script " + name + ": " + systemError(errno));
    if (S_ISDIR(info.st_mode)) throw std::runtime_error("cannot read script " + name + ": it is a folder");
    return reader;
}

ScriptReader::ScriptReader(int fd, bool owned, std::string name) : fd_(fd), owned_(owned), name_(std::move(name)) {}

ScriptReader::ScriptReader(ScriptReader&& other) noexcept
    : fd_(other.fd_),
      owned_(std::exchange(other.owned_, false)),
      name_(std::move(other.name_)),
      pending_(std::move(other.pending_)),
      start_(other.start_),
      atEnd_(other.atEnd_),
      firstLine_(other.firstLine_),
      error_(std::move(other.error_)) {}

ScriptReader::~ScriptReader() {
    if (owned_) ::close(fd_);
}

ScriptReader::Result ScriptReader::fail(std::string why) {
    error_ = std::move(why);
    atEnd_ = true;
    pending_.clear();
    start_ = 0;
    return Result::Error;
}

ScriptReader::Result ScriptReader::next(std::string& line) {
    if (atEnd_ && start_ >= pending_.size()) return Result::End;
    for (;;) {
        const std::size_t newline = pending_.find('\n', start_);
        const std::size_t length = (newline == std::string::npos ? pending_.size() : newline) - start_;
        // Checked before reading more, so a stream without newlines costs a line's worth of memory.
        if (length > maxLineBytes)
            return fail(startOf(pending_.substr(start_, 200)) + ": the line is longer than " +
                        std::to_string(maxLineBytes) + " bytes");
        // A last line without a newline still counts, but an empty remainder does not: "a\nb" and
        // "a\nb\n" both give two lines.
        if (newline != std::string::npos || (atEnd_ && length > 0)) {
            line.assign(pending_, start_, length);
            start_ += length + (newline != std::string::npos ? 1 : 0);
            if (firstLine_ && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
            firstLine_ = false;
            return Result::Line;
        }
        if (atEnd_) return Result::End;

        // Consumed bytes are dropped only when more input is needed, not after each line, which
        // saves moving the rest of the buffer every time.
        if (start_ > 0) {
            pending_.erase(0, start_);
            start_ = 0;
        }
        char buffer[16 * 1024];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail("cannot read the script: " + systemError(errno));
        }
        if (got == 0)
            atEnd_ = true;
        else
            pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string startOf(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    // text[cut] is the first byte left out; while it continues a character, cut moves back. A
    // two-byte character at bytes 79 and 80 moves cut from 80 to 79.
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

}  // namespace app
