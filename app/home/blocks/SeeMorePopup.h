// The whole list behind a block's "See all": stories, titles, bundles, or the pictures of the free stories' groups.
// A list that the home screen opened comes back, at the same place, after a story read from it.
#pragma once

#include "app/data/home/HomeLayoutTables.h"
#include "platform/core/Binder.h"

struct MBundleGetItemDto;
struct MGstoryDto;
class ScrollView;

class SeeMorePopup : public Component {
public:
    static constexpr char Resource[] = "Prefabs/Popup/SeeMorePopup";

    static void Describe(Binder<SeeMorePopup>& bind);
    static SeeMorePopup& Show(Action close = {});
    /// Gives a list's panel its place without a header: the panel at y up the popup, its window height high and
    /// centred on the panel's origin, moved by a clip offset of offsetY. That window stands on the popup where those
    /// numbers put it, but our scroll view takes a clip offset for scrolling done, and the window of our lists hangs
    /// below the panel's origin: so the offset goes into the panel's place, the offset itself is 0, and the list
    /// rests at the window's top. This is the one place that turns those numbers into ours.
    static void PlaceListWindow(Node& panel, float y, float height, float offsetY);

    // A caller calls one of these, once, on a fresh popup.
    void ShowSeeMorePopup(int layoutType, int layoutId, const Rows<MHomeLayoutBannerDto>& homeLayoutBannerList,
                          int popupId, const std::string& label, bool showTextHeader);
    void ShowSeeMoreFeaturePopup(const Rows<MFeatureListDto>& featureList, const std::string& label, int popupId);
    /// Without a list, every bundle.
    void ShowSeeMoreBundlPopup(int layoutId, int popupId, const std::optional<Rows<MBundleGetItemDto>>& sameBundleList);
    void ShowFreePopup();
    void ShowSeeMoreBannerPopup(int layoutType, int layoutId, const Rows<MFeatureGroupDto>& bannerList, int popupId,
                                const std::string& label, bool showTextHeader);

    void ShowPopupStoryDetail(int gstoryId);
    void OnReadStory(int index, int gstoryId);
    void OnExchangeStory(int index, int gstoryId, bool saleFlag);
    /// The unlock popup; also where the coupon question leads when the reader declines it.
    void SetPurchase(int index, int gstoryId);
    /// Turns a bought story's Coins button into "Read".
    void SetPurchaseButton(int index, int gstoryId);
    void ShowTitleDetail(int titleId);
    void ShowPopupTitleDetail(int titleId);
    void OnTapPrologue(int titleId);
    void ShowPopupBundleDetail(int bundleId);
    void ShowWebview(const std::string& url);
    void ShowUrl(const std::string& url);
    void OnCloseButton();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetTextHeader(int layoutId, const std::string& label, bool showTextHeader);
    void RemoveHeader();
    void SetPopupHeader(int popupId);
    void AfterBuild(std::size_t entryCount);
    void Relayout(std::initializer_list<const char*> grids);

    void CreateBanner3(int index, int gstoryId);
    void FillStoryItem(int index, Node& item, const MGstoryDto& story);
    void ShowSaleLabels(Node& button, const MGstoryDto& story);
    void CreateBanner2(int index, const MHomeLayoutBannerDto& row);
    void CreateBanner(int index, int bundleId);
    void CreateBannerOnly(int index, const MFeatureGroupDto& group);
    void ShowBuyState(int index, int gstoryId);
    void RefreshPurchases();
    void RefreshBundles();

    Task CouponCheck(int index, int gstoryId, bool saleFlag);
    void SaveScroll() const;
    std::string HeaderText() const;
    void StartStory(std::string route);

    Ref<Node> table_, storyBase_, titleBase_, bundleBase_, bannerBase_;
    Ref<ScrollView> scroll_;
    std::map<int, int> mIndexToGstory, mIndexToBundle;
    std::size_t baneerCount = 0;
    bool isCompNewList = false;
    /// The stories of the list being built whose caption has not come yet.
    static inline std::set<int> gstoryHashList;
};
