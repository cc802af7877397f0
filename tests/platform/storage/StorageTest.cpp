// Preferences and files in the user's folder: kept across runs, written whole or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <set>

#include "platform/object/Runtime.hpp"
#include "platform/storage/Storage.hpp"
#include "support/RuntimeFixture.hpp"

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

}  // namespace
