// One item with its picture, rarity, name and description, and the action its kind has: read the story, save the
// picture, play the music (or a sample of it), open the closet, or look at the room background. An item the reader
// lacks is masked and its action is off.
//
//     CommonPopupManager::ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL)
//         .ShowItemDetailPopupTask(itemId, releaseFlag, isSample, "");
#pragma once

#include <string>

#include "app/gacha/GachaPaths.h"
#include "platform/core/Binder.h"

class GachaItemDetailPopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0, STORY_THUMBNAIL_SIZE = 132;

    static void Describe(Binder<GachaItemDetailPopup>& bind);

    /// For an opener that holds the item's record. `rate` 2 is rare, 3 super rare; `beforeBgmFile` plays again after a
    /// music sample.
    Task ShowItemDetailPopup(int itemType, bool getFlag, std::string itemName, std::string itemDetails,
                             std::string imgUrl, int gstoryId, std::string downloadFileName, int rate, int charaId,
                             bool isMember, bool isCharaRelease, bool isDisplayClosetButton, std::string beforeBgmFile);
    /// For an opener that knows only the item's id: loads it first. `closetReleaseFlag` 1 marks it as the reader's.
    void ShowItemDetailPopupTask(int closetMGetItemId, int closetReleaseFlag, bool closetBgmTrialFlag,
                                 std::string callbackBgmFile);

    void OnStoryButton(int gstoryId);
    void OnIllustButton(std::string downloadFileName);
    void OnMyroomBgButton(std::string downloadFileName);
    void OnBgmButton(std::string downloadFileName, std::string callbackBgmFile);
    void OnOpenClosetButton(int charaId, int itemType, bool isMember, bool isCharaRelease);
    void OnCloseButton();
    /// Plays a room's music from the app's folder, fetching it first if need be; nothing for an empty name.
    Task PlaySetBgm(std::string bgmurl);

    /// Whether the picture came wider than tall and shows its middle square.
    bool squareFlag = false;

private:
    Task LoadTask();
    void ShowPicture(const std::string& imgUrl);

    bool isClose = false;
    int mGetItemId = 0, releaseFlag = 0;
    bool bgmTrialFlag = false;
    std::string beforeBgmFile;
    bool isDlError = false;
};

/// Why the closet cannot open: the reader has no pass, or has not met the item's character yet.
class GachaItemDetailNoticePopup : public Component {
public:
    static constexpr int NOTICE_TYPE_NOMEMBER = 1, NOTICE_TYPE_NORELEASE = 2;

    static void Describe(Binder<GachaItemDetailNoticePopup>& bind);

    void ShowPopup(int noticeType, int charaId);
    void OnShopButton();
    void OnCharaListPopup();
    void OnCloseButton();

private:
    bool isClose = false;
};
