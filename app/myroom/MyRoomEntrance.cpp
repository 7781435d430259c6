/*
 * Decides what the reader meets on entering the room: the welcome story, the entrance panel or the
 * room itself, the tutorial, notices, popups, badges and banners. The choices come from
 * `MyRoomDao`, which must already hold the room's reply, and from flags in `SessionData` and
 * `TXPermanentData` that carry over scene changes. `ShowTutorial` has to run before
 * `SetStatusMessagePopup` and `SetCompelMessage`, as both read the `isMyRoomTutorial` it sets.
 * `SetEntrance` has to run before `SetBanner`, which looks at whether the entrance panel is
 * showing. Popups follow one another through their close actions.
 */
#include "app/myroom/MyRoomEntrance.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/home/HomeOpeners.h"
#include "app/myroom/MyRoomAnnounceContainer.h"
#include "app/myroom/MyRoomButtons.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomCompelMessagePopup.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomSceneController.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(MyRoomEntrance);

using namespace SessionDataKey;
using namespace Tarnix;
using Dao = MyRoomDao;

namespace {

// The trial id is part of the key, so a new trial starts with no notice marked as shown.
std::string EntranceKey() {
    return Format(PrefsDataKey::MYROOM_ENTRANCE_POPUP_STATUS, Dao::myroomTrialId);
}

// An empty or unreadable date gives {0, 0} instead of failing, and `SetNoticeInfo` then writes its
// text with those zeros.
std::pair<int, int> MonthAndDay(const std::string& text) {
    if (text.empty()) return {0, 0};
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date) return {0, 0};
    return {date->Month(), date->Day()};
}

}  // namespace

void MyRoomEntrance::Describe(Binder<MyRoomEntrance>&) {}

MyRoomSceneController& MyRoomEntrance::Room() const {
    return Get<MyRoomSceneController>();
}

// The request is made for the character and level now in `MyRoomDao`, so a reply that changes
// either calls for another one.
Task MyRoomEntrance::TranslateLevel() {
    co_await MTranslateDao::Using({{"language_code", static_cast<int>(LanguageManager::currentLanguage())},
                                   {"translation_type", MTranslateDao::TYPE_MYROOM_CHARA_COMMENT},
                                   {"id", Dao::charaId},
                                   {"level", Dao::level}});
}

Task MyRoomEntrance::OnStartWelcomeStory() {
    if (Dao::firstFlag != 1) co_return;
    const int story = Dao::gstoryId;
    // Leaves a mark for the return from the story: at level 2 or above, `OpenFirstLevelUpPopup`
    // finds this "1" and shows the level-up that the story has put off.
    if (Dao::level >= 2) TXPermanentData::SetData(PrefsDataKey::MYROOM_FIRST_FLAG, "1");
    // Remembered for the same popup, whose close action lights the new icon on the history button.
    if (Dao::memoryNewFlag == 1) SessionData::Set(MYROOM_FIRST_LEVEL_UP_FLAG, true);
    SessionData::Set(STORY_GSTORY_ID, story);
    MyRoomSceneController::Open(SceneName::StoryScene);
    // Holds an awaiting caller for 0.3 seconds after the scene change has been asked for.
    co_await WaitSeconds(0.3f);
}

