#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using sqlite::columnText;
using sqlite::Connection;
using sqlite::fail;
using sqlite::failSql;
using sqlite::prepare;
using sqlite::run;
using sqlite::Statement;

constexpr const char* createTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)";

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

std::string systemError(int error) { return std::generic_category().message(error); }

// Whether there is a file at `path`. Anything there but a regular file (a folder, a pipe, a device) is
// refused: opening one could hang, or read something that was never a save.
bool existsAsRegularFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) fail(path, "is not a regular file");
        return true;
    }
    if (errno == ENOENT) return false;
    fail(path, "cannot be opened (" + systemError(errno) + ")");
}

// SQLite's name for the file. A relative name could read as a "file:" URI, an absolute one cannot.
std::string sqliteName(const fs::path& path) { return fs::absolute(path).lexically_normal().string(); }

// A "file:" URI for `path` with the given query.
std::string fileUri(const fs::path& path, const char* query) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : sqliteName(path)) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

bool sameWord(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    return text;
}

// A damaged page can sit where the reads below never look (an index) and only fail the next save.
void checkIntegrity(sqlite3* db, const fs::path& path) {
    Statement check = prepare(db, path, "PRAGMA quick_check(1)", "cannot be read");
    if (sqlite3_step(check.get()) != SQLITE_ROW) failSql(path, db, "cannot be read");
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") fail(path, "is damaged (" + oneLine(verdict) + ")");
}

// The prefs table must look exactly as the game makes it, or values could change kind on the way
// through column affinity.
void checkSchema(sqlite3* db, const fs::path& path) {
    Statement table =
        prepare(db, path, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", "cannot be read");
    sqlite3_bind_text(table.get(), 1, "prefs", -1, SQLITE_STATIC);
    const int rc = sqlite3_step(table.get());
    if (rc == SQLITE_DONE) fail(path, "has no prefs table");
    if (rc != SQLITE_ROW) failSql(path, db, "cannot be read");
    if (columnText(table.get(), 0) != "table") fail(path, "prefs is not a table");

    struct Column {
        const char* name;
        const char* type;
        bool mustBeNotNull;
        int primaryKey;
    };
    static constexpr Column expected[] = {
        {"key", "TEXT", false, 1},
        {"kind", "TEXT", true, 0},
        {"value", "", false, 0},
    };
    Statement columns = prepare(db, path, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1) ORDER BY cid",
                                "cannot be read");
    sqlite3_bind_text(columns.get(), 1, "prefs", -1, SQLITE_STATIC);
    std::size_t count = 0;
    int step;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (count >= std::size(expected)) fail(path, "prefs table has unexpected columns");
        const Column& want = expected[count++];
        const std::string name = columnText(columns.get(), 0);
        const std::string type = columnText(columns.get(), 1);
        const bool typeOk = sameWord(type, want.type) || (*want.type == '\0' && sameWord(type, "BLOB"));
        if (name != want.name || !typeOk || (want.mustBeNotNull && sqlite3_column_int(columns.get(), 2) == 0) ||
            sqlite3_column_int(columns.get(), 3) != want.primaryKey)
            fail(path, "prefs table has an unexpected column '" + oneLine(name) + "'");
    }
    if (step != SQLITE_DONE) failSql(path, db, "cannot be read");
    if (count != std::size(expected)) fail(path, "prefs table has unexpected columns");
}

std::map<std::string, StoreValue> readValues(sqlite3* db, const fs::path& path) {
    std::map<std::string, StoreValue> values;
    Statement rows = prepare(db, path, "SELECT key, kind, value FROM prefs", "cannot be read");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) fail(path, "has a key that is not text");
        std::string key = columnText(rows.get(), 0);
        const std::string kind = columnText(rows.get(), 1);
        const int type = sqlite3_column_type(rows.get(), 2);
        auto bad = [&] {
            fail(path, "key '" + oneLine(key) + "' has a value that does not match its kind '" + oneLine(kind) + "'");
        };
        if (kind == "int") {
            if (type != SQLITE_INTEGER) bad();
            const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) bad();
            values.emplace(std::move(key), static_cast<int>(v));
        } else if (kind == "float") {
            if (type != SQLITE_FLOAT) bad();
            const double v = sqlite3_column_double(rows.get(), 2);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) bad();
            values.emplace(std::move(key), static_cast<float>(v));
        } else if (kind == "string") {
            if (type != SQLITE_TEXT) bad();
            values.emplace(std::move(key), columnText(rows.get(), 2));
        } else {
            fail(path, "key '" + oneLine(key) + "' has an unknown kind '" + oneLine(kind) + "'");
        }
    }
    if (rc != SQLITE_DONE) failSql(path, db, "cannot be read");
    return values;
}

