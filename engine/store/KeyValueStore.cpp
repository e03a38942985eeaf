#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string describe(const std::filesystem::path& path) { return "settings store '" + path.string() + "'"; }

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& what) {
    throw StoreError(describe(path) + ": " + what);
}

[[noreturn]] void failSql(const std::filesystem::path& path, sqlite3* db, const std::string& what) {
    fail(path, what + " (" + (db ? sqlite3_errmsg(db) : "out of memory") + ")");
}

// `name` is the store the caller asked for, which is what errors mention even while `file` is a
// scratch file beside it.
Connection openConnection(const std::filesystem::path& file, const std::filesystem::path& name, int flags,
                          const std::string& what) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) failSql(name, db.get(), what);
    // Another program may hold the file briefly; wait a little instead of failing at once.
    sqlite3_busy_timeout(db.get(), 1000);
    return db;
}

Statement prepare(sqlite3* db, const std::filesystem::path& path, const char* sql, const std::string& what) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) failSql(path, db, what);
    return stmt;
}

// Runs a statement that returns no rows we care about.
void run(sqlite3* db, const std::filesystem::path& path, const char* sql, const std::string& what) {
    Statement stmt = prepare(db, path, sql, what);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) failSql(path, db, what);
}

void rollback(sqlite3* db) noexcept {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "ROLLBACK", -1, &raw, nullptr) == SQLITE_OK) sqlite3_step(raw);
    sqlite3_finalize(raw);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool sameWord(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The prefs table must look exactly as the game makes it, or values could change kind on the way
// through column affinity.
void checkSchema(sqlite3* db, const std::filesystem::path& path) {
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
            fail(path, "prefs table has an unexpected column '" + name + "'");
    }
    if (step != SQLITE_DONE) failSql(path, db, "cannot be read");
    if (count != std::size(expected)) fail(path, "prefs table has unexpected columns");
}

std::map<std::string, StoreValue> readValues(sqlite3* db, const std::filesystem::path& path) {
    std::map<std::string, StoreValue> values;
    Statement rows = prepare(db, path, "SELECT key, kind, value FROM prefs", "cannot be read");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) fail(path, "has a key that is not text");
        std::string key = columnText(rows.get(), 0);
        const std::string kind = columnText(rows.get(), 1);
        const int type = sqlite3_column_type(rows.get(), 2);
        auto bad = [&] { fail(path, "key '" + key + "' has a value that does not match its kind '" + kind + "'"); };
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
            fail(path, "key '" + key + "' has an unknown kind '" + kind + "'");
        }
    }
    if (rc != SQLITE_DONE) failSql(path, db, "cannot be read");
    return values;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// A read-only connection to a WAL database may still create -wal/-shm files; a refused file must
// be left as it was found, so remove whichever of them were not there before.
class SideFileGuard {
public:
    explicit SideFileGuard(const std::filesystem::path& path) {
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path side = withSuffix(path, suffix);
            std::error_code ec;
            if (!std::filesystem::exists(side, ec)) created_.push_back(std::move(side));
        }
    }
    ~SideFileGuard() {
        if (!armed_) return;
        for (const auto& side : created_) {
            std::error_code ec;
            std::filesystem::remove(side, ec);
        }
    }
    SideFileGuard(const SideFileGuard&) = delete;
    SideFileGuard& operator=(const SideFileGuard&) = delete;
    void release() { armed_ = false; }

private:
    std::vector<std::filesystem::path> created_;
    bool armed_ = true;
};

std::map<std::string, StoreValue> validateAndLoad(const std::filesystem::path& path) {
    SideFileGuard guard(path);
    std::map<std::string, StoreValue> values;
    {
        Connection db = openConnection(path, path, SQLITE_OPEN_READONLY, "cannot be opened");
        checkSchema(db.get(), path);
        values = readValues(db.get(), path);
    }
    guard.release();
    return values;
}

constexpr const char* createTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)";

