/*
 * Keeps all settings in a map in memory and brings a SQLite table up to date when save() is
 * called. Reads and writes touch just the map; each change also notes its key in dirty_, and
 * deleteAll() sets clearAll_. save() replays those notes in one transaction: a noted key that is
 * still in the map is written, one that is missing is deleted. A store without a database works
 * the same way, but its save() merely forgets the notes.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>

#include "engine/store/Sqlite.h"
#include "engine/store/StoreFile.h"

namespace engine {

namespace {

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // The length is passed explicitly, so text with zero bytes inside is bound whole.
    // SQLITE_STATIC means SQLite does not copy it: the string must stay unchanged until the
    // statement has run.
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::vector<StoreEntry> toEntries(const std::map<std::string, StoreValue>& values) {
    std::vector<StoreEntry> result;
    result.reserve(values.size());
    // The map is sorted, which gives the entries their key order.
    for (const auto& [key, value] : values) result.push_back({key, kindOf(value), value});
    return result;
}

}  // namespace

// Defined here so that the header needs no SQLite types.
struct KeyValueStore::Db {
    sqlite::Connection connection;
};

KeyValueStore::KeyValueStore() = default;
// Must stand after the definition of Db, because destroying the unique_ptr needs the complete
// type.
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::openFile(const std::filesystem::path& path) {
    // Runs before the store is built, so if it throws there is no half-open store to undo.
    OpenedStore opened = openStoreFile(path);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->path_ = path;
    store->values_ = std::move(opened.values);
    store->db_ = std::make_unique<Db>();
    store->db_->connection = std::move(opened.connection);
    return store;
}

std::vector<StoreEntry> KeyValueStore::readFile(const std::filesystem::path& path) {
    return toEntries(readStoreFile(path));
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between kinds: a key holding the float 3 gives the fallback here, not 3.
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
    // Replaces a value of another kind as well. The key is noted even when the value is the same,
    // so save() writes it again.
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
    // Deleting an unknown key leaves nothing to save. For a known one, the key noted in dirty_ but
    // absent from values_ is what tells save() to delete the row.
    if (values_.erase(key) > 0) dirty_.insert(key);
}

void KeyValueStore::deleteAll() {
    values_.clear();
    // Earlier notes are not needed, since save() empties the whole table first. Keys set after
    // this are noted afresh and written after that step: deleteAll() then setInt("a", 1) leaves
    // just "a".
    dirty_.clear();
    clearAll_ = true;
}

void KeyValueStore::save() {
    if (!db_) {
        // Forgetting the notes makes hasUnsavedChanges() false after a save here too.
        dirty_.clear();
        clearAll_ = false;
        return;
    }
    if (dirty_.empty() && !clearAll_) return;

    sqlite3* db = db_->connection.get();
    // IMMEDIATE takes the write lock at once rather than at the first change. It stands outside
    // the try because when it fails there is no transaction to roll back.
    sqlite::run(db, path_, "BEGIN IMMEDIATE", "cannot be saved");
    try {
        // Must come before the loop, or it would delete the rows just written.
        if (clearAll_) sqlite::run(db, path_, "DELETE FROM prefs", "cannot be saved");
        sqlite::Statement upsert = sqlite::prepare(db, path_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)",
                                   "cannot be saved");
        sqlite::Statement erase = sqlite::prepare(db, path_, "DELETE FROM prefs WHERE key = ?1", "cannot be saved");
        for (const auto& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* stmt = it == values_.end() ? erase.get() : upsert.get();
            // The statements are reused for every key. SQLite refuses new bindings on a statement
            // that has run until it is reset, and clearing drops the pointers to the last key's
            // text.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            bindText(stmt, 1, key);
            if (it != values_.end()) {
                const StoreValue& value = it->second;
                // The length -1 lets SQLite measure the text itself; toString() returns literals,
                // so the pointer stays valid.
                sqlite3_bind_text(stmt, 2, toString(kindOf(value)), -1, SQLITE_STATIC);
                if (const int* i = std::get_if<int>(&value))
                    sqlite3_bind_int(stmt, 3, *i);
                else if (const float* f = std::get_if<float>(&value))
                    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
                else
                    bindText(stmt, 3, std::get<std::string>(value));
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) sqlite::failSql(path_, db, "cannot be saved");
        }
        sqlite::run(db, path_, "COMMIT", "cannot be saved");
    } catch (...) {
        sqlite::rollback(db);
        throw;
    }
    // Reached after a successful COMMIT. On a failure the notes are still in place, so another
    // save() tries the same changes again.
    dirty_.clear();
    clearAll_ = false;
}

std::vector<StoreEntry> KeyValueStore::entries() const { return toEntries(values_); }

// save() stores these words in the kind column, so changing one affects the files as well as what
// is shown.
const char* toString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
    }
    return "int";
}

ValueKind kindOf(const StoreValue& value) {
    // Depends on the order of the alternatives in StoreValue: int first, float second. Reordering
    // them there means changing this too.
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
        // to_chars writes no terminating zero, so the end comes from result.ptr. For 0.1f the text
        // is "0.1".
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

}  // namespace engine