// Shows the panel's parts by status but hides none of them, so it relies on a panel whose parts
// start hidden. A second call with another status would leave the first one's text and buttons
// standing.
void MyRoomEntrance::SetEntrance(int myroomStatus) {
    Room().ScrollPanel().SetActive(false);
    Node& panel = Room().EntrancePanel();
    panel.SetActive(true);
    Node& gacha = panel.Find(MyRoomSceneController::GACHA_BUTTON_OBJECT_NAME);
    // Without a free draw the button still appears, but grey and deaf to taps. The grey is not
    // taken back here if the flag later turns true.
    gacha.Get<TapArea>().SetEnabled(Dao::freeGachaFlag);
    if (!Dao::freeGachaFlag) gacha.Get<Sprite>().color = KestleConfig::COLOR_GRAY;
    auto show = [&](const char* path) { panel.Find(path).SetActive(true); };
    switch (myroomStatus) {
        case Dao::MYROOM_STATUS_MEMBER:
        case Dao::MYROOM_STATUS_NO_MEMBER:
            show(myroomStatus == Dao::MYROOM_STATUS_MEMBER ? "Texture/MemberTxt" : "Texture/NoMemberTxt");
            // After a draw there are items to view, so the button for choosing a character is
            // replaced by its right-hand variant beside the item button.
            if (Dao::gachaPlayedFlag != 0) {
                show("ViewItemButton");
                show("SelectCharaRightButton");
            } else {
                show("SelectCharaButton");
            }
            show(MyRoomSceneController::GACHA_BUTTON_OBJECT_NAME);
            break;
        case Dao::MYROOM_STATUS_TRIAL_END:
        case Dao::MYROOM_STATUS_WITIN_A_MONTH:
        case Dao::MYROOM_STATUS_OVER_A_MONTH:
            // These three statuses differ only in their text; the buttons below are common to
            // them.
            show(myroomStatus == Dao::MYROOM_STATUS_TRIAL_END       ? "Texture/TrialEndTxt"
                 : myroomStatus == Dao::MYROOM_STATUS_WITIN_A_MONTH ? "Texture/WitinOneMonthTxt"
                                                                    : "Texture/OverOneMonthTxt");
            show("ViewItemButton");
            show("SubscriptionButton");
            show(MyRoomSceneController::GACHA_BUTTON_OBJECT_NAME);
            break;
        // Playing, or a status not known here, shows the bare panel.
        default: break;
    }
}

void MyRoomEntrance::ShowTutorial() {
    // Stays true until `OnTutorialClosed`, and meanwhile holds back the status notice's follow-ups
    // and the compel message.
    isMyRoomTutorial = UserDao::GetDtoTutoriaDisplay(TutorialType::MyRoomFirstTime, 0);
    if (isMyRoomTutorial && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        // Returns without looking at the trial's notice, because `OnTutorialClosed` makes the same
        // check once the tutorial is gone.
        OpenTutorialIntro(TutorialIntro::MYROOM, Bind(&MyRoomEntrance::OnTutorialClosed));
        return;
    }
    // At the entrance the hint still waits for the room: the music and the popups that follow it wait with it.
    if (!UserDao::IsSubscriptionMember() && Dao::entrancePopupStatus == Dao::MYROOM_POPUP_TRIAL_FIRST &&
        TXPermanentData::GetData(EntranceKey()) != std::to_string(Dao::MYROOM_POPUP_TRIAL_FIRST)) {
        // Reached by a non-member with status 4 whose stored value is not "4": an empty entry or a
        // "2" shows the notice, a "4" does not.
        OnStatusMessagePopup();
    }
}

void MyRoomEntrance::OnTutorialClosed() {
    // Started on the scene, not on this component, so that it does not depend on the component's
    // life.
    Scene::StartTask(TutorialUpdateDao::Using(TutorialType::MyRoomFirstTime, true, 0));
    if (SessionData::Get(MYROOM_TUTORIAL_BGM_CHECK_FLAG)) {
        // The flag is good for one use: deleted here, it cannot send the setting again when a
        // later tutorial closes.
        SessionData::Delete(MYROOM_TUTORIAL_BGM_CHECK_FLAG);
        Scene::StartTask(MyRoomSettingDao::Using(
            KestleConfig::API_MYROOM_SETTING, {{"chara_id", Room().charaId}, {"setting_type", 4}, {"setting_id", 0}}));
    } else if (!Dao::bgm.empty() && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        StartTask(Room().voices.LocalBgmPlay(Dao::bgm));
    }
    isMyRoomTutorial = false;
    // Like every entrance notice, the trial's start is told once a trial.
    if (!UserDao::IsSubscriptionMember() && Dao::entrancePopupStatus == Dao::MYROOM_POPUP_TRIAL_FIRST &&
        TXPermanentData::GetData(EntranceKey()) != std::to_string(Dao::MYROOM_POPUP_TRIAL_FIRST)) {
        // Either this or the level-up popup, not both: closing the notice opens the level-up popup
        // through `OnStatusMessageClosed`.
        OnStatusMessagePopup();
    } else {
        OpenFirstLevelUpPopup();
    }
}

