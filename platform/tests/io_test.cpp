/*
 * Exercises file access, stored settings, the clock and the device record. The file tests share a
 * fixture that gives each test its own temporary root with a data and an assets folder, and the
 * settings tests store through the same Files object, so its simulated write failures reach them
 * too. The clock runs on a time source that the test moves by hand, which makes its results exact.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>

#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

class IoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. A folder left by an earlier
        // process with the same id is cleared before use.
        root_ = fs::temp_directory_path() /
                ("keldrath_io_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        files_ = std::make_unique<Files>(root_ / "data", root_ / "assets");
    }
    void TearDown() override {
        std::error_code ec;
        // Write permission comes back first, because the read-only test takes it away and entries
        // could not be removed without it. The error code overloads keep a missing data folder
        // from throwing during teardown.
        fs::permissions(root_ / "data", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    void WriteAsset(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the text is flushed and the file closed by the end of the
        // statement, before the test reads it.
        std::ofstream(root_ / "assets" / name) << text;
    }

    fs::path root_;
    std::unique_ptr<Files> files_;
};

TEST_F(IoTest, WriteReadAndFileOperations) {
    const std::string save = files_->DataPath() + "/Save.json";
    EXPECT_TRUE(fs::is_directory(root_ / "data"));  // created on demand
    // A file that does not exist gives a result that tests false, which callers can tell apart
    // from empty text.
    EXPECT_FALSE(files_->ReadText(save));
    ASSERT_TRUE(files_->WriteText(save, "first"));
    ASSERT_TRUE(files_->WriteText(save, "second"));
    EXPECT_EQ(files_->ReadText(save), "second");
    EXPECT_EQ(files_->ReadText("Save.json"), "second");  // relative to the data folder
    // Only the target is left behind: no temporary files.
    EXPECT_EQ(files_->List(files_->DataPath()), (std::vector<std::string>{"Save.json"}));

    // Absolute and relative names can be mixed in one call, as both lead to the data folder.
    ASSERT_TRUE(files_->Copy(save, "Backup.json"));
    ASSERT_TRUE(files_->Rename("Backup.json", "Moved.json"));
    EXPECT_EQ(files_->ReadText("Moved.json"), "second");
    EXPECT_TRUE(files_->Delete("Moved.json"));
    EXPECT_FALSE(files_->Exists("Moved.json"));
    EXPECT_TRUE(files_->Delete("Moved.json"));  // already gone counts as done
    // Unlike Delete, Rename treats a missing source as a failure.
    EXPECT_FALSE(files_->Rename("Missing.json", "Other.json"));

    ASSERT_TRUE(files_->WriteText("deep/folder/x.txt", "x"));  // folders created
    EXPECT_EQ(files_->ReadText("deep/folder/x.txt"), "x");
}

TEST_F(IoTest, FailedWriteKeepsOldContent) {
    ASSERT_TRUE(files_->WriteText("Save.json", "old"));
    files_->SetFailWrites(true);
    EXPECT_FALSE(files_->WriteText("Save.json", "new"));
    EXPECT_EQ(files_->ReadText("Save.json"), "old");
    EXPECT_EQ(files_->List(files_->DataPath()), (std::vector<std::string>{"Save.json"}));  // temporary removed
    files_->SetFailWrites(false);

    // A folder that cannot exist (its name is taken by a file).
    ASSERT_TRUE(files_->WriteText("blocker", "file"));
    // A regular file stands where the folder would have to be, and the failure comes back as false
    // rather than as an exception.
    EXPECT_FALSE(files_->WriteText("blocker/Save.json", "new"));
}

TEST_F(IoTest, WriteIntoReadOnlyFolderFails) {
    ASSERT_TRUE(files_->WriteText("Save.json", "old"));
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    // Without write permission on the folder no new entry can be made in it, while existing files
    // can still be opened. Save.json itself stays writable, so overwriting it in place would
    // succeed here; the expected failure shows that a write needs a new entry.
    fs::permissions(root_ / "data", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(files_->WriteText("Save.json", "new"));
    EXPECT_EQ(files_->ReadText("Save.json"), "old");
}

TEST_F(IoTest, StaleTemporaryFilesOfEndedWritersAreRemoved) {
    // Also creates the data folder, which the plain streams below do not do.
    ASSERT_TRUE(files_->WriteText("Save.json", "{}"));
    // Signal 0 delivers nothing and just tests whether the process exists. Other errors, such as a
    // lack of permission, still mean that it does, so the search goes on until ESRCH.
    pid_t ended = 4194304;  // above the largest process id Linux hands out by default
    while (::kill(ended, 0) == 0 || errno != ESRCH) ++ended;
    const std::string stale = ".Save.json.tmp" + std::to_string(ended) + "_3";
    // The parent process is alive while the test runs, so its file may still be in use and has to
    // stay.
    const std::string running = ".Save.json.tmp" + std::to_string(::getppid()) + "_0";
    const std::string own = ".Save.json.tmp" + std::to_string(::getpid()) + "_0";
    // One of these five may go. Besides the files of live processes, the name with x in place of a
    // process id and the one without a leading dot must be left alone.
    for (const std::string& name : {stale, running, own, std::string(".Save.json.tmpx_1"), std::string("notes.tmp1_1")})
        std::ofstream(root_ / "data" / name) << "partial";
    EXPECT_EQ(files_->RemoveStaleTemporaries(), 1);
    EXPECT_FALSE(files_->Exists(stale));
    for (const std::string& kept : {running, own, std::string(".Save.json.tmpx_1"), std::string("notes.tmp1_1")})
        EXPECT_TRUE(files_->Exists(kept)) << kept;
    EXPECT_EQ(files_->ReadText("Save.json"), "{}");
}

// A relative data folder is made absolute once, where it is given: paths
// built from DataPath() land in it, not in a copy of it inside itself, and
// stale temporary files are listed and removed in the same folder.
TEST_F(IoTest, ARelativeDataFolderIsAppliedOnce) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is put back right after construction,
    // before an assertion can leave the test early.
    fs::current_path(root_);
    Files files("d1", "assets");
    fs::current_path(before);  // later changes of the working folder change nothing either
    EXPECT_TRUE(files.dataDir().is_absolute());
    EXPECT_EQ(fs::path(files.DataPath()), root_ / "d1");
    ASSERT_TRUE(files.WriteText(files.DataPath() + "/Save.json", "{}"));
    EXPECT_TRUE(fs::exists(root_ / "d1" / "Save.json"));
    EXPECT_FALSE(fs::exists(root_ / "d1" / "d1"));
    pid_t ended = 4194304;
    while (::kill(ended, 0) == 0 || errno != ESRCH) ++ended;
    const std::string stale = ".Save.json.tmp" + std::to_string(ended) + "_3";
    std::ofstream(root_ / "d1" / stale) << "partial";
    EXPECT_EQ(files.RemoveStaleTemporaries(), 1);
    EXPECT_FALSE(fs::exists(root_ / "d1" / stale));
}

TEST_F(IoTest, ResourcesTryKnownExtensions) {
    WriteAsset("Levels.json", "{}");
    WriteAsset("Texts.csv", "a;b");
    WriteAsset("plain", "p");
    // The name is tried with extensions added and also as it stands, which is how plain and the
    // full Levels.json are found.
    EXPECT_EQ(files_->LoadResourceText("Levels"), "{}");
    EXPECT_EQ(files_->LoadResourceText("Texts"), "a;b");
    EXPECT_EQ(files_->LoadResourceText("plain"), "p");
    EXPECT_EQ(files_->LoadResourceText("Levels.json"), "{}");
    EXPECT_FALSE(files_->LoadResourceText("Missing"));
}

TEST_F(IoTest, StoredSettingsSurviveReloadAndKeepTypes) {
    {
        StoredSettings s(*files_);
        EXPECT_EQ(s.GetInt("missing", 5), 5);
        s.SetInt("coins", 120);
        s.SetFloat("volume", 0.1f);
        s.SetFloat("whole", 2.0f);
        s.SetString("name", "Ari \"the\" archer");
        s.SetInt("gone", 1);
        // Removed before the save, so the key must not reach the file.
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    // A second object has no values from the first in memory, so what it returns was read from the
    // file.
    StoredSettings s(*files_);
    EXPECT_EQ(s.GetInt("coins"), 120);
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);
    EXPECT_EQ(s.GetFloat("whole"), 2.0f);  // a whole float stays a float
    EXPECT_EQ(s.GetString("name"), "Ari \"the\" archer");
    EXPECT_FALSE(s.HasKey("gone"));
    // The wrong type reads as the default.
    EXPECT_EQ(s.GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("name", -1), -1);

    files_->SetFailWrites(true);
    s.DeleteAll();
    EXPECT_FALSE(s.Save());
    // Staying dirty after a failed save keeps the change pending for another attempt.
    EXPECT_TRUE(s.dirty());
    // Drops the cleared state held in memory, so the next read loads the file again and finds 120.
    s.Unload();
    EXPECT_EQ(s.GetInt("coins"), 120);  // the failed save changed nothing on disk
}

TEST_F(IoTest, StoredSettingsIgnoreUnreadableFile) {
    // Broken text acts as empty settings, and the next successful save replaces it with a readable
    // file.
    ASSERT_TRUE(files_->WriteText("settings.json", "{not json"));
    StoredSettings s(*files_);
    EXPECT_FALSE(s.HasKey("anything"));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
    StoredSettings again(*files_);
    EXPECT_EQ(again.GetInt("a"), 1);
}

TEST(ClockTest, FollowsItsSourceFromAFixedStart) {
    double now = 100.0;
    Clock clock;
    // The source reads now by reference, so adding to the variable is what passes time.
    clock.SetRealTimeSource([&] { return now; });
    const DateTime start = DateTime::FromParts(2024, 2, 28, 23, 0, 0, 0, DateTimeKind::Utc);
    clock.SetStart(start);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    now += 3600.5;
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(3600.5));
    // 23:00 on 28 February plus 3600.5 seconds is half a second past midnight on the 29th; one
    // more day gives 1 March.
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(clock.UtcNow().Day(), 1);  // via Feb 29: 2024 is a leap year
    EXPECT_EQ(clock.UtcNow().Month(), 3);

    const DateTime fixed = DateTime::FromParts(2030, 1, 1);
    clock.SetFixed(fixed);
    // A fixed clock ignores its source, but Advance still moves it.
    now += 50;
    EXPECT_EQ(clock.UtcNow(), fixed);
    clock.Advance(10);
    EXPECT_EQ(clock.UtcNow(), fixed.AddSeconds(10));
    clock.ClearFixed();
    now += 5;
    // Time resumes from the fixed value, not from the source's total: 10 seconds advanced plus 5
    // passed since make 15, and the 50 that went by while fixed are not caught up.
    EXPECT_EQ(clock.UtcNow(), fixed.AddSeconds(15));

    clock.SetUtcOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    // The offset affects Now alone. The source stands still between the two calls, so the
    // difference is exactly two hours.
    EXPECT_EQ(clock.Now() - clock.UtcNow(), TimeSpan(2, 0, 0));
}

TEST(DeviceTest, RecordsWhatWouldLeaveTheProcess) {
    Device d;
    EXPECT_EQ(d.platform, "Android");
    EXPECT_EQ(d.reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    d.OpenURL("https://example.org/store");
    d.Vibrate();
    d.Vibrate();
    EXPECT_EQ(d.openedUrls(), (std::vector<std::string>{"https://example.org/store"}));
    EXPECT_EQ(d.vibrationCount(), 2);
    // A plain field that the test can set, from which IsOnline takes its answer.
    d.reachability = NetworkReachability::NotReachable;
    EXPECT_FALSE(d.IsOnline());
}

}  // namespace
}  // namespace platform