// Builds the new store beside the target and renames it into place, so a crash part way never
// leaves a file that a later open would refuse.
void createStore(const std::filesystem::path& path) {
    const std::filesystem::path fresh = withSuffix(path, ".new");
    auto removeFresh = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ec;
            std::filesystem::remove(withSuffix(fresh, suffix), ec);
        }
    };
    removeFresh();
    try {
        {
            Connection db =
                openConnection(fresh, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "cannot be created");
            run(db.get(), path, createTableSql, "cannot be created");
            run(db.get(), path, "PRAGMA journal_mode=WAL", "cannot be created");
        }
        std::filesystem::rename(fresh, path);
    } catch (const std::filesystem::filesystem_error& e) {
        removeFresh();
        fail(path, std::string("cannot be created (") + e.code().message() + ")");
    } catch (...) {
        removeFresh();
        throw;
    }
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

struct KeyValueStore::Db {
    Connection connection;
};

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::filesystem::path& path) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->path_ = path;

    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool isNew = !std::filesystem::exists(status) ||
                       (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ec) == 0 && !ec);
    if (isNew)
        createStore(path);
    else
        store->values_ = validateAndLoad(path);

    auto db = std::make_unique<Db>();
    db->connection = openConnection(path, path, SQLITE_OPEN_READWRITE, "cannot be opened for writing");
    if (sqlite3_db_readonly(db->connection.get(), "main") == 1) fail(path, "is read-only");
    Statement mode = prepare(db->connection.get(), path, "PRAGMA journal_mode=WAL", "cannot be opened for writing");
    if (sqlite3_step(mode.get()) != SQLITE_ROW || columnText(mode.get(), 0) != "wal")
        failSql(path, db->connection.get(), "cannot switch to WAL journal mode");
    store->db_ = std::move(db);
    return store;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void KeyValueStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_.insert(key);
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    // SQLite stores NaN as NULL, which would make the file unreadable on the next open.
    if (std::isnan(value)) throw std::invalid_argument("cannot store NaN for key '" + key + "'");
    values_[key] = value;
    dirty_.insert(key);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_.insert(key);
}

bool KeyValueStore::hasKey(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_.insert(key);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void KeyValueStore::save() {
    if (!db_) {
        dirty_.clear();
        clearAll_ = false;
        return;
    }
    if (dirty_.empty() && !clearAll_) return;

    sqlite3* db = db_->connection.get();
    run(db, path_, "BEGIN IMMEDIATE", "cannot be saved");
    try {
        if (clearAll_) run(db, path_, "DELETE FROM prefs", "cannot be saved");
        Statement upsert = prepare(db, path_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)",
                                   "cannot be saved");
        Statement erase = prepare(db, path_, "DELETE FROM prefs WHERE key = ?1", "cannot be saved");
        for (const auto& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* stmt = it == values_.end() ? erase.get() : upsert.get();
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            bindText(stmt, 1, key);
            if (it != values_.end()) {
                const StoreValue& value = it->second;
                sqlite3_bind_text(stmt, 2, toString(kindOf(value)), -1, SQLITE_STATIC);
                if (const int* i = std::get_if<int>(&value))
                    sqlite3_bind_int(stmt, 3, *i);
                else if (const float* f = std::get_if<float>(&value))
                    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
                else
                    bindText(stmt, 3, std::get<std::string>(value));
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) failSql(path_, db, "cannot be saved");
        }
        run(db, path_, "COMMIT", "cannot be saved");
    } catch (...) {
        rollback(db);
        throw;
    }
    dirty_.clear();
    clearAll_ = false;
}

std::vector<StoreEntry> KeyValueStore::entries() const {
    std::vector<StoreEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, kindOf(value), value});
    return result;
}

const char* toString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
    }
    return "int";
}

ValueKind kindOf(const StoreValue& value) {
    switch (value.index()) {
        case 0: return ValueKind::Int;
        case 1: return ValueKind::Float;
        default: return ValueKind::String;
    }
}

std::string formatValue(const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        // Without a format, to_chars gives the shortest text that reads back to the same float.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

}  // namespace engine