// Shows a notice unless this trial's entry already holds its status. With "1" stored and status 2,
// the entry is deleted and the notice shown; with "2" stored and status 2, the notice is skipped
// and the popups after it are tried.
void MyRoomEntrance::SetStatusMessagePopup() {
    const int status = Dao::entrancePopupStatus;
    const std::string key = EntranceKey();
    std::string shown = TXPermanentData::GetData(key);
    if ((Dao::entrancePopupDate.empty() && status == 0) || (!shown.empty() && shown != std::to_string(status))) {
        TXPermanentData::Delete(key);
        shown.clear();
    }
    // The trial's first notice is left out because `ShowTutorial` and `OnTutorialClosed` show it.
    // The others return here, since their close action opens the popups below.
    if (status != 0 && status != Dao::MYROOM_POPUP_TRIAL_FIRST && shown.empty()) return OnStatusMessagePopup();
    // The tutorial is still to be closed, and `OnTutorialClosed` carries on from there.
    if (isMyRoomTutorial) return;
    if (status != Dao::MYROOM_POPUP_TRIAL_FIRST || UserDao::IsSubscriptionMember() || shown == std::to_string(status)) {
        // At most one of these two finds its condition met at a time: the first needs
        // `MYROOM_FIRST_FLAG` to be "1", the second needs it empty. The block is skipped while a
        // non-member's trial notice is unshown, as that notice opens them on closing.
        OpenFirstLevelUpPopup();
        OpenAddStoryPopup();
    }
}

void MyRoomEntrance::OnStatusMessagePopup() {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_STATUS_MESSAGE_POPUP,
                                  Bind(&MyRoomEntrance::OnStatusMessageClosed));
}

void MyRoomEntrance::OnStatusMessageClosed() {
    OpenFirstLevelUpPopup();
    OpenAddStoryPopup();
    // Membership is read when the notice closes, so a reader who is a member by then gets the room
    // opened afresh.
    ReloadIfMember();
}

void MyRoomEntrance::ReloadIfMember() {
    if (UserDao::IsSubscriptionMember()) MyRoomSceneController::Open(SceneName::MyRoomScene);
}

void MyRoomEntrance::OpenLevelUpPopup(Action close) {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_LEVEL_UP, std::move(close));
}

void MyRoomEntrance::OpenFirstLevelUpPopup() {
    if (Dao::myRoomStatus != Dao::MYROOM_STATUS_PLAYING || Dao::level < 2) return;
    // `OnStartWelcomeStory` sets this mark, so a room entered without that story behind it shows
    // nothing here.
    if (TXPermanentData::GetData(PrefsDataKey::MYROOM_FIRST_FLAG) != "1") return;
    OpenLevelUpPopup(Bind([this] {
        // Done on closing, so the icons do not change behind the popup.
        Room().Buttons().SetIconAfterLevel();
        if (SessionData::Get(MYROOM_FIRST_LEVEL_UP_FLAG)) {
            // Lowered once used, so a later level-up does not light the icon on the strength of
            // this one.
            SessionData::Set(MYROOM_FIRST_LEVEL_UP_FLAG, false);
            Room().ScrollPanel().Find("HistoryBotton/NewIcon").SetActive(true);
        }
    }));
}

void MyRoomEntrance::OpenAddStoryPopup() {
    // Gives way to the welcome story and to a waiting first level-up: any stored mark, not just
    // "1", keeps this popup back.
    if (Dao::firstFlag == 1 || !TXPermanentData::GetData(PrefsDataKey::MYROOM_FIRST_FLAG).empty()) return;
    if (Dao::storyNewFlag != 1) return;
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(Dao::charaId);
    // The message needs the character's name, so without his master row there is no popup. A row
    // whose name is null still gets one, with an empty name.
    if (!chara) return;
    CommonPopupManager::ShowSmallPopupMessage(Format(Message::MyRoomAddStory, chara->name.value_or("")), {}, 20,
                                              {.buttonLabel1 = Message::MyRoomAddStoryYes,
                                               .buttonClick1 = Bind([this] {
                                                   CommonPopupManager::ClosePopup();
                                                   Room().ScrollPanel().Find("HistoryBotton/NewIcon").SetActive(true);
                                               })});
}

void MyRoomEntrance::SetFooterBadge() {
    // One comparison of the server's start date with the stored one feeds both the footer's flag
    // and the room's icon, so the two agree.
    const bool isNew = MyRoomSceneController::IsFreeGachaNew(
        Dao::freeGachaStartDate, TXPermanentData::GetData(PrefsDataKey::FREE_GACHA_START_DATE));
    SessionData::Set(FOOTER_GACHA_FREE_FLAG, isNew);
    Room().ScrollPanel().Find("EventsBotton/FreeIcon").SetActive(isNew);
}

