// Kills writers of the store with SIGKILL at random moments, hundreds of times, and checks each time
// that the store opens and holds one whole save: the last one its writer said was done, or the next.
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int intKeys = 12;
constexpr int textKeys = 4;

// Long enough that one save spans several pages of the file.
std::string textFor(int generation) { return std::string(1500, static_cast<char>('a' + generation % 26)) + std::to_string(generation); }

// "n3", "s1" ...: appended rather than added, which keeps the optimiser's false alarms away.
std::string keyName(char kind, int k) {
    std::string name(1, kind);
    name += std::to_string(k);
    return name;
}

enum class Writer {
    Store,          // the game's store, open for the whole run, saving over and over
    Reopening,      // the file put back in rollback-journal mode, then opened (and switched to WAL) for each save
    OtherProgram,   // another program writing in rollback-journal mode, pages spilling into the file
};

void report(int fd, int generation) {
    if (::write(fd, &generation, sizeof generation) != sizeof generation) ::_exit(3);
}

void setAll(KeyValueStore& store, int generation) {
    for (int k = 0; k < intKeys; ++k) store.setInt(keyName('n', k), generation);
    for (int k = 0; k < textKeys; ++k) store.setString(keyName('s', k), textFor(generation));
}

void exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(4);
}

// Runs in the child until it is killed.
[[noreturn]] void writeForever(Writer writer, const fs::path& file, int generation, int reportFd) {
    try {
        if (writer == Writer::Store) {
            auto store = KeyValueStore::openFile(file);
            for (;; ++generation) {
                setAll(*store, generation);
                store->save();
                report(reportFd, generation);
            }
        }
        if (writer == Writer::Reopening) {
            for (;; ++generation) {
                if (fs::exists(file)) {
                    sqlite3* db = nullptr;
                    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
                    exec(db, "PRAGMA journal_mode=DELETE");
                    sqlite3_close_v2(db);
                }
                auto store = KeyValueStore::openFile(file);
                setAll(*store, generation);
                store->save();
                report(reportFd, generation);
            }
        }
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) ::_exit(5);
        sqlite3_busy_timeout(db, 5000);
        exec(db, "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2");
        for (;; ++generation) {
            std::string sql = "BEGIN;";
            for (int k = 0; k < intKeys; ++k)
                sql += "INSERT OR REPLACE INTO prefs VALUES ('" + keyName('n', k) + "', 'int', " +
                       std::to_string(generation) + ");";
            for (int k = 0; k < textKeys; ++k)
                sql += "INSERT OR REPLACE INTO prefs VALUES ('" + keyName('s', k) + "', 'string', '" +
                       textFor(generation) + "');";
            exec(db, sql + "COMMIT;");
            report(reportFd, generation);
        }
    } catch (...) {
        ::_exit(2);
    }
}

// The generation every key holds, or nullopt for an empty store; a mixture is a failure.
std::optional<int> generationIn(const KeyValueStore& store) {
    if (store.entries().empty()) return std::nullopt;
    const int generation = store.getInt("n0", -1);
    EXPECT_EQ(store.entries().size(), static_cast<std::size_t>(intKeys + textKeys));
    for (int k = 0; k < intKeys; ++k) EXPECT_EQ(store.getInt(keyName('n', k), -1), generation) << "key n" << k;
    for (int k = 0; k < textKeys; ++k) EXPECT_EQ(store.getString(keyName('s', k)), textFor(generation)) << "key s" << k;
    return generation;
}

TEST(StoreKillSoak, EveryKillLeavesOneWholeSave) {
    const fs::path dir = fs::temp_directory_path() / ("store-kill-soak-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    constexpr int cycles = 600;
    std::optional<int> held;  // what the store holds going into a cycle
    int kills = 0;
    for (int cycle = 0; cycle < cycles && !::testing::Test::HasFailure(); ++cycle) {
        const Writer writer = static_cast<Writer>(cycle % 3);
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", writer " + std::to_string(cycle % 3));
        // Now and then from no file at all, so kills land while the store is being made too.
        if (writer != Writer::OtherProgram && cycle % 20 == 0) {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(dir / (std::string("prefs.sqlite") + suffix));
            held.reset();
        }
        const int first = held.value_or(0) + 1;

        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            writeForever(writer, file, first, reports[1]);
        }
        ::close(reports[1]);
        // Mostly early, where opening, recovery and the switch to WAL happen, and some well into saving.
        const int micros = std::uniform_int_distribution<int>(0, 100)(random) < 60
                               ? std::uniform_int_distribution<int>(0, 3000)(random)
                               : std::uniform_int_distribution<int>(3000, 25000)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
        else ADD_FAILURE() << "the writer stopped by itself, status " << status;

        std::optional<int> reported;
        int generation;
        while (::read(reports[0], &generation, sizeof generation) == sizeof generation) reported = generation;
        ::close(reports[0]);

        std::unique_ptr<KeyValueStore> store;
        try {
            store = KeyValueStore::openFile(file);
        } catch (const StoreError& e) {
            FAIL() << e.what();
        }
        const std::optional<int> now = generationIn(*store);
        // Done saves are kept; the one in flight is there whole or not at all.
        const std::optional<int> last = reported ? reported : held;
        if (now != last) {
            const int next = last.value_or(first - 1) + 1;
            EXPECT_EQ(now, std::optional<int>(next)) << "reported " << reported.value_or(-1) << ", held "
                                                     << held.value_or(-1);
        }
        held = now;
        // Nothing is left of the killed writer's work but the store itself, and a journal that a kill left
        // before anything was written to it (SQLite ignores one whose first byte is zero).
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name == "prefs.sqlite-journal") {
                std::ifstream journal(entry.path(), std::ios::binary);
                char firstByte = 0;
                journal.get(firstByte);
                EXPECT_EQ(firstByte, 0) << "a hot journal was left";
                continue;
            }
            EXPECT_TRUE(name == "prefs.sqlite" || name == "prefs.sqlite-wal" || name == "prefs.sqlite-shm") << name;
        }
    }
    EXPECT_GE(kills, cycles * 9 / 10);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
