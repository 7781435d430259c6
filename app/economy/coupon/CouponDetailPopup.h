// One of the reader's coupons: its card, and what it can be spent on. A story coupon lists the stories it covers,
// narrowed to a title by its logo and to main or special stories by two tabs; a gacha coupon shows the series'
// banners; a beginner ticket shows the time left and the story being read, or titles to begin with. The small form
// shows the card alone.
//
//     CouponDetailPopup::Show(getItemId, couponType, CouponDetailPopup::ModeFor(couponType,
//     CouponDetailPopup::NORMAL));
#pragma once

#include <string>

#include "app/core/widgets/ScrollReadMore.h"
#include "platform/core/Binder.h"

struct CouponListDto;

class CouponDetailPopup : public Component {
public:
    enum POPUP_MODE { NORMAL = 1, MINI = 2, TICKET = 3 };
    static constexpr int displayTitleCount = 4, logoHeight = 60, buttonHeight = 30;

    static void Describe(Binder<CouponDetailPopup>& bind);

    static CouponDetailPopup& Show(int id, int type, int mode, Action close = {});
    /// A beginner ticket shows as a ticket whoever opens it.
    static int ModeFor(int couponType, int otherwise);
    /// "Valid：..." for the card.
    static std::string ValidText(const CouponListDto& coupon);
    /// Rows of logos and the panel's height for so many titles, expanded or not.
    static int RowNumber(int titleCount, bool isExpanded);

    void ShowCouponDetailPopup(int id, int type, int mode);
    /// The form it was opened in: NORMAL, MINI or TICKET.
    int Mode() const { return popupMode_; }
    /// The coupon it shows, and its kind.
    int GetItemId() const { return getItemId_; }
    int CouponType() const { return couponType_; }
    /// Lays the page out again after a part of it changed its size.
    void Relayout();
    void OnCloseButton();

    /// A list is being rebuilt: logo, tab and sort taps wait. It outlives the popup.
    static inline bool isRoll = false;

protected:
    void OnUpdate() override;

private:
    Task SetLayout();
    void ShowCard(const CouponListDto* coupon);
    Task GetCouponDetail();
    Task SetStoryLayout();
    void CreateTitleLogo(int titleId);
    void SetPositionOfTitle();
    void SwitchTitleDisplay();
    Task TitlePanelReposition(bool isCollapsing);
    void OnTabTitleButton(int titleId);
    void SwitchMainTab();
    void SwitchSubTab();
    void SelectTab(int tab);
    Task ReCreateStoryList(int genreId, int titleId);
    Task ReadMoreTask();
    void SetGachaContainer();
    void OnClickGachaBanner(int gachaSeriesId);
    void SetTicketContainer();
    void OnUseTicketAndReadButton(int gstoryId, int scenarioId);
    Task UseTicketAndRead(int gstoryId, int scenarioId);
    void OnTapTitle(int titleId);

    int getItemId_ = 0, couponType_ = 0, popupMode_ = NORMAL;
    std::vector<int> titleList_;
    bool displayTitleFlag_ = false;
    /// The title panel is being opened: what lies below it moves with the reposition a frame later.
    bool keepsPlaces_ = false;
    bool refineTitleFlag_ = false;
    int selectTitle_ = 0;
    int titleCount_ = 0;
    int rowNumber_ = 1;
    int selectStoryTab_ = 1;
    ScrollReadMore readMore_;
    bool isReadMore_ = false;
    bool isUsing_ = false;
};
