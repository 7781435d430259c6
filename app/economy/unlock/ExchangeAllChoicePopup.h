// Unlocks every paid choice of a story for hearts, with coupons taking a fixed discount each. The service decides
// whether the hearts suffice.
//
//     ExchangeAllChoicePopup::Show(StoryDetailDao::allChoiceHeartNumber, gstoryId, StoryDetailDao::allChoiceCount);
#pragma once

#include "platform/core/Binder.h"

class TextInput;

class ExchangeAllChoicePopup : public Component {
public:
    enum class DISPLAY_MODE { NORMAL, QTY, SHORT, COMPLETE, FAILED };

    static void Describe(Binder<ExchangeAllChoicePopup>& bind);

    static ExchangeAllChoicePopup& Show(int heartCount, int detailGstoryId, int allChoiceCount,
                                        DISPLAY_MODE mode = DISPLAY_MODE::NORMAL, int couponCount = 0, int discount = 0,
                                        Action close = {});

    void ShowPopupExchangeAllChoice(int heartCount, int detailGstoryId, int allChoiceCount, DISPLAY_MODE mode,
                                    int couponCount, int discount);
    void SetDisplay(int heartCount, int detailGstoryId, int allChoiceCount);

    /// Whether a typed coupon count is a plain number of at most three digits.
    static bool Validation(const std::string& text);

private:
    static constexpr int RESULT_FAILED = 0, RESULT_SUCCESS = 1, RESULT_ERROR = 9;
    static constexpr int MAX_CHAR_CAPITAL = 3;

    void OnCreate() override;
    void OnExchangeButton();
    Task Exchange();
    void OnCouponCountConfirmButton();
    void SetExchangeAfter();
    int TypedCount() const;
    void OnCloseButton();
    void OnClosePopupButton();
    void OnResultCloseButton();
    void ShowOnly(Node& panel);

    Node* mExchangeContainer_ = nullptr;
    Node* mMessageContainer_ = nullptr;
    Node* mConsumeCouponNumContainer_ = nullptr;
    TextInput* couponNumInput_ = nullptr;
    DISPLAY_MODE mDisplayMode_ = DISPLAY_MODE::NORMAL;
    int userHeart_ = 0;
    int storyDetailGstoyId_ = 0;
    int consumeHeartCount_ = 0;
    int maxChoiceCount_ = 0;
    int haveCouponCount_ = 0;
    int selectCouponDiscount_ = 0;
    int consumeCouponCount_ = 0;
    std::string mCouponGetItemId_;
    bool isPosting_ = false;
};
