/*
 * Checks how FileStore saves records as JSON in a folder and how it comes through damaged files,
 * full disks, locks and kills. Most tests save a record, cause some trouble, then read back and
 * look at the warnings stream. ReadOnly and FullDisk change the folder's mode, the process's user
 * or its file size limit, and put them back at the end of their block, so the code after it can
 * save again. userDataFolder, which picks the folder, is checked apart.
 */
#include "desktop/files/FileStore.h"

#include "desktop/files/PosixFile.h"
#include "support/TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The padding makes a write long enough to be caught halfway.
StoreRecord recordNumber(std::int64_t number) {
    // The same number stands at both ends, so a record mixed from two saves equals no
    // recordNumber. The keys are in alphabetical order, so == holds whether or not reading sorts
    // them.
    return {{"first", number}, {"padding", std::string(20000, 'x')}, {"ultimate", number}};
}

// Root ignores permissions, so it becomes somebody else for the while.
class ReadOnly {
public:
    explicit ReadOnly(fs::path path) : folder(std::move(path)) {
        // The mode has to change before the user does, as NOBODY could not change it. 0555 lets
        // names be listed but not created, renamed or deleted.
        fs::permissions(folder, fs::perms{0555});
        std::ignore = seteuid(user == 0 ? NOBODY : user);
    }
    ~ReadOnly() {
        // Back to the old user first, for the same reason.
        std::ignore = seteuid(user);
        fs::permissions(folder, fs::perms{0755});
    }

private:
    static constexpr uid_t NOBODY = 65534;
    fs::path folder;
    uid_t user = geteuid();
};

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{100, before.rlim_max};
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // becomes a failed write, which a record of 20000 bytes meets after the first 100.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

struct FileStoreTest : testing::Test {
    std::ptrdiff_t warningLines() const { return std::ranges::count(warnings.str(), '\n'); }

    TempFolder folder;
    std::ostringstream warnings;
    FileStore store{folder.path(), warnings};
};

TEST_F(FileStoreTest, KeepsEveryTypeInOneJsonObjectAndMakesItsFolder) {
    FileStore deep(folder / "a/b", warnings);
    EXPECT_THAT(deep.read("game"), IsEmpty());
    const StoreRecord record{{"text", "a\"b"}, {"whole", -3}, {"flag", true}, {"real", 1.8e12}};
    deep.write("game", record);

    // The decimal point lets the real number come back as a double and not as a whole number.
    EXPECT_EQ(readFile(folder / "a/b/game.json"),
              R"({"text":"a\"b","whole":-3,"flag":true,"real":1800000000000.0})"
              "\n");
    EXPECT_THAT(deep.read("game"), UnorderedElementsAreArray(record));
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, OddValuesCostNothingButThemselves) {
    // Deep enough to exhaust the stack of a parser that calls itself for each level.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    folder.write("game.json", R"({"a":)" + nested + R"(,"b":null,"c":18446744073709551615,"d":4})");
    // The nested array and the null both become an empty value. 18446744073709551615 is 2^64 - 1,
    // too large for int64, and rounds to 2^64 as a double.
    EXPECT_EQ(store.read("game"), (StoreRecord{{"a", {}}, {"b", {}}, {"c", 0x1p64}, {"d", 4}}));
}

TEST_F(FileStoreTest, SetsEachDamagedFileAsideUnderItsOwnName) {
    const std::pair<std::string, std::string> cases[] = {{R"({"levelLim":4)", "game.json.damaged"},
                                                         {"", "game.json.damaged-2"},
                                                         {"[1]", "game.json.damaged-3"}};
    for (const auto& [contents, aside] : cases) {
        folder.write("game.json", contents);
        EXPECT_THAT(store.read("game"), IsEmpty());
        EXPECT_THAT(warnings.str(), HasSubstr(aside));
        store.write("game", recordNumber(1));
    }
    EXPECT_EQ(warningLines(), 3);
    // Compared only after the last round, so a later file that took an earlier one's name would
    // show.
    for (const auto& [contents, aside] : cases)
        EXPECT_EQ(readFile(folder / aside), contents);
}

