// The character's room. The top call decides, once a visit, between the room and the entrance that offers the
// choice of a character (or the pass). In the room the reader taps him for a comment, his face and his voice; a
// scoring tap plays the heart and then sends the affection call, whose reply moves the meter, may level him up, and
// may start a break that counts down here. Around the room: his welcome story, the first-time hint, the entrance
// notices, the message stories he sends, the trial's notice line, the banners and the buttons to the other rooms.
//
//     StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
#pragma once

#include <optional>
#include <string>

#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomVoices.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class Picture;

class MyRoomSceneController : public Component {
public:
    static constexpr int DEFALT_FACE_TYPE = 1;
    static constexpr float commentTimeEn = 6;
    static constexpr int BREAK_PUSH_ID_BASE = 1000;
    static constexpr char GACHA_BUTTON_OBJECT_NAME[] = "FirstFreeGachaButtonEn";

    static void Describe(Binder<MyRoomSceneController>& bind);
    static MyRoomSceneController* Running();

    /// The address of his first picture with that face, or empty.
    static std::string getImgFaceType(int faceType);
    /// "HH:mm:ss" as a span; nothing for a text that is no time of a day.
    static std::optional<TimeSpan> ReadLimitTime(const std::string& text);
    /// The comment with the reader's names in it.
    static std::string FillNames(std::string comment);

    // The room.
    void SetInfo();
    void SwitchLimitTimeLabel(bool isEffectFlag);
    void ChangeCharaImg(int faceType);
    void OnTapChara();
    void CommentDisplayTime(float time);
    void CommentFinish();
    Task SetAppealTask();
    void MeterUp(float start, float end);
    void OnTapOpenWebView(std::string url);
    void OnTapScoreHistory();
    void OnTapCoffee();
    void SetIconAfterLevel();
    void OnStartStory(int gstoryId);
    /// The story that the level-up just closed released; later replies no longer name it.
    void OnTapHistoryPopIcon() { OnStartStory(releasedStoryId_); }

    // Around it.
    void OnTapCharaChangeButton();
    void OnTapHistoryButton();
    void OnTapClosetButton();
    void OnTapEventButton();
    void OnTapSubscription();
    void OnTapNoticeButton(int flag);
    void OnTapEntranceNoticeButton();
    void ShowPopupStoryDetail(int gid);
    void OnTapViewItemButton();
    void OnTapFreeGachaButton();
    /// Whether the free play's mark is due: a server date newer than the one last seen.
    static bool IsFreeGachaNew(const std::string& serverDate, const std::string& seenDate);

    int titleId = 0, charaId = 0;
    bool isErase = false;
    bool isFirstCharaSet = false;
    int lastRandomComment = 0;
    bool isFirstRandomCommentFlag = true;
    bool isCountDownFlag = false;
    TimeSpan breakTime, breakEndTime, diffTime;
    float meterRating = 0;
    bool isCommentScoreUpFlag = false;
    bool isMyRoomTutorial = false;
    int liteFlag = 0;
    /// His voice and the room's music.
    MyRoomVoices voices{*this};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task StartRoom();
    Task OnStartWelcomeStory();
    void SetEntrance(int myroomStatus);
    void ShowTutorial();
    void OnTutorialClosed();
    void SetStatusMessagePopup();
    void OnStatusMessagePopup();
    void OnStatusMessageClosed();
    void OpenFirstLevelUpPopup();
    void OpenAddStoryPopup();
    void OpenLevelUpPopup(Action close);
    void SetFooterBadge();
    void SetCompelMessage();
    void checkCompelMessage();
    void HideTrialBadge();
    void SetNoticeInfo();
    void SetBanner();
    void RefreshScore();
    float Ratio() const;
    Task ShowCharaImg(std::string url);
    Task ShowPicture(Ref<Picture> picture, std::string url);
    Task TranslateLevel();
    void ReloadIfMember();
    void AfterLevelUpPopup();

    Ref<Node> scrollPanel_, entrancePanel_, info_, comment_;
    bool isStarted_ = false;
    int releasedStoryId_ = 0;
};
