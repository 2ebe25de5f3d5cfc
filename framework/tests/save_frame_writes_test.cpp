#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/save/saves_data_object_json.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::SavesDataObjectJson;

// Runs a step of the test inside a frame, as game code calls the store.
struct InFrame : platform::Component {
    std::function<void()> work;
    void Update() override {
        if (auto w = std::move(work)) w();
    }
};

std::string OnDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class SaveFrameWritesTest : public platform::testing::WorldTest {
protected:
    std::filesystem::path SavePath() { return dataDir_ / "Save.json"; }
    std::filesystem::path BackupPath() { return dataDir_ / "Save.json.bak"; }
    void InNextFrame(std::function<void()> work) {
        if (!runner_) runner_ = world().CreateObject("runner").AddComponent<InFrame>();
        runner_->work = std::move(work);
        world().Step(1.0f / 60);
    }
    InFrame* runner_ = nullptr;
};

// Three saves of three states in one frame, and the same three saves made one
// by one outside a frame: the same file and backup, from one write of each.
TEST_F(SaveFrameWritesTest, SavesOfOneFrameBecomeOneWriteOfTheLastState) {
    const auto saveThree = [](SavesDataObjectJson& store) {
        for (int points : {10, 20, 30}) {
            store.SetPref(Prefs::Points, points);
            EXPECT_TRUE(store.Save());
        }
    };
    std::string oneByOne, oneByOneBackup;
    {
        SavesDataObjectJson store;
        store.SetPref(Prefs::Points, 5);
        ASSERT_TRUE(store.Save());
        saveThree(store);
        oneByOne = OnDisk(SavePath());
        oneByOneBackup = OnDisk(BackupPath());
    }
    std::filesystem::remove(SavePath());
    std::filesystem::remove(BackupPath());

    SavesDataObjectJson store;
    store.SetPref(Prefs::Points, 5);
    ASSERT_TRUE(store.Save());
    const int before = world().files().writeCount();
    InNextFrame([&] {
        saveThree(store);
        EXPECT_EQ(world().files().writeCount(), before);  // nothing written inside the frame
        // What the frame reads is what it saved.
        EXPECT_EQ(world().files().ReadText(SavePath().string()).value_or(""), store.saveRecord().ToJson());
    });
    EXPECT_EQ(world().files().writeCount(), before + 2);  // the backup and the file, once each
    EXPECT_EQ(OnDisk(SavePath()), oneByOne);
    EXPECT_EQ(OnDisk(BackupPath()), oneByOneBackup);
    EXPECT_NE(oneByOne.find("{\"type\":1,\"intVal\":30,"), std::string::npos);
    EXPECT_NE(oneByOneBackup.find("{\"type\":1,\"intVal\":20,"), std::string::npos);

    // The next frame's save keeps this frame's file as its backup.
    InNextFrame([&] {
        store.SetPref(Prefs::Points, 40);
        store.Save();
    });
    EXPECT_EQ(OnDisk(BackupPath()), oneByOne);
}

// The caller hears of its save once the file holds it, not before; a write
// that fails at the frame's end is heard as failed and keeps the old file.
TEST_F(SaveFrameWritesTest, WhenSavedHearsTheWriteAfterItLandsOrFails) {
    SavesDataObjectJson store;
    ASSERT_TRUE(store.Save());
    std::vector<std::string> heard;
    InNextFrame([&] {
        store.SetPref(Prefs::Points, 70);
        store.Save();
        store.WhenSaved([&](bool ok) {
            heard.push_back(std::string(ok ? "written" : "failed") +
                            (OnDisk(SavePath()).find("\"intVal\":71,") != std::string::npos ? ", on disk" : ", not on disk"));
        });
        store.SetPref(Prefs::Points, 71);
        store.Save();  // a later save of the frame carries the first one's state
        EXPECT_TRUE(heard.empty());
    });
    EXPECT_EQ(heard, std::vector<std::string>{"written, on disk"});

    // Nothing waiting: heard at once.
    heard.clear();
    store.WhenSaved([&](bool ok) { heard.push_back(ok ? "at once" : "failed"); });
    EXPECT_EQ(heard, std::vector<std::string>{"at once"});

    const std::string kept = OnDisk(SavePath());
    heard.clear();
    InNextFrame([&] {
        world().files().SetFailWrites(true);
        store.SetPref(Prefs::Points, 80);
        EXPECT_TRUE(store.Save());  // queued: the failure comes at the frame's end
        store.WhenSaved([&](bool ok) { heard.push_back(ok ? "written" : "failed"); });
    });
    world().files().SetFailWrites(false);
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    EXPECT_TRUE(SavesDataObjectJson::LastWriteFailed);
    EXPECT_TRUE(world().log().Contains("could not write the save file"));
    EXPECT_EQ(OnDisk(SavePath()), kept);
}

// A child process saves a level's worth of progress every frame (several
// saves a frame, as a level end does) and reports each finished frame; killed
// at a random moment, it leaves a save that reads and holds every finished frame.
TEST_F(SaveFrameWritesTest, KilledAtRandomFramesTheSaveStaysReadableWithEveryFinishedFrame) {
    std::mt19937 random(34);
    for (int run = 0; run < 50; ++run) {
        const std::filesystem::path folder = dataDir_ / ("run" + std::to_string(run));
        std::filesystem::create_directories(folder);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            platform::WorldOptions o;
            o.dataDir = folder;
            o.echoLog = false;
            platform::World world(o);
            SavesDataObjectJson store;
            auto* runner = world.CreateObject("runner").AddComponent<InFrame>();
            for (int frame = 1;; ++frame) {
                runner->work = [&store, frame] {
                    store.SetPref(Prefs::CompletedLevels, frame);
                    store.Save();
                    store.SetPref(Prefs::Points, frame * 10);
                    store.Save();
                };
                world.Step(1.0f / 60);
                if (::write(pipe[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
            }
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int finished = 0, frame = 0;
        while (::read(pipe[0], &frame, sizeof frame) == sizeof frame) finished = frame;
        ::close(pipe[0]);

        platform::WorldOptions o;
        o.dataDir = folder;
        o.echoLog = false;
        platform::World reader(o);
        SavesDataObjectJson store;
        const int levels = store.GetInt(Prefs::CompletedLevels);
        EXPECT_GE(levels, finished) << "run " << run;
        EXPECT_LE(levels, finished + 1) << "run " << run;
        // The last finished frame is there whole (the frame in flight may have
        // landed its backup only).
        if (levels == finished) EXPECT_EQ(store.GetInt(Prefs::Points), levels * 10) << "run " << run;
        EXPECT_FALSE(reader.log().Contains("unreadable")) << "run " << run;
    }
}

}  // namespace
