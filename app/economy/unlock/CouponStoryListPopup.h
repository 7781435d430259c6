// The coupons that the reader can spend on one story, to pick one. A coupon for coins goes with the exchange, one for
// hearts with the all-choice exchange, a beginner ticket to its own popup. The next-story list does the same for the
// story offered after a chapter.
//
//     CouponStoryListPopup::Show(itemId, storyId, flag, closeTheQuestion);
#pragma once

#include "app/data/story/StoryEndNextDetailDao.h"
#include "platform/core/Binder.h"

namespace CouponChoice {

/// The grid that a list's items go into, made afresh from the template "CouponBase" of `panel`.
Node& MakeGrid(Node& panel, Vec2 position);
/// Names and binds the popup's "SelectButton" and "CancelButton".
void SetButtons(Node& popup, const char* decide, Action onDecide, const char* cancel, Action onCancel);

/// "Valid: ..." for a coupon's dates: an end in the year 9999 is none, a start of zeros is today.
std::string UseLimit(const std::string& startDate, const std::string& endDate);

/// What a list item shows of a coupon.
struct Card {
    std::string name;
    int count = 0;
    std::string startDate, endDate, imageUrl;
};

/// Fills one list item from the template; a tap on the picture or the field calls back.
void ShowItem(int index, Node& item, const Card& coupon, Action onIcon, Action onSelect);
void ShowItem(int index, Node& item, const CouponInfoDto& coupon, Action onIcon, Action onSelect);
void ShowItem(int index, Node& item, const CouponCheckDto& coupon, Action onIcon, Action onSelect);

/// Exactly the chosen item shows its frame.
void SwicthSelectIcon(Node& grid, const Node& chosen);

}  // namespace CouponChoice

class CouponStoryListPopup : public Component {
public:
    static void Describe(Binder<CouponStoryListPopup>& bind);

    /// `flag` is the kind of caller: 0, the story detail, has the detail's data loaded already.
    static CouponStoryListPopup& Show(int itemId, int storyId, int flag, Action close = {});

    Task SetLayout(int itemId, int storyId, int flag);

private:
    static constexpr int FLAG_OFF = 0, FLAG_ON = 1;

    void OnCreate() override;
    void CreateList();
    void SetBasicAction(int itemId);
    void OnTapIcon(const CouponInfoDto& dto);
    void OnTapSelectCoupon(Node& item);
    void OnTapSelectButton(int itemId);
    void OnTapCloseButton();

    int selectCouponId_ = 0, selectCouponType_ = 0, selectCouponCount_ = 0, selectCouponDiscount_ = 0;
    std::vector<CouponInfoDto> couponList_;
};

class CouponNextStoryListPopup : public Component {
public:
    static void Describe(Binder<CouponNextStoryListPopup>& bind);

    static CouponNextStoryListPopup& Show(int itemId, Action close = {});

    void SetLayout(int itemId);

private:
    void OnCreate() override;
    void CreateList();
    void SetButton(int itemId);
    void OnTapIcon(const CouponCheckDto& dto);
    void OnTapSelectCoupon(Node& item, const CouponCheckDto& dto);
    void OnTapSelectButton(int itemId);
    void OnTapCloseButton();

    std::vector<CouponCheckDto> couponList_;
    int selectCouponId_ = 0, selectCouponType_ = 0;
};
