/*
 * Keeps raw SQLite handles in owning pointers and turns error codes into StoreError exceptions.
 * Callers open a connection, then prepare or run statements on it, passing the store path along so
 * that errors can name it. rollback reports no failure, so it can run while another error is in
 * flight.
 */
#include "engine/store/Sqlite.h"

#include <sqlite3.h>

#include "engine/store/StoreError.h"

namespace engine::sqlite {

void ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

void fail(const std::filesystem::path& store, const std::string& what) {
    throw StoreError("settings store '" + store.string() + "': " + what);
}

void failSql(const std::filesystem::path& store, sqlite3* db, const std::string& what) {
    fail(store, what + " (" + (db ? sqlite3_errmsg(db) : "out of memory") + ")");
}

Connection open(const std::string& file, const std::filesystem::path& store, int flags, const std::string& what) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite can hand back a handle even when the open fails, so it is owned before the check; the
    // error text is also read from it.
    Connection db(raw);
    if (rc != SQLITE_OK) failSql(store, db.get(), what);
    // Another runner or program may hold the file for a moment; wait for it rather than fail at once.
    sqlite3_busy_timeout(db.get(), 3000);
    return db;
}

Statement prepare(sqlite3* db, const std::filesystem::path& store, const char* sql, const std::string& what) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) failSql(store, db, what);
    return stmt;
}

void run(sqlite3* db, const std::filesystem::path& store, const char* sql, const std::string& what) {
    Statement stmt = prepare(db, store, sql, what);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) failSql(store, db, what);
}

void rollback(sqlite3* db) noexcept {
    // Some errors make SQLite end the transaction itself; autocommit is then back on and a
    // ROLLBACK would only fail.
    if (sqlite3_get_autocommit(db)) return;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "ROLLBACK", -1, &raw, nullptr) == SQLITE_OK) sqlite3_step(raw);
    sqlite3_finalize(raw);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, since conversion to UTF-8 can change it, and it
    // keeps embedded NUL characters.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

}  // namespace engine::sqlite
