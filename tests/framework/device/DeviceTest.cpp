/*
 * Checks the helpers that stand between the app and the phone: web view placement, screen facts,
 * reminders, push tokens, permissions, banners and the lit screen. The phone is simulated, so
 * tests replace the sources of its answers and read back what was handed to it. Several facts are
 * cached, and much here turns on when a kept answer is used and when the phone is asked again.
 * Banner tests use a fixture with a local server, the others one with a scene only.
 */
#include "framework/TXAppConfig.h"
#include "framework/device/TXFcm.h"
#include "framework/device/TXPermissionUtility.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/device/TXWebViewUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Screen.h"
#include "platform/host/Device.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/host/PhoneServices.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix;
using testing::ElementsAre;
using DeviceTest = SceneTest;

class BannerTest : public LocalServiceTest {
protected:
    // What a callback form logs when it is given none, with the log written out.
    static std::string LoggedWithoutCallback(Task task) {
        // The task was built by the caller before the capture starts, so its log line is seen only
        // if it is written while the task is awaited. The setting is switched back so that later
        // steps stay silent.
        Settings::Set("DEVELOPMENT_BUILD", true);
        testing::internal::CaptureStderr();
        Await(std::move(task));
        Settings::Set("DEVELOPMENT_BUILD", false);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DeviceTest, AWebViewCoversItsPartOfTheCanvasOnAnyScreen) {
    const struct {
        int screenWidth, screenHeight;
        float height, width, alignTop;
        WebView::Margins margins;
    } cases[] = {
        {1080, 1920, 634, 400, 0, {90, 247, 90, 247}},   {1080, 1920, 274, 475, -215, {5, 1135, 5, 168}},
        {1080, 2400, 634, 400, 0, {90, 487, 90, 487}},   {1536, 2048, 634, 400, 0, {288, 263, 288, 263}},
        {1920, 1080, 634, 400, 0, {706, 139, 706, 139}},
    };
    WebView& view = TXWebViewUtility::CreateObject({});
    EXPECT_TRUE(view.IsTransparent());
    for (const auto& [screenWidth, screenHeight, height, width, alignTop, margins] : cases) {
        Screen::Resize(screenWidth, screenHeight);
        // The screen's tighter side sets the scale. At 1080 x 1920 a unit is 2.25 pixels, so 400 x
        // 634 covers about 900 x 1426 and leaves 90 and 247. At 1536 x 2048 the height limits it
        // to 2.4, giving 288 and 263. An alignTop of -215 shifts 484 pixels between the second and
        // fourth margins: 652 + 484 is about 1135, and 652 - 484 is 168.
        TXWebViewUtility::TXSetViewSize(view, 9, 16, height, width, alignTop);
        EXPECT_EQ(view.GetMargins(), margins) << screenWidth << "x" << screenHeight;
    }
    Screen::Resize(1080, 2400);
    // The shares are taken of a 9:16 frame as tall as the screen. At a height of 2400 it is 1350
    // wide and overhangs the 1080 screen by 135 on each side. The side margin is 0.0765 * 1350 -
    // 135, about -31, and the others are 0.122 and 0.121 of 2400. A negative margin is a valid
    // result and must not be cut to zero.
    TXWebViewUtility::TXSetMargines(view, 9, 16, 0.122f, 0.121f, 0.0765f);
    EXPECT_EQ(view.GetMargins(), (WebView::Margins{-31, 292, -31, 290}));
}

TEST_F(DeviceTest, FactsAreAskedOnceAndRemindersCountInSeconds) {
    EXPECT_EQ(TXPlugin::GetScreenWidth(), 480);
    Screen::SetOrientation(Screen::Orientation::Landscape);
    // The width was kept from the first call, so turning the screen changes nothing until an
    // update is asked for.
    EXPECT_EQ(TXPlugin::GetScreenWidth(), 480);
    EXPECT_EQ(TXPlugin::GetScreenWidth(true), 854);

    TXPlugin::ReserveLocalPush("In a month", 30 * 86'400, 7);
    // Thirty days are 2,592,000,000 milliseconds, more than a signed 32-bit number can hold, so
    // the conversion from seconds must be done in a wider type. The exact match also needs a clock
    // that stands still between the two readings.
    EXPECT_EQ(LocalNotifications::Pending().at(7).dueUnixMilliseconds - Clock::UnixMilliseconds(), 2'592'000'000);
    // The line that runs along the top of the screen as it arrives goes with it, and so does the title.
    TXPlugin::ReserveLocalPush("Come back!", 90, 7, "New chapter", "Amberwick");
    const LocalNotifications::Reminder& reminder = LocalNotifications::Pending().at(7);
    EXPECT_EQ(reminder.message, "Come back!");
    EXPECT_EQ(reminder.ticker, "New chapter");
    EXPECT_EQ(reminder.title, "Amberwick");
    // The rest of what a phone is handed for it: the app, its icon, the delay in milliseconds, and the defaults.
    EXPECT_EQ(reminder.bundleId, Tarnix::TXAppConfig::BUNDLE_ID);
    EXPECT_EQ(reminder.iconName, "app_icon");
    EXPECT_EQ(reminder.delayMilliseconds, 90'000);
    EXPECT_EQ(reminder.id, 7);
    EXPECT_EQ(reminder.subText, "");
    EXPECT_EQ(reminder.sound, "");
    EXPECT_TRUE(reminder.autoCancel);
}

// A push service that has not registered yet answers empty: that is kept, but asked again until a token comes. Both
// roads to the token, the registration's and the device screens', keep their own.
TEST_F(DeviceTest, AnEmptyTokenIsAskedForAgainAndATokenIsKeptUntilAnUpdateIsAsked) {
    const std::pair<const char*, std::string (*)(bool)> roads[] = {{"plugin", &TXPlugin::GetPushToken},
                                                                   {"push", &TXFcm::GetPushToken}};
    for (const auto& [road, getPushToken] : roads) {
        const std::vector<std::string> answers{"", "", "tok-9", "tok-10"};
        size_t asked = 0;
        // Past the end the last answer repeats, so one ask too many fails the count below instead
        // of throwing out of range.
        Push::SetTokenSource([&] { return answers.at(std::min(asked++, answers.size() - 1)); });
        const std::pair<bool, const char*> calls[] = {{false, ""},      {false, ""},      {false, "tok-9"},
                                                      {false, "tok-9"}, {true, "tok-10"}, {false, "tok-10"}};
        // The two empty answers are each asked for anew, the third ask brings tok-9 and the fourth
        // call uses the kept one. The update makes the fourth ask, and its tok-10 is then kept. If
        // both roads shared a cache, the second would begin with tok-10 instead of an empty
        // answer.
        const size_t askedAfter[] = {1, 2, 3, 3, 4, 4};
        for (size_t i = 0; i < std::size(calls); ++i) {
            EXPECT_EQ(getPushToken(calls[i].first), calls[i].second) << road << " " << i;
            EXPECT_EQ(asked, askedAfter[i]) << road << " " << i;
        }
    }
    // The source refers to variables of the loop body, so it must not stay in place for a later
    // test.
    Push::SetTokenSource({});
}

// The token's cache holds an empty answer as stored but not there; a token that is set only when it is not empty.
TEST_F(DeviceTest, TheTokensCacheCountsAnEmptyAnswerAsNone) {
    using FcmAndroidPlugin::CACHE_KEY;
    // Returns the flag with the value, because three states must be told apart: nothing stored
    // (false, no value), an empty answer stored (false, "") and a token stored (true, its text).
    const auto cached = [] {
        std::optional<std::string> value;
        const bool isThere = FcmAndroidPlugin::GetCache(CACHE_KEY::PushToken, value);
        return std::pair{isThere, value};
    };
    EXPECT_EQ(cached(), std::pair(false, std::optional<std::string>()));
    Push::SetTokenSource([] { return std::string(); });
    TXFcm::SetPushToken();
    EXPECT_EQ(cached(), std::pair(false, std::optional<std::string>())) << "an empty answer is not set";
    TXFcm::GetPushToken(false);
    EXPECT_EQ(cached(), std::pair(false, std::optional<std::string>(""))) << "an empty answer is stored";
    Push::SetTokenSource([] { return std::string("tok-1"); });
    // The stored empty answer does not count as there, so the source is asked again even without
    // an update.
    TXFcm::GetPushToken(false);
    EXPECT_EQ(cached(), std::pair(true, std::optional<std::string>("tok-1")));
    Push::SetTokenSource({});
}

// A machine that does not tell its name is "unknown", and that answer is kept like any other until an update is asked.
TEST_F(DeviceTest, AMissingModelIsUnknownAndKeptUntilAnUpdateIsAsked) {
    std::string name;
    size_t asked = 0;
    // The name is captured by reference, so each row below can change what the machine answers.
    Device::SetModelSource([&] {
        ++asked;
        return name;
    });
    // The first row forces an ask, so the count starts at 1 whatever was kept before. In the third
    // row the machine already knows its name, but "unknown" is still the kept answer. Only the
    // update in the fourth row fetches the name.
    const struct {
        const char* name;
        bool isUpdate;
        const char* model;
        size_t asked;
    } calls[] = {{"", true, "unknown", 1},
                 {"", false, "unknown", 1},
                 {"Pixel 9", false, "unknown", 1},
                 {"Pixel 9", true, "Pixel 9", 2},
                 {"Pixel 9", false, "Pixel 9", 2}};
    for (const auto& call : calls) {
        name = call.name;
        EXPECT_EQ(TXPlugin::GetModel(call.isUpdate), call.model) << call.name << call.isUpdate;
        EXPECT_EQ(asked, call.asked) << call.name << call.isUpdate;
    }
    Device::SetModelSource({});
}

TEST_F(DeviceTest, APermissionsAnswerNamesItAndTheBareNameComesFromItsString) {
    using TXPlugin::AndroidPermission;
    EXPECT_EQ(TXPlugin::RemoveAndroidPermissionStr(TXPlugin::GetPermissionStr(AndroidPermission::CAMERA)), "CAMERA");
    // A bare name passes through unchanged, so the call can be repeated on its own result.
    EXPECT_EQ(TXPlugin::RemoveAndroidPermissionStr("CAMERA"), "CAMERA");

    std::vector<std::string> answers;
    TXPlugin::onRequestPermissionResult.Add([&](const std::string& permission) { answers.push_back(permission); });
    EXPECT_FALSE(TXPlugin::IsPermissionDisplayed(AndroidPermission::POST_NOTIFICATIONS));
    TXPlugin::ShowDialogToRequestPermission(AndroidPermission::POST_NOTIFICATIONS);
    RunFrames();
    EXPECT_TRUE(TXPlugin::IsPermissionDisplayed(AndroidPermission::POST_NOTIFICATIONS));
    // Listeners get the full permission string, while SetPermissionChecked in the next test takes
    // the bare name.
    EXPECT_THAT(answers, testing::ElementsAre("android.permission.POST_NOTIFICATIONS"));
}

TEST_F(DeviceTest, APermissionRequestWaitsForItsMark) {
    const TaskHandle task =
        StartResidentTask(TXPermissionUtility::RequestPermission(TXPlugin::AndroidPermission::POST_NOTIFICATIONS));
    // The first request makes the one object that the platform's answers go to; a second makes none.
    TXPermissionUtility::RequestPermissionResultReceiver* receiver = TXPermissionUtility::Receiver();
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->GetNode().name, "RequestPermissionResultReceiver");
    const TaskHandle again =
        StartResidentTask(TXPermissionUtility::RequestPermission(TXPlugin::AndroidPermission::CAMERA));
    EXPECT_EQ(TXPermissionUtility::Receiver(), receiver);
    std::vector<std::string> answers;
    TXPlugin::onRequestPermissionResult.Add([&](const std::string& permission) { answers.push_back(permission); });
    TXPlugin::ShowDialogToRequestPermission(TXPlugin::AndroidPermission::CAMERA);
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre("android.permission.CAMERA"));

    // A false mark does not count as an answer: the request goes on waiting for a whole second and
    // ends only when the mark is true.
    TXPermissionUtility::SetPermissionChecked("POST_NOTIFICATIONS", false);
    RunSeconds(1);
    EXPECT_TRUE(task.IsRunning());
    TXPermissionUtility::SetPermissionChecked("POST_NOTIFICATIONS", true);
    RunFrames();
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(BannerTest, AReplyHandsItsBannersOnceOrNothingWhenOneIsMalformed) {
    auto ask = [](Json query) {
        // Each call of the callback adds one list, so a callback that was not called differs from
        // one that was given no banners.
        std::vector<std::vector<TXSkeinBanner>> answers;
        Await(TXSkeinUtility::GetBanner(std::move(query), [&answers](std::vector<TXSkeinBanner> banners) {
            answers.push_back(std::move(banners));
        }));
        return answers;
    };
    EXPECT_TRUE(ask({}).empty()) << "before registration";
    RegisterReader();
    // The number of banners handed over, or -1 when the callback is not called.
    const std::pair<std::string, int> cases[] = {
        {R"([{"lead_img_path":"https://a/i.png","lead_url":"https://s/x","rank":3},{"lead_url":"https://s/y"}])", 2},
        {"[]", 0},
        {"{}", 1},
        {"7", 0},
        {"no JSON", 0},
        {"", -1},
        {"[7]", -1},
        {R"({"lead_img_path":7})", -1},
    };
    // A single object counts as a list of one, and a reply that is no list or object, such as 7 or
    // plain text, gives an empty list. An empty body or one malformed entry means that the
    // callback is not called at all.
    for (const auto& [body, count] : cases) {
        // The same path is served again with the new body, so each row replaces the reply of the
        // row before.
        Settings::Set("AD_BANNER_API", Host("banners", body));
        const auto answers = ask({{"link_id", 5}});
        EXPECT_EQ(answers.empty() ? -1 : std::ssize(answers.at(0)), count) << body;
        EXPECT_LE(answers.size(), 1u) << body;
    }
    Settings::Set("AD_BANNER_API", Host("banners", cases[0].first));
    const auto banners = ask({}).at(0);
    EXPECT_EQ(banners[0].imgPath, "https://a/i.png");
    EXPECT_EQ(banners[0].textureUrl(), "https://a/i.png");
    EXPECT_EQ(banners[0].loadUrl, "https://s/x");
    // Fields without a member of their own stay reachable by name, and an unknown name gives an
    // absent value, not an error.
    EXPECT_EQ(banners[0].GetData("rank").ToInt(), 3);
    EXPECT_TRUE(banners[0].GetData("zzz").IsAbsent());
    // A record that lacks the picture keeps no link either.
    EXPECT_EQ(banners[1].imgPath + banners[1].loadUrl, "");

    const auto calls = service.Calls("/banners");
    EXPECT_EQ(calls.at(0)["params"]["link_id"].ToInt(), 5) << "the caller's own value stands";
    // The last request came from the call with an empty query, so this is the value filled in when
    // the caller gives none.
    EXPECT_EQ(calls.back()["params"]["link_id"].ToInt(), 182);
    EXPECT_EQ(calls.back()["params"]["uid"].AsString(), TXPermanentData::GetData(TXPermanentData::KEY::UID));

    // Without a callback the method logs one line and ends. The calls were copied before this, so
    // the equal count below proves that no request went out.
    EXPECT_EQ(LoggedWithoutCallback(TXSkeinUtility::GetBanner({}, {})), "【TARNIX】Action is null\n");
    EXPECT_EQ(service.Calls("/banners").size(), calls.size()) << "nothing is asked without a callback";
}

TEST_F(BannerTest, ABannerHandsOverItsPictureAndOpensItsLinkForARegisteredReader) {
    std::vector<TexturePtr> pictures;
    auto keep = [&pictures](TexturePtr picture) { pictures.push_back(std::move(picture)); };
    // The fetch does not need the banner to live on.
    Task fetch = std::make_unique<TXSkeinBanner>(
                     Json{{"lead_img_path", Host("b.png", Texture::Create(3, 2)->EncodePng())}, {"lead_url", "u"}})
                     ->GetTexture(keep);
    // The banner was a temporary and died at the end of the statement above, so the task must own
    // whatever it still needs.
    Await(std::move(fetch));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]);

    const TXSkeinBanner banner(
        {{"lead_img_path", Host("b.png", Texture::Create(3, 2)->EncodePng())}, {"lead_url", "https://example.com/"}});
    // The reader is not registered yet, so this click must open nothing. The single record below
    // belongs to the second click.
    banner.Click();
    RegisterReader();
    banner.Click();
    EXPECT_THAT(HostRecord::SubjectsOf("LinkService::OpenStoreLink"), ElementsAre("https://example.com/"));

    const TXSkeinBanner halved(Json{{"lead_url", "https://example.com/"}});
    EXPECT_EQ(halved.loadUrl, "");
    // A failed fetch still calls back, with an empty picture, so a caller who waits for the
    // picture is always told.
    Await(halved.GetTexture(keep));
    ASSERT_EQ(pictures.size(), 2u) << "a picture that cannot be had is handed over as none";
    EXPECT_FALSE(pictures[1]);
    EXPECT_EQ(LoggedWithoutCallback(banner.GetTexture(nullptr)), "【TARNIX】Action is null\n");
    EXPECT_EQ(pictures.size(), 2u);
}

}  // namespace

namespace {
// The lit screen is handed on only when it changes; a kept text that is empty counts as absent.
TEST_F(DeviceTest, LightingGoesOnlyOnAChangeAndAnEmptyKeptTextCountsAsAbsent) {
    using namespace Tarnix;
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    // The screen starts unlit, so this call changes nothing, and neither does the repeated true.
    // Four calls therefore leave two records, "on" and "off".
    TXPlugin::SetLightingUp(false);
    TXPlugin::SetLightingUp(true);
    TXPlugin::SetLightingUp(true);
    TXPlugin::SetLightingUp(false);
    const std::string log = testing::internal::GetCapturedStderr();
    Settings::Set("DEVELOPMENT_BUILD", false);
    EXPECT_THAT(HostRecord::SubjectsOf("Device::KeepScreenLit"), ElementsAre("on", "off"));
    EXPECT_THAT(log, testing::HasSubstr("Lighting state:True"));
    EXPECT_THAT(log, testing::HasSubstr("Lighting state:False"));
    EXPECT_EQ(TXPlugin::GetPermissionStr(TXPlugin::AndroidPermission::POST_NOTIFICATIONS),
              "android.permission.POST_NOTIFICATIONS");
    EXPECT_EQ(TXPlugin::GetPlatformID(), 25);
    // Only the length is checked, as the time itself differs from run to run.
    EXPECT_EQ(TXPlugin::GetDeviceTime().size(), 19u);

    // Starts with a leftover text to show that a miss clears the variable and does not leave the
    // old value in it.
    std::string value = "left";
    EXPECT_FALSE(TXPlugin::GetCache(TXPlugin::CACHE_KEY::Idfv, value));
    EXPECT_EQ(value, "");
    TXPlugin::SetCache(TXPlugin::CACHE_KEY::Model, "");
    EXPECT_FALSE(TXPlugin::GetCache(TXPlugin::CACHE_KEY::Model, value));
    TXPlugin::SetCache(TXPlugin::CACHE_KEY::Model, "Pixel X");
    EXPECT_TRUE(TXPlugin::GetCache(TXPlugin::CACHE_KEY::Model, value));
    EXPECT_EQ(value, "Pixel X");
    // GetModel reads the same cache, so the text stored above comes back without the machine being
    // asked.
    EXPECT_EQ(TXPlugin::GetModel(false), "Pixel X");
}
}  // namespace