// Whether the file holds nothing at all, main file and WAL, as SQLite sees it inside the transaction.
bool isEmpty(sqlite3* db, const fs::path& path) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 bytes = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xFileSize(file, &bytes) != SQLITE_OK)
        fail(path, "cannot be read (its size is unknown)");
    if (bytes > 0) return false;
    std::error_code ec;
    const auto walBytes = fs::file_size(withSuffix(path, "-wal"), ec);
    return ec || walBytes == 0;
}

// Checks and reads the store in one transaction. Taking its first lock is what lets SQLite roll back a
// journal a crash left behind, and nothing is written before the file is known to be a sound store
// (an empty file is one: the table is made in it).
std::map<std::string, StoreValue> validateAndLoad(sqlite3* db, const fs::path& path, bool writable) {
    run(db, path, writable ? "BEGIN IMMEDIATE" : "BEGIN", "cannot be read");
    try {
        std::map<std::string, StoreValue> values;
        if (isEmpty(db, path)) {
            if (writable) run(db, path, createTableSql, "cannot be created");
        } else {
            checkIntegrity(db, path);
            checkSchema(db, path);
            values = readValues(db, path);
        }
        run(db, path, "COMMIT", "cannot be read");
        return values;
    } catch (...) {
        sqlite::rollback(db);
        throw;
    }
}

// An empty file under a name no other process is using: the process id keeps live runners apart, and
// the exclusive create steps over whatever a dead one left.
fs::path claimScratchName(const fs::path& path) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path scratch = withSuffix(path, ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return scratch;
        }
        if (errno != EEXIST) fail(path, "cannot be created (" + systemError(errno) + ")");
    }
    fail(path, "cannot be created (no free scratch name beside it)");
}

// Scratch files (and their journals) left by processes killed while making a store: the process id in
// the name is gone.
void removeAbandonedScratch(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".new-";
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::size_t digits = name.find_first_not_of("0123456789", prefix.size());
        if (digits == prefix.size() || digits == std::string::npos || name[digits] != '-') continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        std::error_code removeError;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove(it->path(), removeError);
    }
}

// Gives `from` the name `to` unless something has that name already; false then.
bool placeWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) fail(to, "cannot be created (" + systemError(errno) + ")");
    // A filesystem without that kind of rename: a hard link refuses a taken name the same way.
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    fail(to, "cannot be created (" + systemError(errno) + ")");
}

// Builds a new store under a scratch name and only then gives it its name, so a crash part way leaves
// no half-made store. When runners start together on a fresh folder the first store placed wins and
// the others open that one.
void createStore(const fs::path& path) {
    const fs::path scratch = claimScratchName(path);
    auto removeScratch = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ec;
            fs::remove(withSuffix(scratch, suffix), ec);
        }
    };
    try {
        {
            Connection db = sqlite::open(sqliteName(scratch), path, SQLITE_OPEN_READWRITE, "cannot be created");
            run(db.get(), path, createTableSql, "cannot be created");
            run(db.get(), path, "PRAGMA journal_mode=WAL", "cannot be created");
        }
        placeWithoutReplacing(scratch, path);
    } catch (...) {
        removeScratch();
        throw;
    }
    removeScratch();
}

}  // namespace

OpenedStore openStoreFile(const fs::path& path) {
    removeAbandonedScratch(path);
    if (!existsAsRegularFile(path)) createStore(path);
    OpenedStore store;
    store.connection = sqlite::open(sqliteName(path), path, SQLITE_OPEN_READWRITE, "cannot be opened");
    sqlite3* db = store.connection.get();
    // Refused before the first read, which is what makes the WAL's side files: made now, they would
    // keep the file's read-only mode and stop every later save.
    if (sqlite3_db_readonly(db, "main") == 1) fail(path, "is read-only");
    store.values = validateAndLoad(db, path, true);
    Statement mode = prepare(db, path, "PRAGMA journal_mode=WAL", "cannot be opened for writing");
    if (sqlite3_step(mode.get()) != SQLITE_ROW || columnText(mode.get(), 0) != "wal")
        failSql(path, db, "cannot switch to WAL journal mode");
    return store;
}

std::map<std::string, StoreValue> readStoreFile(const fs::path& path) {
    if (!existsAsRegularFile(path)) fail(path, "does not exist");
    // A read-only open needs the WAL's side files, which a read-only folder cannot hold. Without a WAL or
    // a journal beside it the main file holds everything, and reading it as immutable makes none.
    std::error_code ec;
    const bool sideFiles = fs::exists(withSuffix(path, "-wal"), ec) || fs::exists(withSuffix(path, "-journal"), ec);
    Connection db = sqlite::open(fileUri(path, sideFiles ? "mode=ro" : "immutable=1"), path,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "cannot be opened");
    return validateAndLoad(db.get(), path, false);
}

}  // namespace engine
