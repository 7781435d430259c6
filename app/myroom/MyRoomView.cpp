/*
 * Draws the room from MyRoomDao and answers taps on the character. SetInfo copies the ids to the
 * controller and starts the pictures and the music; OnTapChara picks a comment, changes the face,
 * shows the text and then starts either the heart or the voice. Two flags hold back taps: isErase
 * from the choice of a comment until that tap is done, and voices.isLoad while a voice is being
 * loaded. When the comment has faded, CommentFinish hides it, restores the default face and clears
 * isErase.
 */
#include "app/myroom/MyRoomView.h"

#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomAffection.h"
#include "app/myroom/MyRoomEffects.h"
#include "app/myroom/MyRoomEntrance.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/myroom/MyRoomSceneController.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(MyRoomView);

using namespace Tarnix;
using Dao = MyRoomDao;

void MyRoomView::Describe(Binder<MyRoomView>& bind) {
    bind.Handler("OnTapChara", &MyRoomView::OnTapChara);
    bind.Handler("CommentFinish", &MyRoomView::CommentFinish);
}

MyRoomSceneController& MyRoomView::Room() const {
    return Get<MyRoomSceneController>();
}

void MyRoomView::OnCreate() {
    Find("MainCamera/ScrollPanel/RandomComment").Get<TweenAlpha>().onFinished.Add(Bind(&MyRoomView::CommentFinish));
}

void MyRoomView::SetInfo() {
    Room().titleId = Dao::titleId;
    Room().charaId = Dao::charaId;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(Room().titleId);
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(Room().charaId);
    // The ids are already copied at this point, but without both master rows the labels, pictures
    // and music stay as they were.
    if (!title || !chara) return;
    Node& info = Room().Info();
    info.Find<Label>("Name/Label").SetText(chara->name.value_or(""));
    info.Find<Label>("Level/LevelLabel").SetText(std::to_string(Dao::level));
    Room().Affection().ShowAffection();

    StartTask(ShowPicture(info.Find<Picture>("Name/Texture"), title->ImgUrl()));
    ChangeCharaImg(MyRoomSceneController::DEFALT_FACE_TYPE);
    Node& background = Room().ScrollPanel().Find("Background");
    StartTask(ShowPicture(background.Get<Picture>(), Dao::BgFileName()));
    background.Get<TweenAlpha>().Restart();

    if (Dao::bgm.empty() || Room().Entrance().isMyRoomTutorial) {
        TXSoundUtility::Stop(TXSoundUtility::SoundType::BGM, 0.2f);
    } else {
        StartTask(Room().voices.LocalBgmPlay(Dao::bgm));
    }
    info.Find("Mask").SetActive(Dao::liteFlag == 1);
    if (Dao::liteFlag == 1) info.Find<Label>("Mask/Label").SetText(Message::MyRoomLiteMask);
}

Task MyRoomView::ShowPicture(Ref<Picture> picture, std::string url) {
    if (url.empty()) co_return;
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    // The picture is tested again after the wait, since it may have gone in the meantime. A failed
    // load keeps the old texture.
    if (texture && picture) picture->texture = texture;
}

void MyRoomView::ChangeCharaImg(int faceType) {
    const std::string url = MyRoomSceneController::getImgFaceType(faceType);
    if (!url.empty()) StartTask(ShowCharaImg(url));
}

Task MyRoomView::ShowCharaImg(std::string url) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    if (!texture) co_return;
    Room().ScrollPanel().Find<Picture>("CharaTexture").texture = texture;
    // From here on a tap can bring a comment; until a first picture has arrived it only bounces
    // him.
    isFirstCharaSet = true;
}

void MyRoomView::OnTapChara() {
    // A voice being loaded stops the tap entirely, whereas the isErase check further down comes
    // after the bounce, so he still reacts.
    if (Room().voices.isLoad) return;
    auto& bounce = Room().ScrollPanel().Find<TweenScale>("CharaTexture");
    bounce.SetEnabled(true);
    bounce.Restart();
    if (isErase || !isFirstCharaSet) return;
    isErase = true;

    const std::vector<CommentListDto>& comments = Dao::CommentList();
    Label& text = Room().Comment().Find<Label>("Label");
    std::optional<CommentListDto> chosen;
    if (comments.empty()) {
        text.SetText(Message::MyRoomNoComment);
    } else {
        const int count = static_cast<int>(comments.size());
        int index = Random::Int(0, count);
        // A repeat is rolled again just once, so it becomes rarer but stays possible: with 3
        // comments, from 1 in 3 to 1 in 9. A single comment has no alternative, and on the first
        // tap there is no last index to avoid.
        if (count > 1 && !isFirstRandomCommentFlag && index == lastRandomComment) index = Random::Int(0, count);
        lastRandomComment = index;
        isFirstRandomCommentFlag = false;
        chosen = comments[index];
        std::string said = chosen->comment;
        if (!LanguageManager::isDefault())
            if (const Row<MTranslateDto> translated = MTranslateDao::GetDtoByCommentId(chosen->commentId))
                said = translated->word;
        text.SetText(MyRoomSceneController::FillNames(said));
        ChangeCharaImg(chosen->faceType);
    }
    // During a break or at the top level a tap earns nothing and only speaks.
    const bool isScoring = !Room().Affection().isCountDownFlag && Dao::level != Dao::levelMax;
    Room().Comment().Find("VoiceIcon").SetActive(false);
    CommentDisplayTime(0);
    Room().Comment().SetActive(true);

    if (isScoring) {
        Room()
            .ScrollPanel()
            .Find<MyRoomHeartGetEffectController>("HeartEffect")
            .PlayHeartGetEffect(Room().Affection().Bind(&MyRoomAffection::SetAppealTask));
        // Leaves with isErase still set, so that another tap cannot start a second heart while
        // this one is being scored. The voice is not played on this way.
        return;
    }
    if (chosen) {
        Room().Comment().Find("VoiceIcon").SetActive(!chosen->voiceFile.empty());
        Room().voices.PlaySetVoice(chosen->voiceFile);
    }
    // Nothing is pending here, so the next tap may replace the comment while it is still fading.
    isErase = false;
}

void MyRoomView::CommentDisplayTime(float time) {
    auto& fade = Room().Comment().Get<TweenAlpha>();
    constexpr float kLeast = MyRoomSceneController::commentTimeEn;
    // The comment stays for the voice's length but at least commentTimeEn: 9.5 seconds stay 9.5,
    // while 2 or 0 become 6.
    fade.delay = time <= 0 || time < kLeast ? kLeast : time;
    fade.SetEnabled(true);
    fade.Restart();
}

void MyRoomView::CommentFinish() {
    Room().Comment().SetActive(false);
    ChangeCharaImg(MyRoomSceneController::DEFALT_FACE_TYPE);
    isErase = false;
}
