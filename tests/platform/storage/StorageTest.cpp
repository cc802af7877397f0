// Preferences and files in the user's folder: kept across runs, written whole or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/storage/Storage.hpp"
#include "support/RuntimeFixture.hpp"
#include "support/TempDir.hpp"

using namespace engine;

namespace {

struct UserFolder : testsupport::RuntimeFixture {
    // The next run of the application on the same folder.
    void Make() { Restart(); }
};

TEST_F(UserFolder, PreferencesSurviveARestartAndABadFileIsKept) {
    rt->prefs().SetInt("SoundBG", 0);
    rt->prefs().SetString("DataGame", "-8585");
    Make();
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", 1), 0);
    EXPECT_EQ(rt->prefs().GetString("DataGame"), "-8585");
    EXPECT_EQ(rt->prefs().GetInt("Missing", 5), 5);
    rt.reset();
    // A damaged file is kept as .bad and the values come from the copy beside it.
    { std::ofstream(dir.Path() / "prefs.json") << "{ not json"; }
    Make();
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", 1), 0);
    EXPECT_EQ(Storage::ReadFile(dir.Path() / "prefs.json.bad"), "{ not json");
    // With both damaged the store starts empty.
    rt.reset();
    { std::ofstream(dir.Path() / "prefs.json") << "{ not json"; }
    { std::ofstream(dir.Path() / "prefs.json.bak") << "[]"; }
    Make();
    EXPECT_FALSE(rt->prefs().HasKey("SoundBG"));
}

TEST_F(UserFolder, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
    auto file = dir.Path() / "save.txt";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "first"));
    EXPECT_EQ(*Storage::ReadFile(file), "first");
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "second"));
    EXPECT_EQ(*Storage::ReadFile(file), "second");
    // A target that cannot be replaced (a folder stands there) fails and reports why.
    auto blocked = dir.Path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(Storage::WriteFileAtomic(blocked, "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // No temporary files are left behind.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"blocked", "data", "save.txt"}));
}

TEST_F(UserFolder, LastWriteTimeIsInTicksSinceYearOne) {
    auto file = dir.Path() / "f.txt";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "x"));
    auto ticks = Storage::LastWriteTicks(file);
    ASSERT_TRUE(ticks.has_value());
    // 2020-01-01 is 637134336000000000 ticks; the file is newer than that.
    EXPECT_GT(*ticks, 637134336000000000LL);
    EXPECT_FALSE(Storage::LastWriteTicks(dir.Path() / "none").has_value());
    EXPECT_EQ(rt->storage().PersistentDataPath(), (dir.Path() / "data").string());
}

TEST_F(UserFolder, ReadingTakesOnlyRegularFilesOfBoundedSize) {
    const auto small = dir.Path() / "small.txt";
    { std::ofstream(small, std::ios::binary) << std::string("a\0b", 3); }
    EXPECT_EQ(Storage::ReadFile(small), std::string("a\0b", 3));

    const auto big = dir.Path() / "big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        out << std::string(Storage::kMaxReadBytes, 'x');
    }
    EXPECT_EQ(Storage::ReadFile(big)->size(), Storage::kMaxReadBytes);  // exactly the limit is read
    { std::ofstream(big, std::ios::binary | std::ios::app) << 'y'; }
    EXPECT_FALSE(Storage::ReadFile(big));

    // A device that never ends, a pipe nobody writes to and a folder read as nothing, at once.
    const auto device = dir.Path() / "device";
    std::filesystem::create_symlink("/dev/zero", device);
    EXPECT_FALSE(Storage::ReadFile(device));
    const auto fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Storage::ReadFile(fifo));
    EXPECT_FALSE(Storage::ReadFile(dir.Path()));
    EXPECT_FALSE(Storage::ReadFile(dir.Path() / "missing"));
}

// An environment variable for the length of a test, put back afterwards.
class EnvFor final {
public:
    EnvFor(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvFor() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvFor(const EnvFor&) = delete;
    EnvFor& operator=(const EnvFor&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, TheLinuxFolderIsTheOneEarlierVersionsUsed) {
    testsupport::TempDir dir;
    {
        EnvFor xdg("XDG_DATA_HOME", (dir.Path() / "share").string());
        EXPECT_EQ(Storage::DefaultUserFolder(), dir.Path() / "share" / "silkline");
        EXPECT_EQ(Storage::DefaultUserFolder(), Storage::LegacyUserFolder());
    }
    // A relative XDG_DATA_HOME means nothing; the home folder's is used.
    EnvFor home("HOME", (dir.Path() / "home").string());
    EnvFor xdg("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(Storage::DefaultUserFolder(), dir.Path() / "home" / ".local" / "share" / "silkline");
    EXPECT_EQ(Storage::DefaultUserFolder(), Storage::LegacyUserFolder());
}

TEST(DataFolder, AMovedFolderKeepsTheSaveWithItsTimeAndOverwritesNothing) {
    testsupport::TempDir dir;
    const auto old = dir.Path() / "old";
    const auto fresh = dir.Path() / "new";
    std::filesystem::create_directories(old / "data");
    {
        RuntimeOptions o;
        o.userFolder = old;
        Runtime rt(o);
        rt.prefs().SetInt("SoundBG", 0);
    }
    { std::ofstream(old / "data" / "DataGame.txt") << "<GameData>progress</GameData>"; }
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(old / "data" / "DataGame.txt", when);

    Log log;
    EXPECT_TRUE(Storage::MoveUserFolder(old, fresh, &log));
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(Storage::ReadFile(fresh / "data" / "DataGame.txt"), "<GameData>progress</GameData>");
    EXPECT_EQ(std::filesystem::last_write_time(fresh / "data" / "DataGame.txt"), when);
    {
        RuntimeOptions o;
        o.userFolder = fresh;
        Runtime rt(o);
        EXPECT_EQ(rt.prefs().GetInt("SoundBG", 1), 0);
    }

    // A second old folder next to a save that is already in the new place: the new one stays and
    // the old one is left where it is, named in the log.
    std::filesystem::create_directories(old / "data");
    { std::ofstream(old / "data" / "DataGame.txt") << "<GameData>older</GameData>"; }
    { std::ofstream(old / "notes.txt") << "kept too"; }
    Log second;
    EXPECT_FALSE(Storage::MoveUserFolder(old, fresh, &second));
    EXPECT_EQ(Storage::ReadFile(fresh / "data" / "DataGame.txt"), "<GameData>progress</GameData>");
    EXPECT_EQ(Storage::ReadFile(old / "data" / "DataGame.txt"), "<GameData>older</GameData>");
    EXPECT_EQ(Storage::ReadFile(fresh / "notes.txt"), "kept too");
    bool named = false;
    for (const auto& e : second.Entries())
        named |= e.text.find("kept " + (old / "data" / "DataGame.txt").string()) == 0;
    EXPECT_TRUE(named);

    // The same folder twice, or no old folder at all, moves nothing.
    EXPECT_TRUE(Storage::MoveUserFolder(fresh, fresh, nullptr));
    EXPECT_TRUE(Storage::MoveUserFolder(dir.Path() / "missing", fresh, nullptr));
    EXPECT_TRUE(Storage::FileExists(fresh / "prefs.json"));
}

}  // namespace
