#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/store/StoreError.h"
#include "engine/store/StoreValue.h"

namespace engine {

struct StoreEntry {
    std::string key;
    ValueKind kind;
    StoreValue value;
};

// The key-value settings store. Writes stay in memory until save(), which writes them all in one
// transaction; a key holds one kind, and reading it as another kind gives the default.
class KeyValueStore {
public:
    // In memory only: save() keeps nothing beyond the object's life.
    static std::unique_ptr<KeyValueStore> inMemory();
    // The SQLite file at `path` (created if missing). Throws StoreError naming the file when it
    // is not a sound store (then left byte for byte as it was) or cannot be written.
    static std::unique_ptr<KeyValueStore> openFile(const std::filesystem::path& path);
    // What the SQLite file at `path` holds, read without writing to it or its folder.
    static std::vector<StoreEntry> readFile(const std::filesystem::path& path);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes every change since the last save in one transaction. Throws StoreError on failure and
    // keeps the changes for another try.
    void save();
    bool hasUnsavedChanges() const { return !dirty_.empty() || clearAll_; }

    // Every key in key order, as it is now in memory.
    std::vector<StoreEntry> entries() const;
    const std::filesystem::path& path() const { return path_; }

private:
    KeyValueStore();
    struct Db;
    std::unique_ptr<Db> db_;
    std::filesystem::path path_;
    std::map<std::string, StoreValue> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

const char* toString(ValueKind kind);
ValueKind kindOf(const StoreValue& value);
// The value as `bikegame store` and `expect key` show it.
std::string formatValue(const StoreValue& value);

}  // namespace engine
