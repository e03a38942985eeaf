#pragma once
// The store's file on disk: making it, checking it is a sound store, and reading its values.
#include <filesystem>
#include <map>
#include <string>

#include "engine/store/Sqlite.h"
#include "engine/store/StoreValue.h"

namespace engine {

struct OpenedStore {
    sqlite::Connection connection;  // read-write, in WAL mode
    std::map<std::string, StoreValue> values;
};

// Opens the store at `path` to read and write, making it when there is none. Throws StoreError,
// naming the file, when it is not a sound store or cannot be written; such a file is left as it was.
OpenedStore openStoreFile(const std::filesystem::path& path);

// The values in the store at `path`, read without write access to the file or its folder.
std::map<std::string, StoreValue> readStoreFile(const std::filesystem::path& path);

}  // namespace engine
