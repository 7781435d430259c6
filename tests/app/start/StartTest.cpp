// What no journey can reach yet, or see: the real start scenes, on a content host without pictures.
#include <functional>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessagePopup.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/UserDao.h"
#include "app/personal/terms/PolicyDisagreePopup.h"
#include "app/start/UserRestoreSceneController.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/Device.h"
#include "platform/host/PhoneServices.h"
#include "platform/io/Prefs.h"
#include "platform/io/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "tests/support/Gestures.h"
#include "tests/support/LocalService.h"

using namespace Tarnix::TXPermanentData;
using testing::HasSubstr;
using testing::Not;

class StartTest : public LocalServiceTest {
protected:
    // Set before a test calls App::Start, so that the starts here go without the opening movie.
    StartTest() { service.Command("set openingMovie false"); }

    /// Waits until a node of that name can be tapped.
    static void Press(const std::string& name) {
        Node* button = nullptr;
        // The assertion leaves only Press when it fails, so the calling test runs on to its next
        // step. The list of areas is asked for anew on each try, and of several areas with the
        // same name the last one listed is tapped.
        ASSERT_TRUE(RunUntil([&] {
            for (const Input::Tappable& tappable : Input::TappableAreas()) {
                if (tappable.area->GetNode().name == name) button = &tappable.area->GetNode();
            }
            return button != nullptr;
        })) << name;
        Tap(*button);
    }

    static void StartAndAgree() {
        App::Start();
        // Both checks come before ButtonAgree. The two seconds afterwards let the start go on, but
        // they promise no particular state: a test that needs one waits for it itself.
        for (const char* button : {"ButtonPolicyCheck", "ButtonPrivacyPolicyCheck", "ButtonAgree"}) Press(button);
        RunSeconds(2);
    }
};

TEST_F(StartTest, UnusableSettingsAreNamedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {{"API_DOMAIN", "http://example.com"},
                                                         {"DEFAULT_AES_KEY", "short"}};
    for (const auto& [key, value] : cases) {
        // Loaded again for each case, so that the value spoiled in the last round is whole again
        // and just one setting is wrong at a time.
        service.LoadSettings();
        Settings::Set(key, value);
        // The message has to name the setting without giving its value away, since the value may
        // be a key.
        EXPECT_THAT(App::Start, testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(key), Not(HasSubstr(value)))));
    }
}

