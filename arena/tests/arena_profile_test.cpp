// The player's arena profile: the avatar picked from the gallery (every kind
// of answer, the file kept whole and small, read again after a restart) and
// the nickname window's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_nickname.h"
#include "arena/view/arena_gallery_picker.h"
#include "arena/view/arena_view_avatar.h"
#include "arena/view/arena_view_enter_name.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/ui/input_field.h"

namespace {

using ArenaView::ArenaGalleryPicker;
using ArenaView::ArenaViewAvatar;
using Answer = ArenaGalleryPicker::Answer;

// The gallery's scripted answer.
class ScriptedGallery : public ArenaGalleryPicker {
public:
    Answer answer;
    // The world and the requested type are ignored, so a test decides the outcome by setting
    // `answer` before the pick.
    Answer Pick(platform::World&, const std::string&) override { return answer; }
};

// The fixture wires one avatar view to the scripted gallery and counts its loading events. The
// picture and its path are statics of the view, not members of the object, so a test that plays a
// restart has to clear the picture by hand.
class ArenaProfileTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        avatar = world().CreateObject("Avatar").AddComponent<ArenaViewAvatar>();
        avatar->picker = gallery;
        // Both handlers are added before Init, so a load that Init itself performs is counted too.
        // Tests zero the counters just before the step they measure.
        avatar->OnAvatarLoadStart.Add([this] { ++starts; });
        avatar->OnAvatarLoaded.Add([this] { ++loads; });
        avatar->Init();
    }
    // A JPG of that size in the data folder.
    std::string Picture(const std::string& name, int w, int h) {
        platform::Texture2D picture(w, h, {200, 40, 40, 255});
        // The bytes are JPG whatever extension the name has, so a picture can also be stored under
        // a name that is not a picture's.
        const auto bytes = picture.EncodeToJPG();
        const std::string path = world().files().DataPath() + "/" + name;
        // The string is built from the byte range, not from a C string, so zero bytes inside the
        // JPG survive. EXPECT is used because gtest's ASSERT returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(world().files().WriteText(path, std::string(bytes.begin(), bytes.end())));
        return path;
    }
    std::string Garbage() {
        const std::string path = world().files().DataPath() + "/broken.jpg";
        EXPECT_TRUE(world().files().WriteText(path, "not a picture"));
        return path;
    }

    // The fixture keeps its own pointer to the picker, typed as the script, so a test can change
    // the answer after the view has been given it.
    std::shared_ptr<ScriptedGallery> gallery = std::make_shared<ScriptedGallery>();
    ArenaViewAvatar* avatar = nullptr;
    int starts = 0;
    int loads = 0;
};

TEST_F(ArenaProfileTest, EveryGalleryAnswerEndsTheLoadingAndOnlyADecodedPictureChangesTheAvatar) {
    EXPECT_EQ(ArenaViewAvatar::avatar, nullptr) << "no file: the default";
    EXPECT_EQ(ArenaViewAvatar::url, world().files().DataPath() + "/avatar.jpg");
    struct Case {
        const char* what;
        Answer::Kind kind;
        std::string path;
        bool changes;
        // The longer side in pixels after the pick. A 64x40 picture keeps 64, since small ones are
        // not enlarged, while 1500x900 comes down to 512. It is not read for cases that change
        // nothing.
        int side;  // of the stored picture
    } cases[] = {
        {"nothing picked", Answer::Kind::Nothing, "", false, 0},
        {"access denied", Answer::Kind::Denied, "", false, 0},
        {"a missing file", Answer::Kind::Path, "/no/such.jpg", false, 0},
        {"undecodable", Answer::Kind::Path, Garbage(), false, 0},
        {"small", Answer::Kind::Path, Picture("small.jpg", 64, 40), true, 64},
        {"huge", Answer::Kind::Path, Picture("huge.jpg", 1500, 900), true, 512},
    };
    // The order matters. The four refused answers run while the avatar is still null, then "small"
    // sets it and "huge" replaces it, and the size checks after the loop rely on "huge" being
    // last.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto before = ArenaViewAvatar::avatar;
        gallery->answer = {k.kind, k.path};
        int called = 0;
        starts = loads = 0;
        avatar->PickImage([&] { ++called; });
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(loads, 1) << "the cover always goes";
        // The callback reports success only: a refused or unreadable pick ends the loading without
        // calling it.
        EXPECT_EQ(called, k.changes ? 1 : 0);
        if (!k.changes) {
            EXPECT_EQ(ArenaViewAvatar::avatar, before);
            continue;
        }
        // A fatal check, because the next lines dereference the picture.
        ASSERT_NE(ArenaViewAvatar::avatar, nullptr);
        EXPECT_EQ(std::max(ArenaViewAvatar::avatar->width(), ArenaViewAvatar::avatar->height()), k.side);
        // The stored file is the scaled picture.
        platform::Texture2D stored;
        // The file is decoded afresh here, so the check covers what was written to disk and not
        // just the picture in memory.
        const auto bytes = world().files().ReadText(ArenaViewAvatar::url);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(stored.LoadImage({bytes->begin(), bytes->end()}));
        EXPECT_EQ(std::max(stored.width(), stored.height()), k.side);
    }
    EXPECT_EQ(ArenaViewAvatar::avatar->width(), 512);
    // The proportions are kept: 900 * 512 / 1500 = 307.2, stored as 307.
    EXPECT_EQ(ArenaViewAvatar::avatar->height(), 307);
    // A pick without a callback is fine.
    gallery->answer = {Answer::Kind::Path, Picture("again.jpg", 30, 30)};
    avatar->PickImage();
    EXPECT_EQ(ArenaViewAvatar::avatar->width(), 30);
}

