#pragma once
// SQLite handles and statement helpers for the store; every failure is a StoreError naming the store.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// `store` is the file the caller asked for, which is what errors name even while `file` is a scratch
// file beside it.
[[noreturn]] void fail(const std::filesystem::path& store, const std::string& what);
[[noreturn]] void failSql(const std::filesystem::path& store, sqlite3* db, const std::string& what);

// `file` may be a "file:" URI when `flags` allow one.
Connection open(const std::string& file, const std::filesystem::path& store, int flags, const std::string& what);
Statement prepare(sqlite3* db, const std::filesystem::path& store, const char* sql, const std::string& what);
// Runs a statement whose rows, if any, do not matter.
void run(sqlite3* db, const std::filesystem::path& store, const char* sql, const std::string& what);
void rollback(sqlite3* db) noexcept;
std::string columnText(sqlite3_stmt* stmt, int column);

}  // namespace engine::sqlite
