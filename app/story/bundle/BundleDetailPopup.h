// A bundle of stories and room items: its picture and price, one card an item, and the way to buy them all at once.
//
//     CommonPopupManager::ShowPopup<BundleDetailPopup>(KestleConfig::POPUP_BUNDLE_DETAIL).ShowBundleDetailPopup(id);
#pragma once

#include "platform/core/Binder.h"

class BundleDetailPopup : public Component {
public:
    static void Describe(Binder<BundleDetailPopup>& bind);

    static BundleDetailPopup& Show(int bundleId);
    void ShowBundleDetailPopup(int bundleId);

private:
    Task ShowBundlePopupTask(int bundleId);
    void SetInformationPanel(int bundleId);
    void SetBundleItemList();
    void CreateStoryButton(int gstoryId, int index);
    void CreateClosetItem(const struct BundleClosetItemDto& item, int index, int category);
    void OnItemInfoIcon(int getItemId, int category, int releaseFlag);
    void OnClosetItemExchange(const struct BundleClosetItemDto& item, int category);

    void OnBundlePointButton(int exchangeItemId);
    void OnTapStory(int gstoryId);
    void OnCloseButton();

    int bundle_ = 0;
};
