// A bundle of stories: its picture and price, one card a story, and the way to buy them all at once.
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

    void OnBundlePointButton(int exchangeItemId);
    void OnTapStory(int gstoryId);
    void OnCloseButton();

    int bundle_ = 0;
};
