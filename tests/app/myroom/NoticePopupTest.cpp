// The room's notice switches.
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomNoticePopup.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/core/CoreTest.h"

using NoticePopupTest = CoreTest;

// The end of his break keeps what the last tap asked for (1 to stop the notices, 0 to take them), which is what the
// way back from the system's settings registers; the switch turns at the tap, before the service has answered, and
// a tap that only opens the guide to the system's settings leaves it as it was.
TEST_F(NoticePopupTest, TheBreaksSwitchTurnsAtTheTapAndKeepsWhatItAsked) {
    RegisterReader();
    ASSERT_TRUE(Await(CommonWebRequest::Api("/api/user_api.php", {}, false)));
    ASSERT_TRUE(UserDao::pushFlag(MyRoomNoticePopup::ENDOFBREAK_NOTIFICATION_TYPE));
    LocalNotifications::SetEnabled(true);
    auto& popup = CommonPopupManager::ShowPopup<MyRoomNoticePopup>(KestleConfig::POPUP_MYROOM_NOTICE);
    popup.SetLayout(false);
    RunSeconds(1);
    Node& row = popup.GetNode().Find("Frame/EndofBreakNotice");
    const auto isShownOn = [&row] {
        EXPECT_NE(row.Find("ButtonGroup/ButtonOn").IsActiveSelf(), row.Find("ButtonGroup/ButtonOff").IsActiveSelf());
        return row.Find("ButtonGroup/ButtonOn").IsActiveSelf();
    };
    ASSERT_TRUE(isShownOn());

    const struct {
        bool isAllowed;
        int asked;           // registPushFlag, and "flag" of what the way back registers
        const char* posted;  // ignore_push_flag, or nothing
        bool isShownOnAfter;
    } taps[] = {
        {true, 1, "1", false},       // off
        {true, 0, "0", true},        // on again
        {true, 1, "1", false},       // off
        {false, 0, nullptr, false},  // on, while the phone blocks the app's notices: the guide only
    };
    for (const auto& tap : taps) {
        LocalNotifications::SetEnabled(tap.isAllowed);
        service.Command("forget-calls");
        service.Command("fail /api/push_regist_api.php late 1 times 1");
        Tap(row.Find("ButtonGroup"));
        RunFrames(2);
        EXPECT_EQ(popup.registPushFlag, tap.asked) << tap.asked;
        const Json asked{{"type", 6}, {"flag", tap.asked}, {"titleId", 0}};
        EXPECT_EQ(popup.GetRegistParamDic().Dump(), asked.Dump());
        EXPECT_EQ(isShownOn(), tap.isShownOnAfter) << "at the tap, " << tap.asked;
        RunSeconds(4);
        const auto posts = service.Calls(KestleConfig::API_PUSH_RESIST);
        if (!tap.posted) {
            EXPECT_TRUE(posts.empty());
            const Node* top = CommonPopupManager::TopPopup();
            EXPECT_TRUE(top && top->name.starts_with("NotificationSettingPopup")) << (top ? top->name : "none");
            continue;
        }
        ASSERT_EQ(posts.size(), 1u) << tap.asked;
        EXPECT_EQ(posts[0]["params"]["push_type"].ToString(), "6");
        EXPECT_EQ(posts[0]["params"]["title_id"].ToString(), "0");
        EXPECT_EQ(posts[0]["params"]["ignore_push_flag"].ToString(), tap.posted);
        EXPECT_EQ(isShownOn(), tap.isShownOnAfter) << "after the reply, " << tap.asked;
    }
}
