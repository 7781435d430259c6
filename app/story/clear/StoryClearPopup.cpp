#include "app/story/clear/StoryClearPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/story/clear/GstoryPopupContainer.h"
#include "app/story/clear/NextStoryContainers.h"
#include "app/story/clear/RecommendPopupContainer.h"
#include "app/story/clear/ReviewPopupContainer.h"

REGISTER_COMPONENT(StoryClearPopup);

void StoryClearPopup::Describe(Binder<StoryClearPopup>& bind) {
    bind.Handler("OnTapCloseutton", &StoryClearPopup::OnTapCloseutton);
}

void StoryClearPopup::ShowClearPopup(CLEAR_POPUP_TYPE popup_type) {
    switch (popup_type) {
        case GSTORY:
            return Find<GstoryPopupContainer>("GStoryPopup")
                .ShowFromFreeEndStory(SessionData::Get(SessionDataKey::GSTORY_ID));
        case NEXTSTORY: return Find<NextPopupContainer>("NextStoryPopup").Show();
        case RECCOMNED: return Find<RecommendPopupContainer>("ReccomendPopup").Show();
        case REVIEW: return Find<ReviewPopupContainer>("ReviewPopup").Show();
        case FREEGSTORYRECOMMEND: return Find<FreeGstoryRecommendPopupContainer>("FreeGstoryRecommendPopup").Show();
        // These three bring their own frame and way out, in place of "Backgroud" and "ClosePanel".
        case GSTORYRECOMMEND: return Find<NextGstoryReccomendPopupContainer>("GstoryReccomendPopup").Show();
        case NEXTGSTORYFREE: return Find<NextStoryFreePopupContainer>("NextStoryFreePopup").Show();
        case NEXTSTORYPURCHASE: return Find<NextStoryPurchasePopupContainer>("NextStoryPurchasePopup").Show();
    }
    // A mode that names no container would leave an empty frame without a way out, and the scene, which goes on
    // when the popup closes, stuck behind it for good: a plainly wrong result that the reader sees, as bad as a hang.
    // So it is closed, and the scene goes on.
    CommonPopupManager::ClosePopup();
}

void StoryClearPopup::OnTapCloseutton() {
    SessionData::Set(SessionDataKey::CLEAR_POPUP_EXCHANGE_FLAG, 0);
    SessionData::Set(SessionDataKey::CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    CommonPopupManager::ClosePopup();
}