TEST_F(ArenaProfileTest, TheAvatarFileIsReadAgainAfterARestartAndADamagedOneLeavesTheDefault) {
    // The longer side, 120, is under the 512 limit, so the stored picture keeps its height and the
    // check after the restart can expect exactly 120.
    gallery->answer = {Answer::Kind::Path, Picture("pick.jpg", 80, 120)};
    avatar->PickImage();
    const platform::Color picked = ArenaViewAvatar::AvatarColor();
    // A new run of the app: the statics are empty, the file is there.
    ArenaViewAvatar::avatar = nullptr;
    avatar->Init();
    ASSERT_NE(ArenaViewAvatar::avatar, nullptr);
    EXPECT_EQ(ArenaViewAvatar::avatar->height(), 120);
    // JPG is lossy, so the colour is compared within a tolerance.
    EXPECT_NEAR(ArenaViewAvatar::AvatarColor().r, picked.r, 0.05f);

    ASSERT_TRUE(world().files().WriteText(ArenaViewAvatar::url, "damaged"));
    // Cleared again, otherwise the picture from the previous Init would still be there and a null
    // result would prove nothing about the damaged file.
    ArenaViewAvatar::avatar = nullptr;
    loads = 0;
    avatar->Init();
    EXPECT_EQ(ArenaViewAvatar::avatar, nullptr);
    EXPECT_EQ(ArenaViewAvatar::AvatarColor().r, ArenaViewAvatar::kDefaultAvatar.r);
    // A file that fails to decode still raises the loaded event, so a loading cover cannot stay
    // up.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(world().log().Contains("does not decode"));
}

TEST_F(ArenaProfileTest, TheDesktopGalleryAnswersWithItsNewestJpgOrNothing) {
    // The base picker itself, not the scripted one: it searches the "gallery" folder under the
    // data path.
    ArenaGalleryPicker desktop;
    // The folder does not exist yet, which counts as nothing picked and not as an error.
    EXPECT_EQ(desktop.Pick(world(), "image/*").kind, Answer::Kind::Nothing);
    const std::filesystem::path folder = std::filesystem::path(world().files().DataPath()) / "gallery";
    std::filesystem::create_directories(folder);
    (void)Picture("gallery/old.jpg", 10, 10);
    (void)Picture("gallery/notes.txt", 10, 10);
    // The upper-case extension checks that the picker compares extensions without regard to case.
    const std::string newest = Picture("gallery/new.JPG", 10, 10);
    // Files written in quick succession can carry equal times, so the older one is set back an
    // hour to make the newest unambiguous.
    std::filesystem::last_write_time(folder / "old.jpg",
                                     std::filesystem::last_write_time(newest) - std::chrono::hours(1));
    const Answer answer = desktop.Pick(world(), "image/*");
    EXPECT_EQ(answer.kind, Answer::Kind::Path);
    EXPECT_EQ(std::filesystem::path(answer.path).filename(), "new.JPG");
}

TEST_F(ArenaProfileTest, TheNameWindowSavesANameWithinTheRulesOnly) {
    auto saves = Template::Scriptable::GameDataObject::GetData()->main.saves;
    platform::GameObject& o = world().CreateObject("Arena");
    auto* record = o.AddComponent<Arena::Arena_DataController>();
    record->saveData = saves.get();
    record->Init();
    platform::GameObject& windowObject = world().CreateObject("NameWindow");
    auto* name = windowObject.AddComponent<ArenaView::ArenaViewEnterName>();
    name->window = &windowObject;
    name->inputField = world().CreateObject("Field").AddComponent<platform::InputField>();
    name->Init(*record, nullptr);
    EXPECT_EQ(name->inputField->characterLimit, static_cast<int>(Arena::ArenaNickname::kMaxLength));
    struct Case {
        const char* typed;
        // "R" is one character and too short, "Ro" is just long enough. Spaces at the ends are
        // trimmed before the length counts, so three spaces are refused and "  Robin  " is stored
        // as "Robin". Tags are kept as typed.
        const char* stored;  // null: refused, the window stays
    } cases[] = {{"R", nullptr},           {"   ", nullptr},       {"Ro", "Ro"},
                 {"  Robin  ", "Robin"},   {"<b>Big</b>", "<b>Big</b>"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        int closed = 0;
        name->Show([&] { ++closed; });
        EXPECT_TRUE(name->inputField->isFocused());
        name->inputField->SetText(k.typed);
        // Taken before the save, as a refused name must leave this one in the store.
        const std::string before = record->Data().nickname;
        EXPECT_EQ(name->SaveName(), k.stored != nullptr);
        EXPECT_EQ(name->IsShown(), k.stored == nullptr);
        EXPECT_EQ(closed, k.stored ? 1 : 0);
        Arena::Arena_DataController::ArenaData stored;
        // The name is parsed back from the saved JSON and not taken from the record, so a change
        // that never reached the store would fail.
        ASSERT_TRUE(platform::FromJson(saves->GetString(Prefs::ArenaData), stored));
        EXPECT_EQ(stored.nickname, k.stored ? std::string(k.stored) : before);
        // A refused name leaves the window open, so it is closed here before the next case shows
        // it again.
        name->Hide();
    }
    // The field takes no more than the rules allow.
    name->Show({});
    name->inputField->SetText("");
    name->inputField->AppendText("abcdefghijklmnopqrstuvwxyz");
    // All 26 letters are ASCII, one code point each, so the count equals the number of characters
    // the field let through.
    EXPECT_EQ(Arena::ArenaNickname::CodePoints(name->inputField->text()), Arena::ArenaNickname::kMaxLength);
}

}  // namespace
