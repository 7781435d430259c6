// The gift box, on the header of every portrait scene: received campaign items by title, the coins and hearts that
// wait to be taken, the way to the running campaigns and to the coupons, and the marks of what is new.
//
//     HeaderFooterPanel::Singleton()->Get<CampaignPanel>().OntapCampaignButton();
#pragma once

#include <optional>
#include <string>

#include "app/data/CampaignTitleListDao.h"
#include "platform/core/Component.h"

class CampaignPanel : public Component {
public:
    static constexpr int RECEIVE_ITEM_TAB = 1, GIFT_TAB = 2;
    static constexpr int GIFT_GET_TYPE_ALL = 1, GIFT_GET_TYPE_BY_ONE = 2;
    /// Opened from the challenges, which come back when the box closes.
    static inline bool missionFlag = false;

    /// The box of the current scene, if it has one.
    static CampaignPanel* Find();

    /// Shows the header's mark and the coupon balloon while they have something new, and hides them once not.
    void CheckCampaignBatch();
    void OntapCampaignButton();
    void OntapCloseCampaignButton();
    void OnTapReceiveItemTab();
    void OnTapGiftTab();
    void OnTapTitle(int titleId);
    void OpenCampaignListPopup();
    void OnTapCouponButton();
    void OnTapGiftGet(int getType, std::string stockId);
    void CampaignReset() { CampaignTitleListDao::Reset(); }

    bool IsOpen() const { return campaignPanelFlag_; }

    /// The box's lists are placed in a frame whose origin lies 105 below this layout's origin of the lists' node: the
    /// top of their room without the coupon button, 195 above that origin, is the top of the room here, 300, just
    /// below the tabs. Placed in the box's own frame, the 710 high window would start some 110 below the tabs and end
    /// 88 below the screen's edge, where no scrolling brings the last gift or title into sight.
    static constexpr Vec2 FromBoxFrame(Vec2 point) { return point + Vec2{0, 105}; }

protected:
    void OnCreate() override;
    void OnUpdate() override { CheckCampaignBatch(); }

private:
    Task CampaignOpen();
    Task CampaignClose();
    Task StartTask();
    void CheckCouponBatch();
    void CheckLatestDate();
    void SelectTab();
    void SetButtonLayout();
    void SetReceiveItemList();
    void CreateTitleButton(int index, Node& button, int titleId, const std::string& latestGetDate);
    void SetCoupon();
    void OpenStoryDetailPopup();
    Task AfterPlayback();
    Task GetGiftBoxPopupList(std::string stockId);
    void ShowAcquiredMessagePopup(int resultStatus);
    void SetGiftList();
    void CreateGiftButton(int index, Node& button, const struct GiftDto& gift);
    void ClearGrids();
    void ReLayout();

    Ref<Node> root_, headerBadge_, couponBalloon_, titleGrid_, giftGrid_;
    bool campaignPanelFlag_ = false;
    bool isRoll_ = false;
    int currentTabId_ = RECEIVE_ITEM_TAB;
    TitleDates campaignList_;
    std::optional<std::string> recieveItemDate_;
    bool campaignRecieveItemLatestFlag_ = false;
    bool giftItemLatestFlag_ = false;
    /// Each tab change or close starts a new fill; an older one that is still waiting for its call stops there.
    int fill_ = 0;
};
