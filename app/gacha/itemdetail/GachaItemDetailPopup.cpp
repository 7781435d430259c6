/*
 * Shows one item and wires a single button to the action of its kind, with a second popup that
 * explains why the closet stays shut. An opener with the full record runs ShowItemDetailPopup
 * directly; one with just an id goes through ShowItemDetailPopupTask, whose LoadTask fills the
 * static fields of ItemDetailDao and then calls the same method. The picture arrives on its own
 * through a callback, independent of the texts. The story action closes the popup and passes its
 * story to the next scene through SessionData; the other actions do not close it here.
 */
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"

#include "app/core/SessionData.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaKeys.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/GachaPictures.h"
#include "app/gacha/itemdetail/ItemDetailDao.h"
#include "app/gacha/itemdetail/ItemDetailMessage.h"
#include "app/myroom/MyRoomOpeners.h"
#include "app/personal/PersonalOpeners.h"
#include "framework/sound/TXSoundUtility.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(GachaItemDetailPopup);
REGISTER_COMPONENT(GachaItemDetailNoticePopup);

using namespace SessionDataKey;
using namespace Tarnix;
using Dao = ItemDetailDao;

void GachaItemDetailPopup::Describe(Binder<GachaItemDetailPopup>& bind) {
    bind.Handler("OnCloseButton", &GachaItemDetailPopup::OnCloseButton);
}

// The arguments are kept in members because LoadTask reads them after its wait.
void GachaItemDetailPopup::ShowItemDetailPopupTask(int closetMGetItemId, int closetReleaseFlag, bool closetBgmTrialFlag,
                                                   std::string callbackBgmFile) {
    mGetItemId = closetMGetItemId;
    releaseFlag = closetReleaseFlag;
    bgmTrialFlag = closetBgmTrialFlag;
    beforeBgmFile = std::move(callbackBgmFile);
    // Hidden until the load succeeds; ShowItemDetailPopup turns it on again, and a failed load
    // never gets there.
    Find("GoButton").SetActive(false);
    StartTask(LoadTask());
}

// An item that could not be loaded shows nothing of another and offers no action: shown with what was held, it would
// be the item opened before, whose button would open that item's story or closet.
Task GachaItemDetailPopup::LoadTask() {
    if (!co_await Dao::Using(mGetItemId)) {
        // The picture was never asked for, so nothing else would take its Loading child away.
        Find("ItemIcon/Loading").SetActive(false);
        co_return;
    }
    // The fixed arguments are rate 1, so neither rarity frame shows, no character, and no closet
    // button, so a dress or comment pack opened by id has no action.
    co_await ShowItemDetailPopup(Dao::itemType, releaseFlag == FLAG_ON, Dao::itemName, Dao::itemDetails,
                                 Dao::GetItemImageUrl(), Dao::mGstoryId, Dao::GetDownloadFileUrl(), 1, 0, true, false,
                                 false, beforeBgmFile);
}

void GachaItemDetailPopup::ShowPicture(const std::string& imgUrl) {
    if (imgUrl.empty()) return Find("ItemIcon/Loading").SetActive(false);
    LazyLoadTexture::Show(Find<Picture>("ItemIcon"), imgUrl, Bind([this](const TexturePtr& texture) {
                              Find("ItemIcon/Loading").SetActive(false);
                              // Without a texture the Loading child goes but FrameAndBg is not
                              // switched on.
                              if (!texture) return;
                              // A wide picture shows its middle square.
                              if (GachaPictures::ShowSquare(Find<Picture>("ItemIcon"), *texture, STORY_THUMBNAIL_SIZE))
                                  squareFlag = true;
                              Find("ItemIcon/FrameAndBg").SetActive(true);
                          }));
}

