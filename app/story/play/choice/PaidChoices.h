// The choices of the two stages, on their way from the engine to the screen and back. A pick that has a price reaches
// the engine only once the server has charged it; otherwise the reader is told why, and the choices come again.
// Layout: Prefabs/Story/PaidChoices, with the heart and score counters.
#pragma once

#include "app/data/story/HWCouponInfoDto.h"
#include "engine/player/BlockData.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class Button;
class Label;
class PersonalConfig;

class PaidChoices : public Component {
public:
    static Ref<PaidChoices> Singleton() { return Scene::Single<PaidChoices>(); }
    static void Describe(Binder<PaidChoices>& bind);

    /// Takes the "hw_coupon_list" of a story start. Anything but an object means that there are no coupons.
    static void SetCoupons(const Json& list);

    Task OnShowSelector(std::shared_ptr<ScriptEngine::ArticleSelector> selector,
                        ScriptEngine::SelectChoiceHandler handler);
    void ReDisplaySelector();
    bool IsPaidSelector() const { return _IsPaidSelector; }
    /// Shows the counters while a selector is up, and else hides them.
    void SetSelectPayUI(const PersonalConfig& config);

    // The index counts from 0.
    void OnChoiceSelected(int index);
    Task UsingchoiceAnswerApi(int index, int coupon_id);

    void Button_ShowShopDialog();

    static inline std::vector<HWCouponInfoDto> CouponInfoList;
    /// From the end of a script until the prices of the next are known. Selectors wait meanwhile.
    bool _OnBusyStartApi = false;
    /// Of the pick being charged: it is not bought yet, so a coupon can apply; it has a sale price; its regular price.
    bool _couponFlag = false, _hwSaleFlag = false;
    int _heartNumber = 0;

private:
    Task OnShowingPaidSelector();
    Task OnChoicedPaidSelect(int index);
    void OnSelectChoiced(int index);
    void setCouponListPopup(int index, int heart_number, bool isSale);
    void OnLackOfHeartPt();
    void ShowUnKnownError();
    void OnCloseShopDialog();
    void UpdateUI();

    Ref<Node> _UserHeartPtRoot, _UserScorePtRoot;
    Ref<Label> _UserHeartPtLabel, _HeartEndMessageLabel;
    Ref<Button> shopButton_;

    std::shared_ptr<ScriptEngine::ArticleSelector> _currentSelectArticle;
    ScriptEngine::SelectChoiceHandler _OnSelectChoice;
    /// Until the engine has the pick.
    bool _SelectorShowing = false;
    bool _IsPaidSelector = false;
    /// The pick has a price, so the server's answer decides what follows.
    bool ChoiceAPIAccess = false;
    bool _isShowShopPopup = false;
};
