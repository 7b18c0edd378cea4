/*
 * Writes through the static Store, then reads the result back after a restart, or from a copy of
 * save.db while the run still has the original open. Other tests damage, replace or block the file
 * behind the store's back, and check what was logged, what was set aside and that later writes
 * still arrive. Some use SaveFile directly on a folder of their own. The last kills a child
 * process in the middle of writing, to show that frames reach the disk whole or not at all.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/TemporaryFolder.h"
#include "engine/store/SaveFile.h"
#include "engine/store/Store.h"
#include "support/TestRun.h"

namespace hop {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

class StoreTest : public TestRun {
protected:
    /// What a game would find that started on a copy of the file as it is now.
    Store::Entries OnDisk() const {
        // A copy is needed because opening a second SaveFile on the file in use throws.
        const TemporaryFolder copy;
        fs::copy_file(DataFolder() / "save.db", copy.Path() / "save.db");
        return SaveFile(copy.Path()).Read();
    }
};

TEST_F(StoreTest, KeepsEachKindAcrossRunsAndReadsAnotherKindAsTheFallback) {
    // The length is given, as the string would otherwise end at its zero byte. It also holds a
    // quote and a byte that is not valid UTF-8.
    const std::string odd("a\0'\xff", 4);
    Store::SetString("int", "replaced");
    // The key held a string a moment ago, and the last write decides its kind. The least int is
    // written as a difference, because 2147483648 does not fit an int.
    Store::SetInt("int", -2147483647 - 1);
    Store::SetFloat("float", 2);
    Store::SetString("digits", "12");
    Store::SetString("odd", odd);
    Store::SetString("empty", "");
    Restart();

    const Store::Entries expected{
        {"int", -2147483647 - 1}, {"float", 2.f}, {"digits", "12"}, {"odd", odd}, {"empty", ""}};
    EXPECT_EQ(Store::All(), expected);
    // Nothing is converted: neither the float 2 nor the text "12" is read as an int.
    EXPECT_EQ(Store::GetInt("float", 7), 7);
    EXPECT_EQ(Store::GetInt("digits", 7), 7);
    EXPECT_EQ(Store::GetFloat("int", 1), 1);
    EXPECT_EQ(Store::GetString("int"), "");
    EXPECT_FALSE(Store::Has("Int"));
}

TEST_F(StoreTest, FlushingAndMinimisingReachTheDisk) {
    Store::SetInt("coins", 1);
    Store::Flush();
    EXPECT_EQ(OnDisk().at("coins"), Store::Entry(1));

    Store::SetInt("coins", 2);
    // Pausing must save by itself, so there is no Flush here.
    Engine::Current().SetAppPaused(true);
    EXPECT_EQ(OnDisk().at("coins"), Store::Entry(2));
}

TEST_F(StoreTest, SetsDamagedFilesAsideWithoutOverwritingAny) {
    Store::SetString("long", std::string(20000, 'x'));
    Store::Flush();
    // The first still begins as a database but is cut off at 9000 bytes, less than its one value
    // takes. The second never was one.
    const std::vector<std::string> damaged{ReadAll(DataFolder() / "save.db").substr(0, 9000), "not a database"};

    for (const std::string& bytes : damaged) {
        std::ofstream(DataFolder() / "save.db") << bytes;
        Restart();
        EXPECT_TRUE(Store::All().empty());
    }
    EXPECT_EQ(Logged("set aside"), 2);
    // The numbers count up, so the second damaged file does not replace the first, and both keep
    // their bytes.
    EXPECT_EQ(ReadAll(DataFolder() / "save.db.damaged-1"), damaged[0]);
    EXPECT_EQ(ReadAll(DataFolder() / "save.db.damaged-2"), damaged[1]);

    Store::SetInt("coins", 3);
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 3);
}

// The flag tells whether the store should take the table for its own. It does so with or without a
// rowid, but any other column, type, key, rule, default, collation or trigger has the file set
// aside.
TEST_F(StoreTest, SetsADatabaseOfAnotherShapeAsideAsDamaged) {
    // Each holds the key "1".
    const std::pair<const char*, bool> shapes[] = {
        {"CREATE TABLE saved (key TEXT, value); INSERT INTO saved VALUES (1, 10)", false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value INTEGER); INSERT INTO saved VALUES (1, 10)", false},
        {"CREATE TABLE saved (key INTEGER PRIMARY KEY, value); INSERT INTO saved VALUES (1, 10)", false},
        {"CREATE VIEW saved AS SELECT '1' AS key, 10 AS value", false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO saved VALUES (1, 10);"
         "CREATE TRIGGER undo AFTER UPDATE ON saved BEGIN DELETE FROM saved; END",
         false},
        // Each write that breaks the table's own rule would fail.
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'integer' OR value < 100)) "
         "WITHOUT ROWID; INSERT INTO saved VALUES (1, 10)",
         false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY COLLATE NOCASE, value) WITHOUT ROWID; INSERT INTO saved VALUES (1, "
         "10)",
         false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value DEFAULT 0) WITHOUT ROWID; INSERT INTO saved VALUES (1, 10)",
         false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value, more) WITHOUT ROWID; INSERT INTO saved VALUES (1, 10, 0)",
         false},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value); INSERT INTO saved VALUES (1, 10)", true},
        {"CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO saved VALUES (1, 10)", true},
    };
    int damaged = 0;
    for (const auto& [shape, isTheGames] : shapes) {
        Restart();
        // Removed so that the statement builds its table in an empty database.
        fs::remove(DataFolder() / "save.db");
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder() / "save.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, shape, nullptr, nullptr, nullptr), SQLITE_OK) << shape;
        // Closed before the restart, so that this connection holds no lock on the file.
        sqlite3_close(database);

        Restart();
        damaged += isTheGames ? 0 : 1;
        // The log is counted over the whole test, so the expected number grows with each shape
        // that is refused and stays for the two that are accepted.
        EXPECT_EQ(Logged("damaged and was set aside"), damaged) << shape;
        EXPECT_EQ(Store::Has("1"), isTheGames) << shape;
        // Whichever way the file was treated, the store must be able to write the key and find it
        // after a restart.
        Store::SetInt("1", 11);
        Restart();
        EXPECT_EQ(Store::GetInt("1"), 11) << shape;
    }
}

TEST_F(StoreTest, SaysOnceThatTheDiskRefusesAndCatchesUpLater) {
    const fs::path save = DataFolder() / "save.db";
    const fs::path journal = DataFolder() / "save.db-journal";
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Each refuses what is written from then on, until it is undone.
    const std::pair<std::function<void()>, std::function<void()>> refusals[] = {
        {[&] { fs::create_directory(journal); }, [&] { fs::remove(journal); }},
        {[&] {
             // The old file has to go first, as mkfifo fails where something already exists.
             fs::remove(save);
             mkfifo(save.c_str(), 0644);
         },
         [&] { fs::remove(save); }},
        {[&] {
             rlimit limit = unlimited;
             // Only the soft limit is lowered, to the file's present size, so that it cannot grow.
             // The hard limit stays, which lets the undo raise it again.
             limit.rlim_cur = fs::file_size(save);
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }},
    };
    int refused = 0;
    for (const auto& [refuse, undo] : refusals) {
        Restart();
        Store::SetInt("earlier", 1);
        Store::Flush();
        const Store::Entries earlier = OnDisk();
        refuse();
        for (int coins = 1; coins <= 3; ++coins) {
            // Each value is 20000 characters long, so the file has to grow, and its digit tells
            // which of the three was written last.
            Store::SetString("coins", std::string(20000, static_cast<char>('0' + coins)));
            Store::Flush();
        }
        // Three failed flushes give one message for each refusal, not one each. The count runs on
        // over all the refusals.
        EXPECT_EQ(Logged("Cannot save"), ++refused);
        EXPECT_EQ(Store::GetString("coins"), std::string(20000, '3'));
        EXPECT_TRUE(Store::IsRefused());
        // The pipe cannot be copied and read. In the other cases the disk must still hold just
        // what it held before, with nothing half written.
        if (fs::is_regular_file(save)) {
            EXPECT_EQ(OnDisk(), earlier);
        }

        // Undone before the restart, so that the value kept in memory can still reach the disk.
        undo();
        Restart();
        EXPECT_EQ(Store::GetString("coins"), std::string(20000, '3'));
    }
}

TEST_F(StoreTest, WhatIsNoFileAtThePathIsRefusedWithoutWaitingOrBeingOverwritten) {
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "save.db";
    // Opening the pipe to read could wait forever for a writer, and reading the device would never
    // end, so both must be refused before that.
    const std::function<void()> obstacles[] = {
        [&] { fs::create_directory(save); },
        [&] { mkfifo(save.c_str(), 0644); },
        [&] { fs::create_symlink("/dev/zero", save); },
    };
    for (const auto& place : obstacles) {
        // Does nothing in the first round. For the link it removes only the link, not what it
        // points to.
        fs::remove(save);
        place();
        EXPECT_THAT([&] { SaveFile(folder.Path()).Read(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("save.db: it is not a file")));
        // What stood there is left alone.
        EXPECT_TRUE(fs::exists(save));
    }
}

TEST_F(StoreTest, RefusesASecondCopyOnTheSameFileByAnyPath) {
    const TemporaryFolder linked;
    const TemporaryFolder hardLinked;
    fs::create_symlink(DataFolder() / "save.db", linked.Path() / "save.db");
    fs::create_hard_link(DataFolder() / "save.db", hardLinked.Path() / "save.db");
    // The run already has this file open. The links have other paths but lead to the same file, so
    // comparing paths would not be enough.
    for (const fs::path& folder : {DataFolder(), linked.Path(), hardLinked.Path()}) {
        // It is the constructor that throws, before anything is read.
        EXPECT_THROW(SaveFile{folder}, std::runtime_error) << folder;
    }
    EXPECT_NO_THROW(SaveFile{TemporaryFolder().Path()});
}

TEST_F(StoreTest, AFileRemovedOrReplacedWhileTheGameRunsIsWrittenWholeAgain) {
    Store::SetInt("stat", 4);
    Store::SetInt("coins", 1);
    Store::Flush();
    const TemporaryFolder other;
    std::vector<std::string> warnings;
    // The SaveFile is a temporary, so it is closed again by the time its file is moved.
    SaveFile(other.Path()).Write({{"foreign", 1}}, {}, warnings);

    const std::function<void()> losses[] = {
        [&] { fs::remove(DataFolder() / "save.db"); },
        [&] { fs::rename(other.Path() / "save.db", DataFolder() / "save.db"); },
        [&] { std::ofstream(DataFolder() / "save.db.new") << "not a database"; },
    };
    int coins = 1;
    for (const auto& lose : losses) {
        lose();
        // The third loss is written under another name and moved into place here. Writing to
        // save.db directly would change the file that is open instead of replacing it.
        if (fs::exists(DataFolder() / "save.db.new"))
            fs::rename(DataFolder() / "save.db.new", DataFolder() / "save.db");
        Store::SetInt("coins", ++coins);
        Store::Flush();
        // Only the coins were set, yet "stat" must be there too and "foreign" must not, so the
        // whole store is written and not just the change.
        EXPECT_EQ(OnDisk(), Store::All()) << coins;
    }
    EXPECT_EQ(Logged("was removed or replaced while the game ran, and is written whole again"), 3);
    EXPECT_EQ(ReadAll(DataFolder() / "save.db.damaged-1"), "not a database");
    EXPECT_EQ(Logged("Cannot save"), 0);

    Restart();
    // The coins start at 1 and go up once for each of the three losses.
    EXPECT_EQ(Store::All(), (Store::Entries{{"stat", 4}, {"coins", 4}}));
}

constexpr int kKeys = 40;

/// Every frame writes its own number into every key. Says so on `ready` once the first is on the disk.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& folder, int ready) {
    const TypeRegistry types;
    Engine engine({.DataFolder = folder}, types);
    Store::Open(folder);
    for (int frame = 0;; ++frame) {
        // Each value is padded to 2000 characters, so a frame rewrites about 80000 and the writing
        // takes long enough to be interrupted.
        for (int key = 0; key < kKeys; ++key) Store::SetString(Format("key{}", key), Format("{:2000}", frame));
        engine.Frame(0.01f);
        // Only the first frame is flushed and reported. The later ones are written in the course
        // of Frame.
        if (frame > 0) continue;
        Store::Flush();
        // Closing the last writing end is the signal: the parent's read then meets the end of the
        // pipe.
        close(ready);
    }
}

TEST(StoreCrashTest, AProcessKilledWhileWritingLeavesAWholeFrame) {
    for (int round = 0; round < 6; ++round) {
        const TemporaryFolder folder;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesUntilKilled(folder.Path(), ready[1]);
        // The parent's copy of the writing end must be closed too, or the read below would never
        // see the end.
        close(ready[1]);
        char nothing = 0;
        // Waits until the child has closed its end, and gets no bytes.
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);

        // The journal exists only inside a transaction. Each round lets more of the writing go by.
        for (int sightings = 0; sightings <= round * round * 40;) {
            sightings += fs::exists(folder.Path() / "save.db-journal") ? 1 : 0;
            // Zero means that the child still runs. If it had died, no journal might ever appear
            // again and the loop would not end.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
        }
        // This signal cannot be caught, so the child gets no chance to finish or tidy up.
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its locks with it, before the file is opened.
        waitpid(child, nullptr, 0);

        const Store::Entries saved = SaveFile(folder.Path()).Read();
        ASSERT_EQ(saved.size(), kKeys);
        // All keys must hold the number of the same frame. Two different ones would mean that a
        // frame was saved in part.
        for (const auto& [key, value] : saved) ASSERT_TRUE(value == saved.begin()->second) << key;
    }
}

}  // namespace
}  // namespace hop