// Checks nothing, in spite of its name: it stores the ids of the three messages `HomeDao` holds
// and lowers their footer flags, so entering the room counts as having noticed them.
void MyRoomEntrance::checkCompelMessage() {
    TXPermanentData::SetData(PrefsDataKey::MYROOM_YOUR_BIRTHDAY_ID, std::to_string(HomeDao::yourBirthdayId));
    TXPermanentData::SetData(PrefsDataKey::MYROOM_HIS_BIRTHDAY_ID, std::to_string(HomeDao::hisBirthdayId));
    TXPermanentData::SetData(PrefsDataKey::MYROOM_COMPEL_MESSAGE_ID, std::to_string(HomeDao::normalMessageId));
    SessionData::Set(FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, false);
    SessionData::Set(FOOTER_HIS_BIRTHDAY_MESSAGE_FLAG, false);
    SessionData::Set(FOOTER_NORMAL_MESSAGE_FLAG, false);
}

void MyRoomEntrance::SetCompelMessage() {
    checkCompelMessage();
    Room().ScrollPanel().Find("CharaChangeBotton/PlayIcon").SetActive(Dao::othersCompelMessageFlag == 1);
    // `MyRoomCompelMessagePopup::ShowTask` raises this flag when a message is put off. It is spent
    // here, so the play icon it brings is lit by the next start alone.
    if (SessionData::Get(MYROOM_COMPEL_MESSAGE_CHECK_FLAG) == 1) {
        Room().ScrollPanel().Find("HistoryBotton/PlayIcon").SetActive(true);
        SessionData::Set(MYROOM_COMPEL_MESSAGE_CHECK_FLAG, 0);
    }
    if (isMyRoomTutorial || !Dao::compelMessageFlag || Dao::myRoomStatus != Dao::MYROOM_STATUS_PLAYING) return;
    // The welcome story goes first; its scene change is under way.
    if (Dao::firstFlag == 1) return;
    // Only this first popup carries the action that lights the play icon; further messages are
    // offered by the popup's own `ShowTask`, without one. `SetLayout` is called on the result
    // because the popup takes its texts from `MyRoomDao` only then.
    CommonPopupManager::ShowPopup<MyRoomCompelMessagePopup>(
        KestleConfig::POPUP_MYROOM_COMPEL_MESSAGE,
        Bind([this] { Room().ScrollPanel().Find("HistoryBotton/PlayIcon").SetActive(true); }))
        .SetLayout();
}

void MyRoomEntrance::HideTrialBadge() {
    // With no trial the stored id stays, so a trial already dismissed is still known. Storing the
    // id and not a plain yes lets a later trial be told apart.
    if (HomeDao::trialId != 0)
        TXPermanentData::SetData(PrefsDataKey::MYROOM_TRIAL_BADGE_FLAG, std::to_string(HomeDao::trialId));
}

void MyRoomEntrance::SetNoticeInfo() {
    Node& notice = Room().ScrollPanel().Find("NoticeMessage");
    notice.SetActive(Dao::myroomNoticeFlag == 1);
    if (Dao::myroomNoticeFlag != 1) return;
    const auto [month, day] = MonthAndDay(Dao::entrancePopupDate);
    // The wording with a name needs both the name and a trial id; if either is missing, the plain
    // text with month and day is used.
    notice.Find<Label>("Label").SetText(
        !Dao::entrancePopupTrialName.empty() && Dao::myroomTrialId != 0
            ? Format(Message::MyRoomNoticeTrial, Dao::entrancePopupTrialName, month, day)
            : Format(Message::MyRoomNoticePlainTrial, month, day));
}

void MyRoomEntrance::SetBanner() {
    // While the entrance panel shows, `SetEntrance` has hidden the scroll panel that would hold
    // the banner.
    if (Room().EntrancePanel().IsActiveSelf()) return;
    // Each call adds another banner under "Announce" and removes none, so one call per scene is
    // enough.
    Node& banner = Layout::Instantiate(KestleConfig::PREFAB_MYROOM_ANNOUNCE, Room().ScrollPanel().Find("Announce"));
    banner.name = "Banner";
    banner.Get<MyRoomAnnounceContainer>().setBanner(Dao::bannerList);
}