TEST_F(FileStoreTest, NeverOverwritesAnUnreadableFileThatCouldNotBeMovedAtFirst) {
    folder.write("game.json", R"({"levelLim":40})");
    fs::permissions(folder / "game.json", fs::perms::none);
    {
        const ReadOnly readOnly(folder.path());
        EXPECT_THAT(store.read("game"), IsEmpty());
    }
    // The folder can be changed again, so the unreadable file is moved aside now, before the new
    // record takes its name.
    store.write("game", recordNumber(1));

    fs::permissions(folder / "game.json.damaged", fs::perms::owner_read);
    EXPECT_EQ(readFile(folder / "game.json.damaged"), R"({"levelLim":40})");
    EXPECT_EQ(store.read("game"), recordNumber(1));
}

TEST_F(FileStoreTest, AFailedWriteIsReportedOnceKeepsTheOldRecordAndIsTriedAgain) {
    store.write("game", recordNumber(1));
    {
        const FullDisk full;
        store.write("game", recordNumber(2));
        store.write("game", recordNumber(2));
    }
    {
        const ReadOnly readOnly(folder.path());
        store.write("game", recordNumber(3));
        store.write("game", recordNumber(3));
    }
    // Four failed saves give two lines, one for each kind of trouble.
    EXPECT_EQ(warningLines(), 2);
    EXPECT_THAT(warnings.str(), HasSubstr("game.json"));
    EXPECT_EQ(store.read("game"), recordNumber(1));
    // Only game.json is there: the save cut off at 100 bytes left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    store.write("game", recordNumber(4));
    EXPECT_EQ(store.read("game"), recordNumber(4));
    {
        // The same trouble as the first, but a good save lies between, so it is reported anew.
        const FullDisk full;
        store.write("game", recordNumber(5));
    }
    EXPECT_EQ(warningLines(), 3);
}

TEST(FileStore, ClearsWhateverIsLeftAtTheTemporaryNameOrKeepsTheOldRecord) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& at, const fs::path& outside)> plant;
        bool saves;
    };
    // Opening a pipe to write waits for a reader, and writing through the link would change the
    // file outside, so neither may simply be opened. A folder with something in it cannot be
    // removed by unlink or rmdir, so that save fails.
    const Case cases[] = {
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }, true},
        {"a link out of the folder",
         [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }, true},
        {"a file left by a stopped save",
         [](const fs::path& at, const fs::path&) { std::ofstream(at) << R"({"levelLim")"; }, true},
        {"a folder",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             std::ofstream(at / "inside") << "x";
         },
         false},
    };
    for (const auto& [name, plant, saves] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        const TempFolder elsewhere;
        elsewhere.write("precious", "kept");
        std::ostringstream warnings;
        FileStore store(data.path(), warnings);
        const StoreRecord before{{"levelLim", 1}};
        const StoreRecord after{{"levelLim", 2}};
        store.write("game", before);
        plant(data / "game.json.tmp", elsewhere / "precious");

        store.write("game", after);
        // symlink_status does not follow links, so a link renamed to game.json would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "game.json")));
        EXPECT_EQ(store.read("game"), saves ? after : before);
        EXPECT_EQ(warnings.str().empty(), saves) << warnings.str();
        EXPECT_EQ(readFile(elsewhere / "precious"), "kept");
    }
}

TEST_F(FileStoreTest, AFolderLockedByAnotherProgramFailsTheSaveUntilItIsLetGo) {
    store.write("game", recordNumber(1));
    // flock belongs to the open file description, so a second open in the same process competes
    // with the store as another program would. That the lock is granted shows that the store does
    // not hold it between saves.
    const int otherProgram = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);
    store.write("game", recordNumber(2));
    store.write("game", recordNumber(3));
    EXPECT_EQ(store.read("game"), recordNumber(1));
    ::close(otherProgram);
    EXPECT_EQ(warningLines(), 1);
    EXPECT_THAT(warnings.str(), HasSubstr("game.json"));

    store.write("game", recordNumber(4));
    EXPECT_EQ(store.read("game"), recordNumber(4));
    EXPECT_EQ(warningLines(), 1);
}

