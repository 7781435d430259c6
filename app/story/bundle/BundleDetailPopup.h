// A bundle of stories and room items: its picture and price, one card an item, and the way to buy them all at once.
//
//     CommonPopupManager::ShowPopup<BundleDetailPopup>(KestleConfig::POPUP_BUNDLE_DETAIL).ShowBundleDetailPopup(id);
#pragma once

#include <string>

#include "platform/core/Binder.h"

class BundleDetailPopup : public Component {
public:
    static void Describe(Binder<BundleDetailPopup>& bind);

    static BundleDetailPopup& Show(int bundleId);
    void ShowBundleDetailPopup(int bundleId);

    /// The sheet under the cards: so many lines of them and a margin.
    static int TabHeight(int cards, int perLine, float cellHeight);

private:
    Task ShowBundlePopupTask(int bundleId);
    void SetInformationPanel(int bundleId);
    void SetBundleItemList();
    void PlaceCards(int cards);
    static void ShowPurchasedBand(Node& card);
    void CreateStoryButton(int gstoryId, int index);
    void CreateClosetItem(const struct BundleClosetItemDto& item, int index, int category);
    void OnItemInfoIcon(int getItemId, int category, int releaseFlag);
    void OnClosetItemExchange(const struct BundleClosetItemDto& item, int category);

    void OnBundlePointButton(int exchangeItemId);
    void OnTapStory(int gstoryId);
    void OnCloseButton();

    static constexpr Vec2 kGridPosition{0, -97};
    static constexpr float kOneCardX = -140, kPurchasedBandDrop = 0.5f;
    /// In world units, of which the screen's height is two.
    static constexpr float kWarningBelowLastCard = 0.25f;
    static constexpr char ICON_POINT_NAME[] = "story_detail_icon_point_en";
    static constexpr char PURCHASED_BAND_NAME[] = "purchased_band_en";

    int bundle_ = 0;
    std::string sumBundleStoryPointLabel;  // the old price and the arrow, on a sale
};
