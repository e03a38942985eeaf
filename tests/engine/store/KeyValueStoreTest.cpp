/*
 * Exercises a store of int, float and string settings that works in memory and writes to an SQLite
 * file on save(). Sets and deletes touch the file only through save(), which applies them as one
 * transaction, so many tests save, drop the store and open the file again to see what reached the
 * disk. RawDb works on the same file through SQLite directly, to prepare bad input, read rows or
 * make a save fail. The fixture gives each test a folder of its own, which also lets the tests
 * check that no side files stay behind.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <tuple>

#include "support/ChildProcess.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so two results can be compared as exact snapshots. A
// file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any old content. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out before the caller goes on.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A set, because the order in which a directory is listed is not fixed. Journal and log files of
// SQLite would show up here beside the store.
std::set<std::string> listDir(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// The value column has no declared type, so SQLite keeps integers, reals and text just as they
// were inserted. The CHECK limits kind to the three names.
const std::string prefsTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
    "CHECK (kind IN ('int','float','string')), value);";

// What opening the store at `path` says: "opened", or the refusal.
std::string openOutcome(const fs::path& path) {
    // The opened store is dropped at once, since only the outcome matters. A string result can
    // also be handed back from a child process; exceptions other than StoreError pass through.
    try {
        KeyValueStore::openFile(path);
        return "opened";
    } catch (const StoreError& e) {
        return e.what();
    }
}

// Plays the part of another program working on the file.
class RawDb {
public:
    // SQLite usually gives back a handle even when opening fails. It is stored before the check,
    // so it gets closed in either case and can still supply the error text.
    explicit RawDb(const fs::path& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(raw);
    }
    // Returns the SQLite result code, so tests can expect a refusal.
    int exec(const std::string& sql) { return sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr); }
    // Every row, each as its columns joined by '|'.
    std::vector<std::string> query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* raw = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr), SQLITE_OK) << sql;
        // Finalizes the statement on every way out of the function. The raw pointer may be null
        // after a failed prepare, which the unique_ptr then leaves alone.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt.get()); ++c) {
                if (c) row += '|';
                // The pointer is null for an SQL NULL, which leaves that column empty while its
                // bar stays. Numbers are converted to text: an integer 7 reads as 7, a real 1 as
                // 1.0.
                if (const auto* text = sqlite3_column_text(stmt.get(), c)) row += reinterpret_cast<const char*>(text);
            }
            rows.push_back(row);
        }
        return rows;
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close_v2};
};

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // create_directory returns false if the folder already exists, so the loop draws new
        // numbers until the name is its own. Tests running side by side therefore never share a
        // folder.
        do {
            dir_ = fs::temp_directory_path() / ("kvstore-test-" + std::to_string(random()));
        } while (!fs::create_directory(dir_));
        file_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path file_;
};

TEST_F(KeyValueStoreTest, ReadsFallBackForMissingKeysAndOtherKinds) {
    struct Case {
        const char* key;
        bool present;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The expected results when the fallbacks are -1, -2.5 and "none". A key of another kind
    // counts as missing for a getter: volume holds the int 7, yet getFloat gives -2.5 and not 7.
    const Case cases[] = {
        {"volume", true, 7, -2.5f, "none"},
        {"gamma", true, -1, 1.5f, "none"},
        {"name", true, -1, -2.5f, "rider"},
        {"missing", false, -1, -2.5f, "none"},
        {"", false, -1, -2.5f, "none"},
    };
    // Functions instead of finished stores, so each store is made inside its own trace and the
    // file appears only when its turn comes.
    const std::pair<const char*, std::function<std::unique_ptr<KeyValueStore>()>> stores[] = {
        {"in memory", [] { return KeyValueStore::inMemory(); }},
        {"fresh file", [&] { return KeyValueStore::openFile(file_); }},
    };
    for (const auto& [label, make] : stores) {
        SCOPED_TRACE(label);
        auto store = make();
        EXPECT_TRUE(store->entries().empty());
        // Without a second argument, the getters fall back to zero or empty text.
        EXPECT_EQ(store->getInt("volume"), 0);
        EXPECT_EQ(store->getFloat("volume"), 0.f);
        EXPECT_EQ(store->getString("volume"), "");

        store->setInt("volume", 7);
        store->setFloat("gamma", 1.5f);
        store->setString("name", "rider");
        store->save();  // must not drop what is in memory
        for (const auto& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(store->hasKey(c.key), c.present);
            EXPECT_EQ(store->getInt(c.key, -1), c.asInt);
            EXPECT_EQ(store->getFloat(c.key, -2.5f), c.asFloat);
            EXPECT_EQ(store->getString(c.key, "none"), c.asString);
        }
        // Writing another kind replaces the old one.
        store->setString("volume", "loud");
        EXPECT_EQ(store->getInt("volume", -1), -1);
        EXPECT_EQ(store->getString("volume"), "loud");
    }
}

TEST_F(KeyValueStoreTest, SavedValuesSurviveAReopenExactly) {
    // Edge values of each kind. The text with a NUL is given its length of 3, since reading it as
    // a C string would stop after the first letter. SQLite stores reals as doubles, which hold
    // every float exactly, so the comparison below needs no tolerance.
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"float.one", 1.f},  // must come back as a float, not an int
        {"float.tenth", 0.1f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"string.empty", std::string()},
        {"string.sql", std::string("'); DROP TABLE prefs; --")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.utf8", std::string("Fahrer \xC3\x9F \xE2\x9C\x93")},
        {"key with 'quotes' and spaces", 3},
    };
    {
        auto store = KeyValueStore::openFile(file_);
        // The key is saved as text first and as a float afterwards, so the second save has to
        // replace both kind and value of a row already in the file.
        store->setString("float.one", "replaced below");
        store->save();
        for (const auto& [key, value] : values) {
            // A value holds one kind at a time, so exactly one of these three lines stores it.
            if (const int* i = std::get_if<int>(&value)) store->setInt(key, *i);
            if (const float* f = std::get_if<float>(&value)) store->setFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&value)) store->setString(key, *s);
        }
        store->save();
    }
    auto reopened = KeyValueStore::openFile(file_);
    const auto entries = reopened->entries();
    ASSERT_EQ(entries.size(), values.size());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        // Searched by key, so the test does not depend on the order of the entries.
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const StoreEntry& e) { return e.key == key; });
        ASSERT_NE(it, entries.end());
        EXPECT_EQ(it->kind, kindOf(value));
        // Compares the kind held as well as the value, so the int 1 would not pass for the float
        // 1.
        EXPECT_EQ(it->value, value);
    }
}

TEST_F(KeyValueStoreTest, DroppingTheStoreWithoutSaveLosesOnlyUnsavedWrites) {
    {
        auto store = KeyValueStore::openFile(file_);
        store->setInt("laps", 3);
        store->setString("rider", "kim");
        store->save();
        // One change of each sort after the save: overwrite, new key, single delete and full wipe.
        // None of them may reach the file.
        store->setInt("laps", 5);
        store->setFloat("fresh", 2.f);
        store->deleteKey("rider");
        store->deleteAll();
    }  // no save: as if the game crashed here
    auto store = KeyValueStore::openFile(file_);
    EXPECT_EQ(store->getInt("laps"), 3);
    EXPECT_EQ(store->getString("rider"), "kim");
    EXPECT_FALSE(store->hasKey("fresh"));
}

TEST_F(KeyValueStoreTest, DeletesPersistAfterSave) {
    {
        auto store = KeyValueStore::openFile(file_);
        for (const char* key : {"a", "b", "c"}) store->setInt(key, 1);
        store->save();
        store->deleteKey("b");
        // Deleting a key that was never set must disturb neither the store nor the save that
        // follows.
        store->deleteKey("never-there");
        store->save();
    }
    {
        auto store = KeyValueStore::openFile(file_);
        EXPECT_TRUE(store->hasKey("a"));
        EXPECT_FALSE(store->hasKey("b"));
        EXPECT_TRUE(store->hasKey("c"));
        // The save has to clear the old rows before it writes the new ones. In the other order a
        // and d would be lost; without the wipe c would remain and the count below would be 3.
        store->deleteAll();
        store->setInt("a", 2);  // written again after the wipe: must survive it
        store->setInt("d", 4);
        store->save();
    }
    auto store = KeyValueStore::openFile(file_);
    ASSERT_EQ(store->entries().size(), 2u);
    EXPECT_EQ(store->getInt("a"), 2);
    EXPECT_EQ(store->getInt("d"), 4);
}

TEST_F(KeyValueStoreTest, RefusesFilesThatAreNotAStoreAndLeavesThemUntouched) {
    // Makes a function that runs the SQL on a new file. The text is captured by value because the
    // argument is gone when the function runs. The RawDb is a temporary, so its connection is
    // closed before a reader opens the file.
    auto withSql = [](const std::string& sql) {
        return [sql](const fs::path& path) { EXPECT_EQ(RawDb(path).exec(sql), SQLITE_OK) << sql; };
    };
    const std::string& goodTable = prefsTableSql;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"random bytes",
         [](const fs::path& path) {
             // A fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 random(42);
             std::string bytes(8192, '\0');
             for (char& b : bytes) b = static_cast<char>(random());
             writeBytes(path, bytes);
         }},
        {"text file", [](const fs::path& path) { writeBytes(path, "volume = 7\nname = rider\n"); }},
        {"no prefs table", withSql("CREATE TABLE scores(name TEXT, points INTEGER);")},
        {"other prefs schema", withSql("CREATE TABLE prefs(name TEXT, setting INTEGER);")},
        {"other prefs schema in WAL mode",
         withSql("PRAGMA journal_mode=WAL; CREATE TABLE prefs(name TEXT, setting INTEGER);")},
        {"value column with text affinity",
         withSql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value TEXT);")},
        {"prefs is a view", withSql("CREATE VIEW prefs AS SELECT 'k' AS key, 'int' AS kind, 1 AS value;")},
        {"int holding text", withSql(goodTable + "INSERT INTO prefs VALUES ('volume', 'int', 'loud');")},
        {"int beyond 32 bits", withSql(goodTable + "INSERT INTO prefs VALUES ('volume', 'int', 4294967296);")},
        {"float holding an int", withSql(goodTable + "INSERT INTO prefs VALUES ('gamma', 'float', 1);")},
        {"missing value", withSql(goodTable + "INSERT INTO prefs VALUES ('name', 'string', NULL);")},
        // Reads of the table never look at its key index, so only an integrity check finds this.
        {"damaged index page",
         [](const fs::path& path) {
             {
                 auto store = KeyValueStore::openFile(path);
                 // With 300 long keys the index outgrows one page of 4096 bytes, so its root page
                 // leads to others.
                 for (int i = 0; i < 300; ++i) store->setInt("a rather long key name " + std::to_string(i), i);
                 store->save();
             }
             // This is the name SQLite gives the index it makes by itself for a text primary key.
             // The number of its root page tells where in the file to do the damage.
             const auto root =
                 RawDb(path).query("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
             ASSERT_EQ(root.size(), 1u);
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // Pages are numbered from 1, so page 3 starts at (3 - 1) × 4096 = 8192. The sum
             // relies on a page size of 4096; with another size the bytes would land elsewhere.
             file.seekp((std::stoi(root[0]) - 1) * 4096);
             file << std::string(4096, '\x5A');
         }},
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> readers[] = {
        {"openFile", [](const fs::path& path) { KeyValueStore::openFile(path); }},
        {"readFile", [](const fs::path& path) { KeyValueStore::readFile(path); }},
    };
    for (const auto& [label, make] : cases) {
        SCOPED_TRACE(label);
        // A folder for each case, so the listing holds only what this case and its readers
        // created.
        const fs::path dir = dir_ / label;
        fs::create_directory(dir);
        const fs::path path = dir / "prefs.sqlite";
        make(path);
        // Taken before the first read and compared after each one. A refusal must not change a
        // byte of the file, for instance by switching its journal mode, nor leave a side file.
        const std::string before = readBytes(path);
        const auto filesBefore = listDir(dir);
        // Also shows that the makers closed their connections: in WAL mode the last connection to
        // close removes the extra files.
        ASSERT_EQ(filesBefore, std::set<std::string>{"prefs.sqlite"});

        for (const auto& [reader, read] : readers) {
            SCOPED_TRACE(reader);
            try {
                read(path);
                ADD_FAILURE() << "read a file that is not a store";
            } catch (const StoreError& e) {
                // The message has to name the file, so that whoever reads it knows which one was
                // refused.
                EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            }
            EXPECT_EQ(readBytes(path), before);
            EXPECT_EQ(listDir(dir), filesBefore);
        }
    }
}

TEST_F(KeyValueStoreTest, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    // Opening a pipe for reading normally waits until a writer turns up, so a store that opened it
    // before looking at its type would hang here. The device is reached through a link, so the
    // type has to be judged at the link's target.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    };
    for (const auto& [label, make] : cases) {
        SCOPED_TRACE(label);
        const fs::path dir = dir_ / label;
        fs::create_directory(dir);
        const fs::path path = dir / "prefs.sqlite";
        make(path);
        // status() follows links, so the device case gives the type of the device. The comparison
        // at the end shows that nothing was put in its place.
        const auto type = fs::status(path).type();

        const std::string opened = openOutcome(path);
        EXPECT_NE(opened.find(path.string() + "': is not a regular file"), std::string::npos) << opened;
        try {
            KeyValueStore::readFile(path);
            ADD_FAILURE() << "read something that is not a regular file";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs::status(path).type(), type);
        EXPECT_EQ(listDir(dir), std::set<std::string>{"prefs.sqlite"});
    }
}

TEST_F(KeyValueStoreTest, AStoreThatACrashLeftWithAHotJournalOpensWithItsValues) {
    // A store in rollback-journal mode, as another tool makes one.
    ASSERT_EQ(RawDb(file_).exec(prefsTableSql + "INSERT INTO prefs VALUES ('laps', 'int', 3), ('rider', 'string', 'kim');"),
              SQLITE_OK);
    // A writer dies part way through a transaction big enough to have spilled pages into the file.
    sim::inChild([&] {
        RawDb db(file_);
        // With a cache of one page, SQLite has to write changed pages into the file before the
        // commit, and it saves their old content in the journal first. The inserts below add 40 ×
        // 2000 = 80000 bytes, far more than the cache holds. The child then leaves by _exit, so
        // nothing rolls the transaction back or removes the journal.
        db.exec("PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value = 4 WHERE key = 'laps';");
        for (int i = 0; i < 40; ++i)
            db.exec("INSERT INTO prefs VALUES ('filler" + std::to_string(i) + "', 'string', '" + std::string(2000, 'x') + "')");
        ::_exit(0);
        // Not reached after _exit; it gives the lambda a string result, as the other inChild calls
        // have.
        return std::string();
    });
    // Makes sure the crash left what the test needs. SQLite treats a filled journal without a
    // living writer as hot and rolls it back when the file is next read.
    ASSERT_TRUE(fs::exists(dir_ / "prefs.sqlite-journal"));
    ASSERT_GT(fs::file_size(dir_ / "prefs.sqlite-journal"), 0u);

    {
        auto store = KeyValueStore::openFile(file_);
        // The rollback takes out the filler rows and turns laps from 4 back into 3.
        EXPECT_EQ(store->entries().size(), 2u);
        EXPECT_EQ(store->getInt("laps"), 3);
        EXPECT_EQ(store->getString("rider"), "kim");
        store->setInt("laps", 5);
        store->save();
    }
    EXPECT_EQ(KeyValueStore::openFile(file_)->getInt("laps"), 5);
    EXPECT_EQ(listDir(dir_), std::set<std::string>{"prefs.sqlite"});
}

TEST_F(KeyValueStoreTest, AReadOnlyStoreIsRefusedWithoutSideFilesAndSavesOnceWritable) {
    // Root gets past permission bits, so the refusal can be seen only in a child that runs as an
    // ordinary user.
    if (!sim::ordinaryUserAvailable()) GTEST_SKIP() << "no ordinary user to run as";
    {
        auto store = KeyValueStore::openFile(file_);
        store->setInt("laps", 3);
        store->save();
    }
    fs::permissions(dir_, fs::perms::all);  // the folder stays writable
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string refused = sim::inChild([&] { return openOutcome(file_); }, true);
    EXPECT_NE(refused.find(file_.string() + "': is read-only"), std::string::npos) << refused;
    // The folder would have allowed new files, so finding only the store shows that the refusal
    // left none.
    EXPECT_EQ(listDir(dir_), std::set<std::string>{"prefs.sqlite"});

    // Others get write access too, since the child may run as a user who does not own the file.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const std::string saved = sim::inChild(
        [&] {
            auto store = KeyValueStore::openFile(file_);
            store->setInt("laps", 4);
            store->save();
            return std::string("saved");
        },
        true);
    EXPECT_EQ(saved, "saved");
    EXPECT_EQ(KeyValueStore::openFile(file_)->getInt("laps"), 4);
}

TEST_F(KeyValueStoreTest, ProcessesOpeningOneFreshFileTogetherShareOneStore) {
    constexpr int writers = 8;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(file_);
        // The pipe serves as a starting gate. Nobody writes to it; the children wait in read()
        // until the last write end is closed.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int w = 0; w < writers; ++w) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            // The child first closes its own copy of the write end. If it kept it, the pipe would
            // never reach its end and the children would wait forever.
            if (pid == 0) {
                ::close(gate[1]);
                char c;
                while (::read(gate[0], &c, 1) > 0) {
                }  // all start when the gate closes
                // Both paths end in _exit, so a child never runs on into the parent's test code or
                // into TearDown, which would delete the folder under the others.
                try {
                    auto store = KeyValueStore::openFile(file_);
                    // Each writer has a key of its own, so the count of eight below shows that no
                    // writer replaced what another had saved.
                    store->setInt("writer" + std::to_string(w), w);
                    store->save();
                    ::_exit(0);
                } catch (...) {
                    ::_exit(1);
                }
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A child that threw leaves with 1, and one killed by a signal has not exited
            // normally; both fail here.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << pid;
        }
        auto store = KeyValueStore::openFile(file_);
        EXPECT_EQ(store->entries().size(), static_cast<std::size_t>(writers));
        // The writers exit with their stores still open, so log files may be left over. This store
        // is then the last to close the file, which clears them away, so it has to go before the
        // folder is listed.
        store.reset();
        EXPECT_EQ(listDir(dir_), std::set<std::string>{"prefs.sqlite"});
    }
}

TEST_F(KeyValueStoreTest, ZeroLengthFileIsANewStore) {
    // To SQLite a file of zero bytes is an empty database, so it is filled like a new one and not
    // refused like the text file above.
    writeBytes(file_, "");
    {
        auto store = KeyValueStore::openFile(file_);
        EXPECT_TRUE(store->entries().empty());
        store->setInt("laps", 3);
        store->save();
    }
    EXPECT_EQ(KeyValueStore::openFile(file_)->getInt("laps"), 3);
    EXPECT_EQ(listDir(dir_), std::set<std::string>{"prefs.sqlite"});
}

TEST_F(KeyValueStoreTest, FileIsAPlainTableOtherProgramsCanShare) {
    {
        auto store = KeyValueStore::openFile(file_);
        store->setInt("i", 7);
        store->setFloat("f", 1.f);
        store->setString("s", "text");
        store->save();
    }
    {
        RawDb other(file_);
        // WAL mode is recorded in the file itself, so a connection that never asked for it reports
        // it too.
        EXPECT_EQ(other.query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
        // typeof shows how each value is stored. The float 1 has to be a real, since an integer
        // there would be refused on the next open.
        EXPECT_EQ(other.query("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
                  (std::vector<std::string>{"f|float|real|1.0", "i|int|integer|7", "s|string|text|text"}));
        EXPECT_EQ(other.query("SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid"),
                  (std::vector<std::string>{"key|1", "kind|0", "value|0"}));
        // The kind is not among the three names in the table's CHECK, so SQLite itself turns the
        // row away, whichever program writes it.
        EXPECT_EQ(other.exec("INSERT INTO prefs VALUES ('b', 'bool', 1)"), SQLITE_CONSTRAINT);
        EXPECT_EQ(other.exec("INSERT INTO prefs VALUES ('from-tool', 'string', 'hello')"), SQLITE_OK);
    }
    EXPECT_EQ(KeyValueStore::openFile(file_)->getString("from-tool"), "hello");
}

TEST_F(KeyValueStoreTest, FailedSaveRollsBackAndKeepsTheChangesForARetry) {
    auto store = KeyValueStore::openFile(file_);
    store->setInt("a", 1);
    store->save();

    // Stays open beside the store. It holds no transaction between its calls, so it does not block
    // the saves.
    RawDb other(file_);
    // The trigger stops only the row for b. ABORT undoes the failing statement but leaves earlier
    // ones of the same transaction in place, so the store has to roll back by itself.
    ASSERT_EQ(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'b' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
              SQLITE_OK);
    // "a" is written before "b" fails, so only a rollback keeps it at 1.
    store->setInt("a", 2);
    store->setInt("b", 3);
    store->setInt("c", 4);
    try {
        store->save();
        ADD_FAILURE() << "save went through";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(other.query("SELECT key, value FROM prefs ORDER BY key"), std::vector<std::string>{"a|1"});
    EXPECT_TRUE(store->hasUnsavedChanges());

    ASSERT_EQ(other.exec("DROP TRIGGER refuse"), SQLITE_OK);
    // No setter is called again, so the values 2, 3 and 4 must come from the changes kept after
    // the failed save.
    store->save();
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(other.query("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"a|2", "b|3", "c|4"}));
}

TEST(KeyValueStoreValues, NaNIsRefusedBecauseTheFileCannotHoldIt) {
    auto store = KeyValueStore::inMemory();
    // SQLite turns NaN into NULL, which a reopen would refuse as a missing value. So the setter
    // throws already, even for a store without a file, and leaves no key behind.
    EXPECT_THROW(store->setFloat("gamma", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_FALSE(store->hasKey("gamma"));
}

TEST(KeyValueStoreValues, KindNamesAndFormatting) {
    const std::tuple<StoreValue, const char*, const char*> cases[] = {
        {42, "int", "42"},
        {-7, "int", "-7"},
        {0.5f, "float", "0.5"},
        {1.f, "float", "1"},
        {0.1f, "float", "0.1"},
        {std::string("two words"), "string", "two words"},
        {std::string(), "string", ""},
    };
    // The text alone does not tell the kind: the float 1 is written as 1, just as an int would be.
    for (const auto& [value, kind, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_STREQ(toString(kindOf(value)), kind);
        EXPECT_EQ(formatValue(value), text);
    }
}

TEST(KeyValueStoreValues, FormattedFloatsReadBackToTheSameFloat) {
    // A third has no exact binary form, 3.4028235e38 is the largest float, 1e-45 rounds to the
    // smallest one above zero, and 16777216 is 2 to the 24th.
    for (const float f : {1.f / 3.f, 123456.79f, 3.4028235e38f, 1e-45f, -0.0625f, 16777216.f}) {
        const std::string text = formatValue(f);
        SCOPED_TRACE(text);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), f);
        // Nine significant digits are enough for any float. With a sign, a point and an exponent
        // such as e-45, that makes 1 + 9 + 1 + 4 = 15 characters.
        EXPECT_LE(text.size(), 15u);  // shortest form, not a 17-digit dump
    }
}

}  // namespace
}  // namespace engine