TEST(UserDataFolder, FollowsTheDataHomeThenTheHomeThenTheAccountAndNeverTheWorkingFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::string (*account)();
        std::optional<fs::path> folder;
    };
    const auto accountAt = [] { return std::string("/home/account"); };
    const auto noAccount = [] { return std::string(); };
    const auto relativeAccount = [] { return std::string("account"); };
    // An empty or relative path counts as unset and the next source is asked. In the fifth case
    // both variables are relative, so the account's folder is used; a relative account leaves
    // none.
    const Case cases[] = {
        {"/data", "/home/user", noAccount, "/data/quorvane"},
        {"data", "/home/user", noAccount, "/home/user/.local/share/quorvane"},
        {"", "/home/user", noAccount, "/home/user/.local/share/quorvane"},
        {nullptr, nullptr, accountAt, "/home/account/.local/share/quorvane"},
        {"data", "user", accountAt, "/home/account/.local/share/quorvane"},
        {nullptr, "", relativeAccount, std::nullopt},
        {nullptr, nullptr, noAccount, std::nullopt},
    };
    for (const auto& [dataHome, home, account, expected] : cases) {
        SCOPED_TRACE(testing::Message() << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset")
                                        << ", " << account());
        EXPECT_EQ(userDataFolder(dataHome, home, account), expected);
    }
}

TEST(UserDataFolder, IsReadFromTheEnvironmentAndTheAccount) {
    ASSERT_EQ(setenv("XDG_DATA_HOME", "data", 1), 0);
    ASSERT_EQ(setenv("HOME", "/home/user", 1), 0);
    EXPECT_EQ(userDataFolder(), "/home/user/.local/share/quorvane");

    ASSERT_EQ(unsetenv("HOME"), 0);
    const passwd* account = getpwuid(getuid());
    EXPECT_EQ(userDataFolder(),
              account ? std::optional(fs::path(account->pw_dir) / ".local/share/quorvane") : std::nullopt);
}

TEST(UserDataFolder, WithoutOneTheGamePlaysOnUnsavedAndSaysSoOnce) {
    std::ostringstream warnings;
    FileStore store(std::nullopt, warnings);
    EXPECT_THAT(store.read("game"), IsEmpty());
    store.write("game", {{"levelLim", 3}});
    store.write("game", {{"levelLim", 4}});
    EXPECT_THAT(store.read("game"), IsEmpty());

    EXPECT_THAT(warnings.str(), HasSubstr("not saved"));
    EXPECT_EQ(std::ranges::count(warnings.str(), '\n'), 1);
}

TEST_F(FileStoreTest, AKillDuringSavesLeavesAWholeRecord) {
    constexpr int KILLS = 20;
    std::int64_t newest = 0;
    store.write("game", recordNumber(newest));
    for (int kills = 0; kills < KILLS; ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child counts in its own copy of newest, so the parent learns how far it came only
        // from the file.
        while (saver == 0) // NOLINT(bugprone-infinite-loop): the saver writes until it is killed
            store.write("game", recordNumber(++newest));
        // The delay grows from 2 to about 9 ms, so that the kills can land at different points of
        // a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + kills * 371));
        kill(saver, SIGKILL);
        // Once the saver has been waited for, it can write no more and any lock it held is gone.
        waitpid(saver, nullptr, 0);

        const StoreRecord record = store.read("game");
        // A failed read gives an empty record, which has no front().
        ASSERT_EQ(record.size(), 3U) << warnings.str();
        const auto number = std::get<std::int64_t>(record.front().second);
        ASSERT_EQ(record, recordNumber(number));
        ASSERT_GE(number, newest);
        newest = number;
    }
}

} // namespace
} // namespace qv::test
