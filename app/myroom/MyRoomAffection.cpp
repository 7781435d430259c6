/*
 * Shows what MyRoomDao's shared fields hold and moves two things along frame by frame: the break's
 * countdown and the filling of the meter. ShowAffection sets both at once, while SetAppealTask
 * sends the tap and then starts them through SwitchLimitTimeLabel and MeterUp. Those two only set
 * flags, times and targets, which OnUpdate works off. isCountDownFlag has to be right before
 * SwitchLimitTimeLabel is called, because that method chooses what to show by it.
 */
#include "app/myroom/MyRoomAffection.h"

#include <algorithm>
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomPaths.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomButtons.h"
#include "app/myroom/MyRoomEntrance.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomSceneController.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

REGISTER_COMPONENT(MyRoomAffection);

using Dao = MyRoomDao;

namespace {

constexpr Vec2 LABEL_TWEEN_SCALE_SMALL{1.1f, 1.1f}, LABEL_TWEEN_SCALE_LARGE{1.5f, 1.5f};

// The node must already carry a TweenScale. The tween is started over, so one node can pop
// repeatedly and to a different size each time.
void PopScale(Node& node, Vec2 to) {
    auto& tween = node.Get<TweenScale>();
    tween.to = to;
    tween.SetEnabled(true);
    tween.Restart();
}

}  // namespace

void MyRoomAffection::Describe(Binder<MyRoomAffection>&) {}

MyRoomSceneController& MyRoomAffection::Room() const {
    return Get<MyRoomSceneController>();
}

void MyRoomAffection::ShowAffection() {
    RefreshScore();
    Room().Info().Find<ProgressBar>("Score/Meter").SetValue(Ratio());
    // The target equals the bar just set, so a fill still under way finds nothing left to climb
    // and ends on the next frame.
    meterRating = Ratio();
    isCountDownFlag =
        Dao::limitTime != Dao::NO_BREAK && MyRoomSceneController::ReadLimitTime(Dao::limitTime).has_value();
    SwitchLimitTimeLabel(false);
}

float MyRoomAffection::Ratio() const {
    // A level without a bar to fill shows it full.
    if (Dao::scoreMax <= 0) return 1;
    // The cast comes before the division: 30 of 120 gives 0.25, where whole numbers would give 0.
    // A score above the maximum counts as a full bar.
    return std::clamp(static_cast<float>(Dao::scoreNow) / Dao::scoreMax, 0.0f, 1.0f);
}

void MyRoomAffection::RefreshScore() {
    Room()
        .Info()
        .Find<Label>("Score/Label")
        .SetText(Dao::level == Dao::levelMax ? std::string(Message::MyRoomScoreMax)
                                             : Format(Message::MyRoomScore, Dao::scoreNow, Dao::scoreMax));
}

// Shows either the countdown or the touches left, never both; isEffectFlag adds only the pop. With
// a countdown, each call starts it afresh from Dao::limitTime.
void MyRoomAffection::SwitchLimitTimeLabel(bool isEffectFlag) {
    Node& area = Room().Info().Find("LimitTime");
    Node& time = area.Find("Time");
    Node& touch = area.Find("Touch");
    if (isCountDownFlag) {
        time.Find<Label>("TimeLabel").SetText(Dao::limitTime);
        breakTime = MyRoomSceneController::ReadLimitTime(Dao::limitTime).value_or(TimeSpan{});
        // Despite its name this is the time passed since the countdown began. With a breakTime of
        // 10 minutes and 90 seconds passed, diffTime is 8 minutes 30.
        breakEndTime = TimeSpan{};
        diffTime = breakTime;
        time.SetActive(true);
        touch.SetActive(false);
        if (isEffectFlag) PopScale(time, LABEL_TWEEN_SCALE_LARGE);
    } else {
        touch.Find<Label>("Label").SetText(Format(
            Message::MyRoomTouch, Dao::level == Dao::levelMax ? std::string("-") : std::to_string(Dao::untilBreak)));
        time.SetActive(false);
        touch.SetActive(true);
        if (isEffectFlag)
            PopScale(touch, Dao::untilBreak < Dao::untilBreakMax ? LABEL_TWEEN_SCALE_SMALL : LABEL_TWEEN_SCALE_LARGE);
        // Without a break there is no end to announce. The id is the character's own plus a base,
        // and reserving must use the same sum or this would not find the reminder.
        LocalPushHelper::CancelLocalPush(Room().charaId + MyRoomSceneController::BREAK_PUSH_ID_BASE);
    }
    // Offered while the last reply names a break, also once its countdown has passed here.
    const FunctionDao& functions = FunctionDao::Singleton();
    Room()
        .Info()
        .Find("RewardIcon")
        .SetActive(functions.isEnableReward() && functions.isEnableRewardCandy() && Dao::rewardRemainingCount > 0 &&
                   Dao::limitTime != Dao::NO_BREAK);
}

