/*
 * Starts the room's scene and joins its parts. OnCreate finds the panels, fills in the fixed
 * captions and hides both panels; OnStart resets the flags of a visit and launches StartRoom,
 * which awaits the top call, picks a panel by the status in MyRoomDao and then lets the entrance,
 * the view and the buttons do their share. The node accessors dereference what OnCreate found, so
 * no part may use them earlier. The static helpers need no instance and work from their arguments
 * and shared data.
 */
#include "app/myroom/MyRoomSceneController.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/myroom/MyRoomAffection.h"
#include "app/myroom/MyRoomButtons.h"
#include "app/myroom/MyRoomEntrance.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomView.h"
#include "platform/core/Scene.h"
#include "platform/draw/TypedText.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomSceneController);

using Dao = MyRoomDao;

namespace {

constexpr char kUserFirstName[] = "[USER_FIRST_NAME]", kUserLastName[] = "[USER_LAST_NAME]";

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a value that itself contains the tag is not
    // expanded again: putting "x[A]" for "[A]" in "[A]!" gives "x[A]!", and the next search starts
    // at 4. The tag must not be empty, since an empty one is found at each step and the loop would
    // not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// The room's taps are its parts' own.
void MyRoomSceneController::Describe(Binder<MyRoomSceneController>&) {}

MyRoomSceneController* MyRoomSceneController::Running() {
    return Scene::FindComponent<MyRoomSceneController>();
}

// The first match in list order wins. ChangeCharaImg takes the empty result as a sign to keep the
// picture now shown.
std::string MyRoomSceneController::getImgFaceType(int faceType) {
    for (const CharaImageListDto& image : Dao::charaImageList)
        if (image.faceType == faceType) return image.Img();
    return "";
}

// The text is read as a time of day and its distance from midnight is the span: "01:30:00" gives
// one and a half hours.
std::optional<TimeSpan> MyRoomSceneController::ReadLimitTime(const std::string& text) {
    const std::optional<DateTime> time = DateTime::TryParseExact(text, "HH:mm:ss");
    if (!time) return std::nullopt;
    return time->TimeOfDay();
}

std::string MyRoomSceneController::FillNames(std::string comment) {
    comment = Replace(std::move(comment), kUserFirstName, Markup::Literal(UserDao::firstName));
    return Replace(std::move(comment), kUserLastName, Markup::Literal(UserDao::lastName));
}

// Without a readable server date there is no mark, while a missing or unreadable seen date counts
// as never seen. Equal dates give false: seen on 2 May, a server date of 2 May is old and one of 3
// May is new.
bool MyRoomSceneController::IsFreeGachaNew(const std::string& serverDate, const std::string& seenDate) {
    const std::optional<DateTime> server = serverDate.empty() ? std::nullopt : DateTime::TryParse(serverDate);
    if (!server) return false;
    const std::optional<DateTime> seen = seenDate.empty() ? std::nullopt : DateTime::TryParse(seenDate);
    return !seen || *seen < *server;
}

void MyRoomSceneController::Open(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

MyRoomEntrance& MyRoomSceneController::Entrance() const {
    return Get<MyRoomEntrance>();
}

MyRoomView& MyRoomSceneController::View() const {
    return Get<MyRoomView>();
}

MyRoomAffection& MyRoomSceneController::Affection() const {
    return Get<MyRoomAffection>();
}

MyRoomButtons& MyRoomSceneController::Buttons() const {
    return Get<MyRoomButtons>();
}

void MyRoomSceneController::OnCreate() {
    // Called with an empty title because the room's name is known only after the top call;
    // StartRoom calls it again with the name.
    CommonSceneManager::AwakeScene("", SelectedFooterButtonType::NONE, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "MyRoomScene", "", "", ""));
    scrollPanel_ = Find("MainCamera/ScrollPanel");
    entrancePanel_ = Find("MainCamera/EntrancePanel");
    info_ = scrollPanel_->Find("Info");
    comment_ = scrollPanel_->Find("RandomComment");
    voices.Attach(comment_);
    for (const char* button : {"SelectCharaButton/Label", "SelectCharaRightButton/Label"})
        entrancePanel_->Find<Label>(button).SetText(Message::MyRoomChooseHim);
    entrancePanel_->Find<Label>("ViewItemButton/Label").SetText(Message::MyRoomAcquiredItems);
    entrancePanel_->Find<Label>("SubscriptionButton/Label").SetText(Message::MyRoomMonthlyAccessPass);
    scrollPanel_->Find<Label>("Info/Level/Label").SetText(Message::MyRoomLevelCaption);
    // Nothing shows until the top call has decided between the room and the entrance.
    scrollPanel_->SetActive(false);
    entrancePanel_->SetActive(false);
}

void MyRoomSceneController::OnStart() {
    View().isFirstRandomCommentFlag = true;
    voices.isLoad = false;
    StartTask(StartRoom());
}

Task MyRoomSceneController::StartRoom() {
    const bool isFresh = (co_await CommonWebRequest::Api(KestleConfig::API_MYROOM_TOP)).has_value();
    MyRoomEntrance& entrance = Entrance();
    if (!LanguageManager::isDefault()) co_await entrance.TranslateLevel();

    if (Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING) {
        scrollPanel_->SetActive(true);
        co_await entrance.OnStartWelcomeStory();
    } else {
        entrance.SetEntrance(Dao::myRoomStatus);
    }
    // The folder check needs both a known title and a character, so it is skipped while either is
    // missing.
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(Dao::titleId); title && Dao::charaId != 0)
        FileUtility::CheckMyroomDirectory(MasterDao::mCacheStoryResourceKeepDays, title->domainName.value_or(""),
                                          Dao::charaId);

    // Comes before SetInfo, which reads the entrance's isMyRoomTutorial and keeps the music off
    // while it is set.
    entrance.ShowTutorial();
    View().SetInfo();
    entrance.SetBanner();
    entrance.SetStatusMessagePopup();
    // A level-up is that of the reply just taken; a failed call leaves an old flag that was shown already.
    if (isFresh && Dao::noticeFlag == 1 && Dao::myRoomStatus == Dao::MYROOM_STATUS_PLAYING)
        entrance.OpenLevelUpPopup(Buttons().Bind(&MyRoomButtons::SetIconAfterLevel));
    entrance.SetFooterBadge();
    entrance.SetCompelMessage();
    entrance.HideTrialBadge();
    entrance.SetNoticeInfo();

    CommonSceneManager::AwakeScene(Dao::roomName, SelectedFooterButtonType::MYROOM, false);
    liteFlag = Dao::liteFlag;
    // Raised before StartScene is awaited, so the countdown and the meter need not wait for that
    // to finish.
    isStarted_ = true;
    co_await CommonSceneManager::StartScene();
}