// The strings are taken by value so that the coroutine owns them across its wait, even if
// ItemDetailDao is filled for another item meanwhile.
Task GachaItemDetailPopup::ShowItemDetailPopup(int itemType, bool getFlag, std::string itemName,
                                               std::string itemDetails, std::string imgUrl, int gstoryId,
                                               std::string downloadFileName, int rate, int charaId, bool isMember,
                                               bool isCharaRelease, bool isDisplayClosetButton, std::string beforeBgm) {
    Find<Label>("ItemName").SetText(itemName);
    ShowPicture(imgUrl);
    Find("ItemIcon/SuperRareFrame").SetActive(rate == 3);
    Find("ItemIcon/RareFrame").SetActive(rate == 2);

    Node& go = Find("GoButton");
    go.SetActive(true);
    auto& button = go.Get<Button>();
    auto& label = go.Find<Label>("Label");
    switch (itemType) {
        case Dao::GET_ITEM_TYPE_STORY:
            button.onTap.Set(Bind(&GachaItemDetailPopup::OnStoryButton, gstoryId));
            label.SetText(Message::GachaItemDetailStory);
            break;
        case Dao::GET_ITEM_TYPE_ILLUST:
            button.onTap.Set(Bind(&GachaItemDetailPopup::OnIllustButton, downloadFileName));
            label.SetText(Message::GachaItemDetailIllust);
            break;
        case Dao::GET_ITEM_TYPE_BGM:
            button.onTap.Set(Bind(&GachaItemDetailPopup::OnBgmButton, downloadFileName, beforeBgm));
            // Just ShowItemDetailPopupTask sets bgmTrialFlag, so an opener that calls this method
            // directly gets the plain music label.
            label.SetText(bgmTrialFlag ? Message::GachaItemDetailBgmTrial : Message::GachaItemDetailBgm);
            break;
        case Dao::GET_ITEM_TYPE_MYROOM_CHARA_DRESS:
        case Dao::GET_ITEM_TYPE_MYROOM_CHARA_COMMENT_PACK:
            // Membership and character release are not tested here but on the tap, in
            // OnOpenClosetButton, which can then explain what is missing.
            if (isDisplayClosetButton) {
                button.onTap.Set(
                    Bind(&GachaItemDetailPopup::OnOpenClosetButton, charaId, itemType, isMember, isCharaRelease));
                label.SetText(Message::GachaItemDetailCloset);
            } else {
                go.SetActive(false);
            }
            break;
        case Dao::GET_ITEM_TYPE_MYROOM_BG_IMAGE:
            button.onTap.Set(Bind(&GachaItemDetailPopup::OnMyroomBgButton, downloadFileName));
            label.SetText(Message::GachaItemDetailBackground);
            break;
        default: break;  // a kind this version does not know keeps the layout's button, with nothing to do
    }

    // For a language other than the default the story's caption is fetched in translation; the
    // text passed in stays when none came.
    if (itemType == Dao::GET_ITEM_TYPE_STORY && !LanguageManager::isDefault()) {
        co_await MTranslateDao::Using({{"language_code", static_cast<int>(LanguageManager::currentLanguage())},
                                       {"translation_type", MTranslateDao::TYPE_GSTORY_CAPTION},
                                       {"id", gstoryId}});
        if (MTranslateDao::gstoryCaptionList) itemDetails = MTranslateDao::gstoryCaptionList->word;
    }
    Find<Label>("ItemDetail").SetText(itemDetails);

    Find("ItemIcon/Mask").SetActive(!getFlag);
    if (!getFlag) {
        go.Get<Sprite>().color = {0.5f, 0.5f, 0.5f, 1};
        button.SetEnabled(false);
    }
}