TEST_F(StartTest, ADevelopmentLogHoldsNoTokenKeyOrBody) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    // Another language than the default makes the start ask for translations. Finding that call's
    // path in the log shows that calls were logged at all; without it, the missing secrets below
    // would prove nothing.
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::fr);
    service.Command("set nickname Wren");
    testing::internal::CaptureStderr();
    StartAndAgree();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr("/api/get_translation_api.php"));
    // Read after the start, when the token and the key have been stored. Were one of them still
    // empty, the check would fail, since any text contains the empty string. "Wren" was given to
    // the service alone, so it could reach the log only through something the service sent.
    for (const std::string& secret :
         {GetData(KEY::INSTALL_TOKEN), GetData(KEY::AES_KEY), Settings::Text("DEFAULT_AES_KEY"), std::string("Wren"),
          std::string("retry_count")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST_F(StartTest, RevokingTheAgreementMakesTheNextStartAFirstOne) {
    StartAndAgree();
    const std::string uid = GetData(KEY::UID);
    // A value of no further use here, set so that its loss can be seen at the end.
    Prefs::SetInt("skin_bg_name", 1);
    CommonPopupManager::ShowPopup<PolicyDisagreePopup>(KestleConfig::POPUP_POLICY_DISAGREE)
        .ShowPopup(KestleConfig::API_GET_POLICY, "Terms");
    // The first round is called off with RightButton and has to leave the uid as it was; the
    // second, below, goes through with LeftButton.
    Press("ButtonDisagree");
    Press("RightButton");
    EXPECT_EQ(GetData(KEY::UID), uid);

    // Withdrawn, the device keeps no file of the reader's either.
    using FileUtility::CACHE_TYPE;
    const Files::Path cached = FileUtility::GetCacheDirPath(CACHE_TYPE::dlc) / "kept.bin";
    const Files::Path story = FileUtility::GetCacheDirPath(CACHE_TYPE::Story) / "4" / "88.bytes";
    // One file in each of the three places: the download cache, a title's folder in the story
    // cache, and the backup. They are written only now, after the round that was called off.
    for (const Files::Path& file : {cached, story, PrefsSaveJsonData::GetFilePath()}) Files::Write(file, "x");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BULK_DOWNLOAD_DATA, "[4]");
    Press("ButtonDisagree");
    Press("LeftButton");
    for (const Files::Path& file : {cached, story, PrefsSaveJsonData::GetFilePath()})
        EXPECT_FALSE(Files::Exists(file)) << file;
    EXPECT_FALSE(Tarnix::TXPermanentData::HasKey(PrefsDataKey::BULK_DOWNLOAD_DATA));
    // This button belongs to the first start, so waiting for it shows that the start has come
    // round again. Only then is the new uid there to be compared with the old one.
    Press("ButtonPolicyCheck");
    EXPECT_NE(GetData(KEY::UID), uid);
    EXPECT_FALSE(Prefs::HasKey("skin_bg_name"));
}

TEST_F(StartTest, ADeletedAccountIsRestoredAndTakenOverByItsCodeAndPassword) {
    RegisterReader();
    Await(CommonWebRequest::Api("/api/user_transfer_info_register_api.php",
                                {{"mail_address", "a@b.c"}, {"password", "secret"}}, false));
    // The service answers in JSON, and parsing gives the bare code to hand to the restore scene.
    const std::string code = Json::Parse(service.Command("get transfer.code")).ToString();
    service.Command("set nickname Wren");
    service.Command("set deleted true");
    // Empties the device's stored data, so that the start below makes a new reader, who then takes
    // over the deleted account.
    DeleteAll();
    StartAndAgree();

    using namespace SessionDataKey;
    // The scene is loaded directly and not reached through the buttons before it, so the session
    // values it works from have to be set first.
    SessionData::Set(RESTORE_TYPE, 2);
    SessionData::Set(PRIVATE_CODE, code);
    SessionData::Set(PASSWORD, "secret");
    CommonSceneManager::LoadSceneSync(SceneName::UserRestoreScene);
    // A backup is made and read back before the takeover; otherwise its absence later could just
    // mean that there never was one.
    PrefsSaveJsonData::SaveFirst();
    ASSERT_TRUE(PrefsSaveJsonData::Load());
    for (const char* button : {"RestoreButton", "YesButton"}) Press(button);
    // The old account's backup is gone while the message still stands: a reader who quits there keeps the new one.
    ASSERT_TRUE(RunUntil([] {
        // Only looks for the button and does not press it, because the backup has to be checked
        // while the message is still open.
        return std::ranges::any_of(Input::TappableAreas(), [](const Input::Tappable& tappable) {
            return tappable.area->GetNode().name == "CenterButton";
        });
    }));
    EXPECT_FALSE(PrefsSaveJsonData::Load());
    Press("CenterButton");
    EXPECT_FALSE(SessionData::Has(PASSWORD));

    Press("TopButton");
    Press("ButtonPolicyCheck");
    // The nickname was given to the old account, so seeing it after the new start shows whose data
    // was loaded.
    EXPECT_EQ(UserDao::nickName, "Wren");
}

// A change of panels that is still running takes no second one, whoever asks for it.
TEST_F(StartTest, ARestorePanelChangeThatIsRunningTakesNoSecond) {
    RegisterReader();
    service.Command("set deleted true");
    App::Start();
    Press("RestoreButton");
    Press("NoButton");
    // Lets the change begun by NoButton come to its end, or the first task below would itself be
    // the one turned away.
    RunSeconds(1);
    auto& restore = *Scene::FindComponent<UserRestoreSceneController>();
    const TaskHandle first = Scene::StartTask(restore.OnRestoreButton());
    const TaskHandle second = Scene::StartTask(restore.OnNoButton());
    // One frame is enough to tell them apart: the first is still at work, while the second has
    // ended without waiting for its turn.
    RunFrames(1);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
}

namespace {

struct FreeSpaceCase {
    std::int64_t freeSpace;
    bool warns;
};

class StartFreeSpaceTest : public StartTest, public testing::WithParamInterface<FreeSpaceCase> {
protected:
    // The free space is set for the whole device and would outlast the test, so the destructor
    // takes it back, also after a failed assertion.
    ~StartFreeSpaceTest() override { Device::SetFreeSpace(std::nullopt); }

    static bool IsTappable(const std::string& name) {
        return std::ranges::any_of(Input::TappableAreas(), [&](const Input::Tappable& tappable) {
            return tappable.area->GetNode().name == name;
        });
    }

    /// Whether the popup in front warns of the room.
    static bool IsWarned() {
        // No popup, or one of another kind, counts as no warning. The text is compared by its
        // beginning and without markup, so what follows the first sentence may change freely.
        const Node* popup = CommonPopupManager::TopPopup();
        if (!popup || !popup->TryGet<MessagePopup>()) return false;
        return std::ranges::any_of(popup->AllBelow<Label>(), [](const Label* label) {
            return label->PlainText().starts_with("There is not enough memory on your device.");
        });
    }
};

// The start goes on with 400 MiB free on the data's disk; with a byte less it warns, and waits for the warning to be
// closed.
TEST_P(StartFreeSpaceTest, TheStartWarnsOfTooLittleRoomAndWaitsForTheWarningToBeClosed) {
    Device::SetFreeSpace(GetParam().freeSpace);
    App::Start();
    if (GetParam().warns) {
        ASSERT_TRUE(RunUntil(IsWarned, 10));
        // Gives a start that did not wait the time to bring up its first button, which must not be
        // there yet.
        RunSeconds(2);
        EXPECT_FALSE(IsTappable("ButtonPolicyCheck"));
        Press("CenterButton");
    }
    Press("ButtonPolicyCheck");
    EXPECT_FALSE(IsWarned());
}

// 400 * 1024 * 1024 = 419430400 bytes is the smallest room that passes; 419430399 warns.
INSTANTIATE_TEST_SUITE_P(Bytes, StartFreeSpaceTest,
                         testing::Values(FreeSpaceCase{419430400, false}, FreeSpaceCase{419430399, true}));

struct InstallCase {
    const char* name;
    // Answers for one scheme: installed, not installed, or no value where the phone cannot tell.
    std::function<std::optional<bool>(const std::string& scheme)> installed;
    int installType, playerType;
};

class StartInstallTest : public StartTest, public testing::WithParamInterface<InstallCase> {
protected:
    // The source serves all tests in the process, so an empty one is put back.
    ~StartInstallTest() override { InstalledApps::SetSource({}); }
};

// A reader not yet placed is asked for the other titles' apps: one found makes her a known player, none or a phone that
// cannot tell leaves her a new one with her player type as it was.
TEST_P(StartInstallTest, TheInstalledAppsPlaceANewReader) {
    service.Command("set installType 0");
    InstalledApps::SetSource(GetParam().installed);
    // Set to 1 beforehand, so that a type left as it was can be told from one changed to 2.
    UserDao::playerType = 1;
    StartAndAgree();
    ASSERT_TRUE(RunUntil([] { return UserDao::userInstallType != 0; }, 20));
    EXPECT_EQ(UserDao::userInstallType, GetParam().installType);
    EXPECT_EQ(UserDao::playerType, GetParam().playerType);
    // A known player is shown the second top picture, any other reader the first.
    RunSeconds(1);
    std::vector<std::string> pictures;
    // Exactly one top picture may be asked for; a second would mean that the first was chosen
    // before the reader had been placed.
    for (const std::string& path : TakePaths()) {
        if (path.starts_with("/top/")) pictures.push_back(path);
    }
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].starts_with("/top/top2."), GetParam().playerType == 2) << pictures[0];
}