// The reply's body is not read here: after a failure too, the labels and the meter are drawn from
// what MyRoomDao holds.
Task MyRoomAffection::SetAppealTask() {
    const bool isAnswered =
        (co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_APPEAL, {{"chara_id", Room().charaId}})).has_value();
    // Only ever raises the flag; OnUpdate lowers it when the time has run out.
    if (Dao::limitTime != Dao::NO_BREAK && MyRoomSceneController::ReadLimitTime(Dao::limitTime)) isCountDownFlag = true;
    SwitchLimitTimeLabel(true);
    const float bar = Room().Info().Find<ProgressBar>("Score/Meter").Value();
    // Only this call's own reply can level him up: after a failure the flag is that of a level-up already shown.
    if (!isAnswered || Dao::noticeFlag != 1) {
        MeterUp(bar, Ratio());
    } else {
        // Cleared before the wait below, so that a call resuming meanwhile does not show the same
        // level-up again.
        Dao::noticeFlag = 0;
        if (!LanguageManager::isDefault()) co_await Room().Entrance().TranslateLevel();
        // A level-up fills the bar in two parts: from where it stands to full now, then from empty
        // to the new level's ratio once the popup is closed.
        MeterUp(bar, 1);
        Room().Entrance().OpenLevelUpPopup(Bind(&MyRoomAffection::AfterLevelUpPopup));
        Room().Info().Find<Label>("Level/LevelLabel").SetText(std::to_string(Dao::level));
    }
    if (isCountDownFlag) {
        LocalPushHelper::CancelLocalPush(Room().charaId + MyRoomSceneController::BREAK_PUSH_ID_BASE);
        if (UserDao::pushFlag(6)) {
            const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(Room().charaId);
            // Frames may have passed during the translation, so the time already counted is taken
            // off: 600 seconds with 2 passed reserves 598.
            const int seconds = static_cast<int>((breakTime - breakEndTime).TotalSeconds());
            LocalPushHelper::ReserveLocalPush(
                Format(Message::MyRoomBreakEndPush, chara ? chara->name.value_or("") : ""), seconds,
                Room().charaId + MyRoomSceneController::BREAK_PUSH_ID_BASE);
        }
    }
}

void MyRoomAffection::AfterLevelUpPopup() {
    MeterUp(0, Ratio());
    Room().Buttons().SetIconAfterLevel();
}

// Puts the bar at the start and leaves the climb to OnUpdate. A start at or above the end stays as
// it is, since the bar is only ever moved upwards.
void MyRoomAffection::MeterUp(float start, float end) {
    RefreshScore();
    Room().Info().Find<ProgressBar>("Score/Meter").SetValue(start);
    meterRating = end;
    isCommentScoreUpFlag = true;
}

void MyRoomAffection::OnUpdate() {
    if (!Room().IsStarted()) return;
    if (isCountDownFlag) {
        breakEndTime = breakEndTime + TimeSpan::FromSeconds(Clock::DeltaTime());
        diffTime = breakTime - breakEndTime;
        // Zero is still drawn, as 00:00:00, and only a negative rest ends the break. 3725 seconds
        // become 01:02:05.
        if (diffTime.totalMilliseconds >= 0) {
            const int64_t seconds = diffTime.totalMilliseconds / TimeSpan::kSecond;
            Room()
                .Info()
                .Find<Label>("LimitTime/Time/TimeLabel")
                .SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        } else {
            // Lowered first, as SwitchLimitTimeLabel goes by it and would otherwise start the same
            // break again.
            isCountDownFlag = false;
            SwitchLimitTimeLabel(true);
        }
    }
    if (isCommentScoreUpFlag) {
        auto& meter = Room().Info().Find<ProgressBar>("Score/Meter");
        if (meter.Value() < meterRating) {
            // A fixed step for each frame, so the speed follows the frame rate: a quarter of the
            // bar takes about 25 frames.
            meter.SetValue(meter.Value() + 0.01f);
        } else {
            isCommentScoreUpFlag = false;
        }
    }
}
