#include "framework/device/TXFcm.h"
#include "framework/device/TXPermissionUtility.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/device/TXWebViewUtility.h"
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
using BannerTest = LocalServiceTest;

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
    for (const auto& [screenWidth, screenHeight, height, width, alignTop, margins] : cases) {
        Screen::Resize(screenWidth, screenHeight);
        TXWebViewUtility::TXSetViewSize(view, 9, 16, height, width, alignTop);
        EXPECT_EQ(view.GetMargins(), margins) << screenWidth << "x" << screenHeight;
    }
    Screen::Resize(1080, 2400);
    TXWebViewUtility::TXSetMargines(view, 9, 16, 0.122f, 0.121f, 0.0765f);
    EXPECT_EQ(view.GetMargins(), (WebView::Margins{-31, 292, -31, 290}));
}

TEST_F(DeviceTest, FactsAreAskedOnceAndRemindersCountInSeconds) {
    EXPECT_EQ(TXPlugin::GetScreenWidth(), 480);
    Screen::SetOrientation(Screen::Orientation::Landscape);
    EXPECT_EQ(TXPlugin::GetScreenWidth(), 480);
    EXPECT_EQ(TXPlugin::GetScreenWidth(true), 854);

    TXPlugin::ReserveLocalPush("In a month", 30 * 86'400, 7);
    EXPECT_EQ(LocalNotifications::Pending().at(7).dueUnixMilliseconds - Clock::UnixMilliseconds(), 2'592'000'000);
    // The line that runs along the top of the screen as it arrives goes with it, and so does the title.
    TXPlugin::ReserveLocalPush("Come back!", 90, 7, "New chapter", "Amberwick");
    const LocalNotifications::Reminder& reminder = LocalNotifications::Pending().at(7);
    EXPECT_EQ(reminder.message, "Come back!");
    EXPECT_EQ(reminder.ticker, "New chapter");
    EXPECT_EQ(reminder.title, "Amberwick");
}

// A push service that has not registered yet answers empty: that is kept, but asked again until a token comes. Both
// roads to the token, the registration's and the device screens', keep their own.
TEST_F(DeviceTest, AnEmptyTokenIsAskedForAgainAndATokenIsKeptUntilAnUpdateIsAsked) {
    const std::pair<const char*, std::string (*)(bool)> roads[] = {{"plugin", &TXPlugin::GetPushToken},
                                                                   {"push", &TXFcm::GetPushToken}};
    for (const auto& [road, getPushToken] : roads) {
        const std::vector<std::string> answers{"", "", "tok-9", "tok-10"};
        size_t asked = 0;
        Push::SetTokenSource([&] { return answers.at(std::min(asked++, answers.size() - 1)); });
        const std::pair<bool, const char*> calls[] = {{false, ""},      {false, ""},      {false, "tok-9"},
                                                      {false, "tok-9"}, {true, "tok-10"}, {false, "tok-10"}};
        const size_t askedAfter[] = {1, 2, 3, 3, 4, 4};
        for (size_t i = 0; i < std::size(calls); ++i) {
            EXPECT_EQ(getPushToken(calls[i].first), calls[i].second) << road << " " << i;
            EXPECT_EQ(asked, askedAfter[i]) << road << " " << i;
        }
    }
    Push::SetTokenSource({});
}

// A machine that does not tell its name is "unknown", and that answer is kept like any other until an update is asked.
TEST_F(DeviceTest, AMissingModelIsUnknownAndKeptUntilAnUpdateIsAsked) {
    std::string name;
    size_t asked = 0;
    Device::SetModelSource([&] {
        ++asked;
        return name;
    });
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
    EXPECT_EQ(TXPlugin::RemoveAndroidPermissionStr("CAMERA"), "CAMERA");

    std::vector<std::string> answers;
    TXPlugin::onRequestPermissionResult.Add([&](const std::string& permission) { answers.push_back(permission); });
    EXPECT_FALSE(TXPlugin::IsPermissionDisplayed(AndroidPermission::POST_NOTIFICATIONS));
    TXPlugin::ShowDialogToRequestPermission(AndroidPermission::POST_NOTIFICATIONS);
    RunFrames();
    EXPECT_TRUE(TXPlugin::IsPermissionDisplayed(AndroidPermission::POST_NOTIFICATIONS));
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

    TXPermissionUtility::SetPermissionChecked("POST_NOTIFICATIONS", false);
    RunSeconds(1);
    EXPECT_TRUE(task.IsRunning());
    TXPermissionUtility::SetPermissionChecked("POST_NOTIFICATIONS", true);
    RunFrames();
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(BannerTest, AReplyGivesItsBannersOrNothingWhenOneIsMalformed) {
    EXPECT_FALSE(Await(TXSkeinUtility::GetBanner()));
    RegisterReader();
    const std::pair<std::string, int> cases[] = {
        {R"([{"lead_url":"u"},{}])", 2}, {"{}", 1}, {"7", 0}, {"no JSON", 0}, {"", -1}, {"[7]", -1},
        {R"({"lead_img_path":7})", -1},
    };
    for (const auto& [body, count] : cases) {
        Settings::Set("AD_BANNER_API", Host("banners", body));
        const auto banners = Await(TXSkeinUtility::GetBanner({{"link_id", 5}}));
        EXPECT_EQ(banners ? std::ssize(*banners) : -1, count) << body;
    }
    EXPECT_EQ(service.Calls("/banners").at(0)["params"]["link_id"].ToInt(), 5);
}

TEST_F(BannerTest, ABannerShowsItsPictureAndOpensItsLinkForARegisteredReader) {
    const TXSkeinBanner banner(
        {{"lead_img_path", Host("b.png", Texture::Create(3, 2)->EncodePng())}, {"lead_url", "https://example.com/"}});
    EXPECT_TRUE(Await(banner.GetTexture()));
    banner.Click();
    RegisterReader();
    banner.Click();
    EXPECT_THAT(HostRecord::SubjectsOf("LinkService::OpenStoreLink"), ElementsAre("https://example.com/"));

    const TXSkeinBanner halved(Json{{"lead_url", "https://example.com/"}});
    EXPECT_EQ(halved.loadUrl, "");
    EXPECT_FALSE(Await(halved.GetTexture()));
}

}  // namespace