// A start in another language than the default one asks for the titles' translations, with the language's number.
TEST_F(StartTest, AStartInAnotherLanguageAsksForTheTitlesTranslations) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::fr);
    StartAndAgree();
    const auto calls = service.Calls("/api/get_translation_api.php");
    ASSERT_FALSE(calls.empty());
    // The number has to be sent as a JSON integer, and not as text that merely reads as 1.
    EXPECT_TRUE(calls.front()["params"]["language_code"].IsInt());
    EXPECT_EQ(calls.front()["params"]["language_code"].ToInt(), 1);
    EXPECT_EQ(calls.front()["params"]["translation_type"].ToInt(), 1);
}

// "One" says yes to the first question and no to those after it. Its counter sits behind a shared
// pointer because std::function copies the lambda: the copies then count together, and the call
// can raise the count without the lambda being mutable.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartInstallTest,
    testing::Values(InstallCase{"None", [](const std::string&) { return false; }, 1, 1},
                    InstallCase{"One", [asked = std::make_shared<int>(0)](const std::string&) { return ++*asked == 1; },
                                2, 2},
                    InstallCase{"Unknown", [](const std::string&) { return std::nullopt; }, 1, 1}),
    [](const testing::TestParamInfo<InstallCase>& info) { return info.param.name; });

}  // namespace