void GachaItemDetailPopup::OnStoryButton(int gstoryId) {
    // Closed first; the scene load below is therefore started on Scene, not as a task of this
    // popup.
    OnCloseButton();
    SessionData::Set(GACHA_ITEM_DETAIL_STORY_PLAY_FLAG, 1);
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    // The chapter of the story read before would otherwise be asked for with this one, and another story's chapter
    // played: with none, the service picks where the reader goes on.
    SessionData::Set(STORY_SCENARIO_ID, 0);
    SessionData::Set(STORY_CHAPTER_ID, 0);
    if (MasterDao::mNovelDao.isNovel(gstoryId)) SessionData::Set(PLAY_MODE, ScriptEngine::E_PlayMode::novel);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void GachaItemDetailPopup::OnIllustButton(std::string downloadFileName) {
    OpenStill(std::move(downloadFileName), true);
}

void GachaItemDetailPopup::OnMyroomBgButton(std::string downloadFileName) {
    OpenStill(std::move(downloadFileName), false);
}

void GachaItemDetailPopup::OnBgmButton(std::string downloadFileName, std::string beforeBgm) {
    // Closing the music brings back what the room was playing before, if anything.
    OpenMusic(downloadFileName.substr(0, downloadFileName.find('?')), true, Bind([this, beforeBgm] {
                  if (!beforeBgm.empty()) StartTask(PlaySetBgm(beforeBgm));
              }));
}

void GachaItemDetailPopup::OnOpenClosetButton(int charaId, int itemType, bool isMember, bool isCharaRelease) {
    const auto notice = [](int type, int chara) {
        CommonPopupManager::ShowPopup<GachaItemDetailNoticePopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL_NOTICE)
            .ShowPopup(type, chara);
    };
    // Membership comes first, so a reader who lacks both sees the pass notice; that notice names
    // no character, hence the 0.
    if (!isMember) return notice(GachaItemDetailNoticePopup::NOTICE_TYPE_NOMEMBER, 0);
    if (!isCharaRelease) return notice(GachaItemDetailNoticePopup::NOTICE_TYPE_NORELEASE, charaId);
    using TAB = MyRoomClosetTab;
    OpenCloset(charaId, itemType == Dao::GET_ITEM_TYPE_MYROOM_CHARA_DRESS          ? TAB::DRESS_TAB
                        : itemType == Dao::GET_ITEM_TYPE_MYROOM_CHARA_COMMENT_PACK ? TAB::COMMENT_PACK_TAB
                                                                                   : TAB::DEFAULT);
}

void GachaItemDetailPopup::OnCloseButton() {
    // exchange returns the old value, so the first call closes the popup and later ones do
    // nothing, such as a tap after OnStoryButton has closed it.
    if (!std::exchange(isClose, true)) CommonPopupManager::ClosePopup();
}

Task GachaItemDetailPopup::PlaySetBgm(std::string bgmurl) {
    co_await GachaMusic::Play(std::move(bgmurl));
}

void GachaItemDetailNoticePopup::Describe(Binder<GachaItemDetailNoticePopup>& bind) {
    bind.Handler("OnCloseButton", &GachaItemDetailNoticePopup::OnCloseButton);
}

// Sets the texts and the button together, so each reason leads to its own remedy: the missing pass
// to the shop, an unreleased character to the character list. A type other than
// NOTICE_TYPE_NOMEMBER takes the second path.
void GachaItemDetailNoticePopup::ShowPopup(int noticeType, int charaId) {
    auto& open = Find<Button>("OpenButton");
    if (noticeType == NOTICE_TYPE_NOMEMBER) {
        Find<Label>("Header").SetText(Message::GachaItemDetailNoticeNoMemberHeader);
        Find<Label>("Message").SetText(Message::GachaItemDetailNoticeNoMemberMessage);
        open.onTap.Set(Bind(&GachaItemDetailNoticePopup::OnShopButton));
        Find<Label>("OpenButton/Label").SetText(Message::MyRoomStatusMessageMonthlyAccessPass);
    } else {
        // When there is no record, or a record without a name, the header shows an empty pair of
        // quotation marks.
        const auto chara = MasterDao::mCharaDao.GetDto(charaId);
        Find<Label>("Header").SetText(
            Format(Message::GachaItemDetailNoticeHeader, chara ? chara->name.value_or("") : ""));
        Find<Label>("Message").SetText(Message::GachaItemDetailNoticeMessage);
        open.onTap.Set(Bind(&GachaItemDetailNoticePopup::OnCharaListPopup));
        Find<Label>("OpenButton/Label").SetText(Message::MyRoomCharaListPopupHeaderLabel);
    }
}

void GachaItemDetailNoticePopup::OnShopButton() {
    // The callback captures nothing, so it does not depend on this popup still existing. For a
    // reader who is now a member it reloads the list scene, whose fresh load brings the new status
    // to the items.
    OpenShop(ShopPopupTab::SUBSCRIBE, [] {
        if (UserDao::IsSubscriptionMember())
            Scene::StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventItemListScene));
    });
}

void GachaItemDetailNoticePopup::OnCharaListPopup() {
    OpenCharaList();
}

void GachaItemDetailNoticePopup::OnCloseButton() {
    // The same one-time guard as in GachaItemDetailPopup, with this popup's own flag.
    if (!std::exchange(isClose, true)) CommonPopupManager::ClosePopup();
}
