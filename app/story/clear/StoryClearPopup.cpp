#include "app/story/clear/StoryClearPopup.h"

#include "app/core/NotBuilt.h"
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/story/clear/GstoryPopupContainer.h"

REGISTER_COMPONENT(StoryClearPopup);

void StoryClearPopup::Describe(Binder<StoryClearPopup>& bind) {
    bind.Handler("OnTapCloseutton", &StoryClearPopup::OnTapCloseutton);
}

void StoryClearPopup::ShowClearPopup(CLEAR_POPUP_TYPE popup_type) {
    switch (popup_type) {
        case GSTORY:
            return Find<GstoryPopupContainer>("GStoryPopup")
                .ShowFromFreeEndStory(SessionData::Get(SessionDataKey::GSTORY_ID));
        case NEXTSTORY: NotBuilt("NextPopupContainer"); break;
        case RECCOMNED: NotBuilt("RecommendPopupContainer"); break;
        case REVIEW: NotBuilt("ReviewPopupContainer"); break;
        case FREEGSTORYRECOMMEND: NotBuilt("FreeGstoryRecommendPopupContainer"); break;
        // These three bring their own frame and way out, in place of "Background" and "ClosePanel".
        case GSTORYRECOMMEND: NotBuilt("NextGstoryReccomendPopupContainer"); break;
        case NEXTGSTORYFREE: NotBuilt("NextStoryFreePopupContainer"); break;
        case NEXTSTORYPURCHASE: NotBuilt("NextStoryPurchasePopupContainer"); break;
    }
    CommonPopupManager::ClosePopup();
}

void StoryClearPopup::OnTapCloseutton() {
    SessionData::Set(SessionDataKey::CLEAR_POPUP_EXCHANGE_FLAG, 0);
    SessionData::Set(SessionDataKey::CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    CommonPopupManager::ClosePopup();
}
