/*
 * Checks that saved progress survives restarts, damage and cut-short writes, by running a
 * GameManager on a real user folder. Progress is kept in two places that must agree: an XML file
 * and, under the preference key DataGame, a stamp packed from that file's modification time. A
 * typical test saves, disturbs the file, the stamp or the preferences, starts the next run and
 * looks at what the new manager loaded. Fresh data holds 10 gold and one level without stars or
 * points, so 10 gold after a restart means the save was not accepted. Later tests inject storage
 * faults at successive steps of a save.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "game/GameManager.hpp"
#include "game/GameTestSupport.hpp"

namespace silkline {
namespace {

namespace fs = std::filesystem;

class SaveData : public testing::RuntimeFixture {
protected:
    // Tests read the gold straight after this call without stepping the runtime, so they rely on
    // the manager loading its data while the component is added. Anything the load depends on,
    // such as a stamped file, must be in place first.
    GameManager* Start() {
        gm = rt->CreateObject("GameManager")->AddComponent<GameManager>();
        return gm;
    }
    // The next run of the application on the same user folder.
    GameManager* NextRun() {
        // Restart alone leaves gm pointing at the previous run's manager, so Start has to follow
        // before gm is used again.
        Restart();
        return Start();
    }
    [[nodiscard]] fs::path SaveFile() const { return rt->storage().UserFolder() / "dataDataGame.txt"; }
    [[nodiscard]] std::string Stamp() const { return rt->prefs().GetString("DataGame"); }
    // An unreadable file gives a text that no save contains, so a comparison fails with a visible
    // reason instead of dereferencing an empty optional.
    static std::string Read(const fs::path& p) { return engine::Storage::ReadFile(p).value_or("<missing>"); }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // Writes a file the way the game does and stamps it, so only its content is in question.
    void WriteStamped(const std::string& text) {
        // The file has to be written first, because the stamp is taken from the time that this
        // write gives it. A failed ASSERT leaves just this helper, and the calling test carries
        // on.
        ASSERT_TRUE(engine::Storage::WriteFileAtomic(SaveFile(), text));
        rt->prefs().SetString(
            "DataGame", std::to_string(GameManager::PackStamp(*engine::Storage::LastWriteTicks(SaveFile()))));
    }

    // Searches for a fragment at any log level. A test that cares about the level has to go
    // through the entries itself.
    [[nodiscard]] bool Logged(std::string_view part) const {
        for (const auto& e : rt->log.Entries()) {
            if (e.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Not owned: it points at the manager from the latest Start.
    GameManager* gm = nullptr;
};

TEST_F(SaveData, FreshDataIsWrittenAsXmlWithANegativeDecimalStamp) {
    Start()->SaveData();
    ASSERT_TRUE(engine::Storage::FileExists(SaveFile()));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(Read(SaveFile()).c_str()));
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "GameData");
    EXPECT_STREQ(root.first_child().name(), "gold");
    EXPECT_STREQ(root.first_child().next_sibling().name(), "data");
    // The fallback of -1 tells a missing or empty element from a stored 0.
    EXPECT_EQ(root.child("gold").text().as_int(-1), 10);
    auto entries = root.child("data").children("LevelGame");
    ASSERT_EQ(std::distance(entries.begin(), entries.end()), 1);
    pugi::xml_node entry = *entries.begin();
    EXPECT_STREQ(entry.first_child().name(), "star");
    EXPECT_STREQ(entry.first_child().next_sibling().name(), "point");
    EXPECT_EQ(entry.child("star").text().as_int(-1), 0);
    EXPECT_EQ(entry.child("point").text().as_int(-1), 0);

    const std::string stamp = Stamp();
    ASSERT_FALSE(stamp.empty());
    EXPECT_EQ(stamp.front(), '-');
    const long long packed = std::stoll(stamp);
    // std::stoll also takes leading blanks and ignores trailing text, so turning the number back
    // into text proves that the stamp is a plain decimal and nothing more.
    EXPECT_EQ(std::to_string(packed), stamp);
    // Local-time kind: bit 63 set, bit 62 clear, the file's own time in the rest.
    const auto bits = static_cast<unsigned long long>(packed);
    EXPECT_EQ(bits >> 62, 2u);
    // By this layout a time of 5 ticks packs to 2^63 + 5, which reads as -9223372036854775803 when
    // signed. That is why the stamp starts with a minus.
    EXPECT_EQ(static_cast<long long>(bits & ((1ull << 62) - 1)),
              *engine::Storage::LastWriteTicks(SaveFile()));
}

TEST_F(SaveData, SaveThenLoadRestoresGoldAndLevels) {
    Start();
    gm->PlusGold(32);
    // The constructor takes points first and stars second, so the first entry is 1200 points with
    // 3 stars.
    gm->gameData.data = {GameData::LevelGame(1200, 3), GameData::LevelGame(450, 1), GameData::LevelGame()};
    // A copy is needed because NextRun replaces the manager that holds the original.
    const GameData saved = gm->gameData;
    gm->SaveData();

    NextRun();
    EXPECT_EQ(gm->gameData, saved);
    EXPECT_TRUE(gm->CheckGameContainData());
    // Loading a second time still succeeds, so the load at start left the file and its stamp in
    // agreement.
    EXPECT_TRUE(gm->LoadData());
}

TEST_F(SaveData, AFileTouchedAfterTheSaveIsDeletedAtTheNextStart) {
    Start();
    gm->PlusGold(500);
    gm->SaveData();
    const auto written = fs::last_write_time(SaveFile());
    // The content stays intact and just the time moves, so a rejection can come from nothing but
    // the stamp. Three whole seconds also show on file systems that keep coarse times.
    fs::last_write_time(SaveFile(), written + std::chrono::seconds(3));

    // Read before the restart, since the next start moves the file away.
    const std::string text = Read(SaveFile());

    NextRun();
    EXPECT_FALSE(engine::Storage::FileExists(SaveFile()));
    EXPECT_EQ(gm->GetGold(), 10);
    ASSERT_EQ(gm->gameData.data.size(), 1u);
    // Put aside, not lost, and said so.
    EXPECT_EQ(Read(SaveFile().string() + ".bad"), text);
    EXPECT_TRUE(Logged("its time does not match its stamp"));
}

TEST_F(SaveData, RejectedStampsGiveFreshDataAndKeepTheFile) {
    struct Case {
        const char* title;
        bool setStamp;
        std::string stamp;
    };
    // Unlike a stamp that names another time, these name no time at all, and the file then stays
    // in place at start. The third one begins with a valid number, so a parser that stops at the
    // first bad character would wrongly accept it.
    const Case cases[] = {
        {"no stamp stored", false, ""},
        {"a stamp that is not a number", true, "yesterday"},
        {"a stamp with trailing text", true, "-8585000000000000000x"},
        {"an empty stamp", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Restart();
        Start();
        // The previous case left no usable stamp, so the manager starts afresh and the save holds
        // 10 + 70 = 80 gold. Reading 10 later therefore shows that it was not loaded.
        gm->PlusGold(70);
        gm->SaveData();
        const std::string text = Read(SaveFile());
        if (c.setStamp)
            rt->prefs().SetString("DataGame", c.stamp);
        else
            rt->prefs().DeleteKey("DataGame");

        NextRun();
        EXPECT_EQ(gm->GetGold(), 10);
        EXPECT_EQ(Read(SaveFile()), text);  // stays until the next save overwrites it
    }
}

TEST_F(SaveData, AMalformedFileWithAMatchingStampGivesFreshDataAndIsKeptAsBadWhenOverwritten) {
    // The stamp matches in these cases, so rejection rests on the content alone. One bad number,
    // even a single level's star, discards the whole document, including gold that could be read.
    const std::string cases[] = {
        "<GameData><gold>50</gold><data>",                 // cut short
        "this is not xml at all",                          // not xml
        "<Progress><gold>50</gold></Progress>",            // wrong root
        "<GameData><gold>lots</gold><data /></GameData>",  // not a number
        "<GameData><gold>5</gold><data><LevelGame><star>x</star></LevelGame></data></GameData>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        Restart();
        // Clears what the previous case put aside, or the check that loading creates no such file
        // would fail. Removing a file that does not exist is not an error here.
        fs::remove(SaveFile().string() + ".bad");
        WriteStamped(text);

        NextRun();
        EXPECT_EQ(gm->GetGold(), 10);
        ASSERT_EQ(gm->gameData.data.size(), 1u);
        EXPECT_EQ(Read(SaveFile()), text);  // the file stays
        // Loading leaves an unreadable file where it is. The next save moves it aside, just before
        // its place is needed.
        EXPECT_FALSE(engine::Storage::FileExists(SaveFile().string() + ".bad"));

        gm->SaveData();
        EXPECT_EQ(Read(SaveFile().string() + ".bad"), text);
        EXPECT_TRUE(rt->log.Contains("kept the unreadable save file as " + SaveFile().string() + ".bad"));
        std::string error;
        EXPECT_TRUE(ReadGameDataXml(Read(SaveFile()), error).has_value()) << error;
    }
}

// An empty level list makes SaveData skip both halves, so no stamp is left behind that names a
// file which does not exist.
TEST_F(SaveData, ARecordWithoutLevelsWritesNothing) {
    Start();
    gm->gameData.data.clear();
    gm->SaveData();
    EXPECT_FALSE(engine::Storage::FileExists(SaveFile()));
    EXPECT_FALSE(rt->prefs().HasKey("DataGame"));
}

// Blanks around a number are ignored, an empty LevelGame counts as zero points and stars, and
// negative gold is taken as it stands. The manager starts in the same runtime that stored the
// stamp, so no restart is needed.
TEST_F(SaveData, TheReaderAcceptsAnyWellFormedDocumentOfTheShape) {
    // Another writer's indentation, declaration and element order around ours.
    WriteStamped(
        "<?xml version=\"1.0\"?>\n<GameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<data>\n\t<LevelGame><point> 300 </point><star>2</star></LevelGame><LevelGame/></data>"
        "<gold>-4</gold></GameData>");
    Start();
    EXPECT_EQ(gm->GetGold(), -4);
    ASSERT_EQ(gm->gameData.data.size(), 2u);
    EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(300, 2));
    EXPECT_EQ(gm->gameData.data[1], GameData::LevelGame(0, 0));
}

// Stars are brought into the range 0 to 3, so 7 becomes 3 and -2 becomes 0, while points are left
// alone.
TEST_F(SaveData, OutOfRangeStarsAndAnEmptyLevelListAreMadePlayable) {
    WriteStamped(
        "<GameData><gold>40</gold><data><LevelGame><star>7</star><point>10</point></LevelGame>"
        "<LevelGame><star>-2</star><point>5</point></LevelGame></data></GameData>");
    Start();
    ASSERT_EQ(gm->gameData.data.size(), 2u);
    EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(10, 3));
    EXPECT_EQ(gm->gameData.data[1], GameData::LevelGame(5, 0));

    Restart();
    WriteStamped("<GameData><gold>40</gold><data /></GameData>");
    Start();
    EXPECT_EQ(gm->GetGold(), 40);  // the gold is the player's
    ASSERT_EQ(gm->gameData.data.size(), 1u);
    EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(0, 0));
    // With the single entry put back, level 1 counts as unlocked once its property is added. An
    // empty list would leave the player nothing to start with.
    gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
    EXPECT_FALSE(gm->CheckLockLevelProperty(1));
}

TEST_F(SaveData, PauseNotificationsAndQuitSave) {
    Start();
    gm->PlusGold(1);
    // No call to SaveData appears in this test: the notifications alone must save 10 + 1, then 12,
    // then 13 gold.
    rt->SendAppPause(true);
    EXPECT_TRUE(rt->log.Contains("isPasue"));
    ASSERT_TRUE(engine::Storage::FileExists(SaveFile()));
    std::string error;
    EXPECT_EQ(ReadGameDataXml(Read(SaveFile()), error)->gold, 11);

    // Coming back is a pause notification too, and saves again.
    gm->PlusGold(1);
    rt->SendAppPause(false);
    EXPECT_EQ(rt->log.Count("isPasue"), 2);
    EXPECT_EQ(ReadGameDataXml(Read(SaveFile()), error)->gold, 12);

    gm->PlusGold(1);
    rt->SendAppQuit();
    EXPECT_TRUE(rt->log.Contains("save"));
    // A restart checks more than reading the file would, because the manager loads 13 gold just if
    // the quit also stored a matching stamp.
    NextRun();
    EXPECT_EQ(gm->GetGold(), 13);
}

// Makes every write in the user folder fail while it lives: the folder becomes read-only, and
// since the superuser writes there regardless, new files are also capped at a few bytes.
class FailingWrites final {
public:
    explicit FailingWrites(fs::path dir) : dir_(std::move(dir)) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // The default action of SIGXFSZ ends the process. Ignored, it lets the oversized write
        // fail with an error, so this must happen before the limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Lowers the soft limit and keeps the hard one, since an ordinary user could not raise a
        // hard limit again. The cap applies to the whole process, so the object should live no
        // longer than the save under test.
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is lifted before the signal gets its old handling back, so at no moment can a long
    // write end the process.
    ~FailingWrites() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
        fs::permissions(dir_, fs::perms::owner_all);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    fs::path dir_;
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SaveData, AFailedWriteKeepsTheOldFileAndStampAndIsLogged) {
    Start();
    gm->PlusGold(90);
    gm->SaveData();
    const std::string oldText = Read(SaveFile());
    const std::string oldStamp = Stamp();

    gm->PlusGold(1000);
    {
        // The inner scope ends before the checks, so the restart below runs with normal
        // permissions and limits.
        FailingWrites failing(folder);
        gm->SaveData();
    }
    EXPECT_EQ(Read(SaveFile()), oldText);
    // The stamp must stay along with the file. A new stamp beside the old file would not match its
    // time, and the next start would put the 100 gold aside.
    EXPECT_EQ(Stamp(), oldStamp);
    bool logged = false;
    for (const auto& e : rt->log.Entries()) {
        if (e.level == engine::LogLevel::Error && e.text.starts_with("cannot write the save file"))
            logged = true;
    }
    EXPECT_TRUE(logged);

    // The old progress still loads.
    NextRun();
    EXPECT_EQ(gm->GetGold(), 100);
}

TEST_F(SaveData, StampsPackAndUnpack) {
    struct Case {
        std::string text;
        bool ok;
        std::int64_t ticks;
    };
    const std::int64_t someDay = 638700000000000000LL;  // late 2024
    // Rejected texts are an empty one, a lone sign, a trailing blank and a number too large for 64
    // bits. Their ticks column is a filler and is not compared.
    const Case cases[] = {
        {std::to_string(GameManager::PackStamp(someDay)), true, someDay},
        {std::to_string(GameManager::PackStamp(0)), true, 0},
        {"42", true, 42},  // a stamp without the kind bits still names an instant
        {"", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t ticks = -1;
        EXPECT_EQ(GameManager::UnpackStamp(c.text, ticks), c.ok);
        if (c.ok) {
            EXPECT_EQ(ticks, c.ticks);
        }
    }
    EXPECT_LT(GameManager::PackStamp(someDay), 0);
}

}  // namespace
}  // namespace silkline

namespace silkline {
namespace {

using engine::StorageFaults;

// Disarms the storage's failure injection however a test ends.
struct FaultsOff final {
    // The faults are set through static calls and so outlast a test. Disarming at both ends keeps
    // an earlier test's fault out of this one and this one's out of the next, even when an ASSERT
    // returns early.
    FaultsOff() { StorageFaults::Disarm(); }
    ~FaultsOff() { StorageFaults::Disarm(); }
    FaultsOff(const FaultsOff&) = delete;
    FaultsOff& operator=(const FaultsOff&) = delete;
};

// Cuts saves short at a chosen storage step and checks what the next run loads. The three records
// differ in both gold and level count, so a mixture of two saves equals none of them.
class CutShortSaves : public SaveData {
protected:
    // Thousands of saves: in a folder in memory when there is one, where a flush costs nothing.
    void Configure(engine::RuntimeOptions& options) override {
        // The folder is chosen once and then kept, because a restart has to find the files of the
        // run before it.
        if (home_.empty()) {
            std::string pattern = "/dev/shm/silkline-test-XXXXXX";
            // mkdtemp replaces the X characters in the string itself, so pattern holds a real
            // folder name just when the call succeeds. Otherwise the fixture's ordinary folder is
            // used.
            const bool inMemory = ::access("/dev/shm", W_OK) == 0 && ::mkdtemp(pattern.data()) != nullptr;
            home_ = inMemory ? fs::path(pattern) : folder;
        }
        options.userFolder = home_;
    }
    void TearDown() override {
        // The base goes first, so that the folder is removed after the base has finished with it.
        // The error code overload keeps a failed removal from throwing.
        SaveData::TearDown();
        std::error_code ec;
        if (home_ != folder) fs::remove_all(home_, ec);
    }
    static GameData Progress(std::int32_t gold, std::size_t levels) {
        GameData d;
        d.gold = gold;
        // Progress(250, 3) gives levels with 0, 100 and 200 points, each with 2 stars.
        for (std::size_t i = 0; i < levels; ++i) d.data.emplace_back(static_cast<std::int32_t>(100 * i), 2);
        return d;
    }
    // An empty user folder and a run on it that has saved `first`.
    void StartWithSaved(const GameData& first) {
        // The runtime goes before its folder is deleted, so it cannot write into the new one.
        // Faults must be disarmed by now, or this first save could be cut as well.
        rt.reset();
        std::error_code ec;
        fs::remove_all(home_, ec);
        fs::create_directories(home_);
        NextRun();
        gm->gameData = first;
        gm->SaveData();
    }
    // The process ends where it stands (a kill stays armed while the runtime goes, so nothing
    // more reaches the disk) and the application starts again.
    void EndAndStartAgain() {
        rt.reset();
        // Disarmed after the old runtime is gone but before the new one starts, so the next run
        // reads and cleans up undisturbed.
        StorageFaults::Disarm();
        NextRun();
    }

    const GameData old_ = Progress(100, 2);
    const GameData new_ = Progress(250, 3);
    const GameData later_ = Progress(400, 4);
    fs::path home_;
};

TEST_F(CutShortSaves, AKillOrAFullDiskAtAnyStepLeavesTheOldOrTheNewProgress) {
    FaultsOff off;
    StartWithSaved(old_);
    gm->gameData = new_;
    StorageFaults::Disarm();
    // A save without faults measures how many steps there are to cut. The loops then fail steps 0
    // to steps - 1 in turn.
    gm->SaveData();
    const int steps = StorageFaults::StepsTaken();
    ASSERT_GT(steps, 8);  // the file's write, flush and rename, and the preferences' own

    for (auto kind : {StorageFaults::Kind::DiskFull, StorageFaults::Kind::Kill}) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(std::string(kind == StorageFaults::Kind::Kill ? "killed" : "disk full") +
                         " at step " + std::to_string(step));
            StartWithSaved(old_);
            gm->gameData = new_;
            StorageFaults::Arm(step, kind);
            gm->SaveData();
            EndAndStartAgain();
            // Whole records are compared, so fresh data or old gold with new levels fails too.
            EXPECT_TRUE(gm->gameData == old_ || gm->gameData == new_) << "gold " << gm->GetGold();
            EXPECT_FALSE(engine::Storage::FileExists(SaveFile().string() + ".bad"));

            // And what the cut leaves behind does not trip the saves after it.
            gm->gameData = later_;
            gm->SaveData();
            NextRun();
            EXPECT_EQ(gm->gameData, later_);
        }
    }
}

TEST_F(CutShortSaves, AFullDiskThenAKillInTheSameRunStillLeavesSavedProgress) {
    FaultsOff off;
    StartWithSaved(old_);
    gm->gameData = new_;
    StorageFaults::Disarm();
    gm->SaveData();
    const int steps = StorageFaults::StepsTaken();

    for (int full = 0; full < steps; ++full) {
        for (int kill = 0; kill < steps; ++kill) {
            SCOPED_TRACE("disk full at step " + std::to_string(full) + ", killed at step " +
                         std::to_string(kill));
            StartWithSaved(old_);
            gm->gameData = new_;
            StorageFaults::Arm(full, StorageFaults::Kind::DiskFull);
            gm->SaveData();  // fails somewhere, the run goes on
            gm->gameData = later_;
            // This replaces the disk-full fault within the same run, so the second save has to
            // cope with whatever the failed one left on disk and in memory.
            StorageFaults::Arm(kill, StorageFaults::Kind::Kill);
            gm->SaveData();
            EndAndStartAgain();
            // Either save may have got far enough to count, so three records are allowed. Falling
            // back to fresh data is not.
            EXPECT_TRUE(gm->gameData == old_ || gm->gameData == new_ || gm->gameData == later_)
                << "gold " << gm->GetGold();
        }
    }
}

TEST_F(SaveData, ADamagedOrMissingPreferencesFileLosesNoSave) {
    Start();
    gm->PlusGold(300);
    gm->SaveData();
    const std::string text = Read(SaveFile());

    // Damaged: the copy of the preferences still holds the stamp.
    Write(rt->prefs().File(), "{\"format\": \"silkline-prefs/1\", \"values\": {\"DataG");
    NextRun();
    // 10 + 300 gold: the stamp was recovered, so the save still matches it.
    EXPECT_EQ(gm->GetGold(), 310);
    EXPECT_TRUE(Logged("kept as " + (folder / "prefs.json.bad").string()));

    // Both gone: the rules start afresh, but the file is put aside before a save replaces it.
    fs::remove(rt->prefs().File());
    fs::remove(rt->prefs().BackupFile());
    // Without a stamp the manager will not load the file, yet the 310 gold stay on disk. The save
    // below must move them aside rather than overwrite them.
    NextRun();
    EXPECT_EQ(gm->GetGold(), 10);
    EXPECT_EQ(Read(SaveFile()), text);
    gm->SaveData();
    EXPECT_EQ(Read(SaveFile().string() + ".bad"), text);
    EXPECT_TRUE(Logged("no stamp names it; kept as " + SaveFile().string() + ".bad"));
}

TEST_F(SaveData, TemporaryFilesLeftByCutShortWritesAreRemovedAtStart) {
    Start();
    gm->SaveData();
    // The names that are cleaned up have a leading dot, one of the storage's own file names, then
    // .tmp- and six characters.
    const fs::path leftovers[] = {folder / ".dataDataGame.txt.tmp-a1B2c3", folder / ".prefs.json.tmp-Zz9y8x",
                                  folder / ".prefs.json.bak.tmp-000000"};
    // Each name breaks one part of that pattern: a foreign file name, a suffix that is too long,
    // and no leading dot. Such files must survive the start.
    const fs::path others[] = {folder / ".notes.txt.tmp-a1B2c3", folder / ".prefs.json.tmp-longer-name",
                               folder / "prefs.json.tmp-a1B2c3"};
    for (const auto& p : leftovers) Write(p, "half a fi");
    for (const auto& p : others) Write(p, "someone else's");
    NextRun();
    for (const auto& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : others) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(Logged("removed " + leftovers[0].string()));
}

}  // namespace
}  // namespace silkline
