#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A store file that cannot be used; the message names the file. The file is never touched.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ValueKind { Int, Float, String };
using StoreValue = std::variant<int, float, std::string>;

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
    // exists but is not a valid store; it is then left byte for byte as it was.
    static std::unique_ptr<KeyValueStore> openFile(const std::filesystem::path& path);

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
    // Writes every change since the last save in one transaction. Throws StoreError on failure.
    void save();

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
