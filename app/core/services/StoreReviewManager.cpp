#include "app/core/services/StoreReviewManager.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/data/FunctionDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"

using namespace Tarnix;

namespace {

constexpr int COUNT_STORY_END = 5;
constexpr int FONT_SIZE = 22;

void WriteReview() {
    CommonPopupManager::ClosePopup();
    SystemOpener::Open(KestleConfig::STORE_URL());
    TXPermanentData::SetData(PrefsDataKey::STORE_REVIEWED_FLAG, "1");
}

}  // namespace

bool StoreReviewManager::checkStoreReview() {
    const FunctionDao& switches = FunctionDao::Singleton();
    return switches.isEnableStoreReview() && switches.isEnableStoreReviewFinishRead() &&
           !TXPermanentData::HasKeyAndNullOrEmptyCheck(PrefsDataKey::STORE_REVIEWED_FLAG);
}

bool StoreReviewManager::CheckReviewStoryEnd(int gStoryId) {
    if (!checkStoreReview()) return false;
    const std::string key = Format(PrefsDataKey::STORE_REVIEW_STORY_COUNT, gStoryId);
    const int count = Text::TryParseInt(TXPermanentData::GetData(key)).value_or(0) + 1;
    if (count < COUNT_STORY_END) {
        TXPermanentData::SetData(key, std::to_string(count));
        return false;
    }
    TXPermanentData::Delete(key);
    return true;
}

Task StoreReviewManager::RequestReview() {
    SessionData::Set(SessionDataKey::STORE_REVIEW_POPUP_FLAG, 0);
    if (!checkStoreReview()) co_return;
    // The wait ends with the popup itself, not with a flag that only its two buttons set: a question closed any other
    // way would otherwise leave its caller, the screen after a chapter, waiting for ever.
    co_await CommonPopupManager::UntilClosed([](Action close) {
        CommonPopupManager::ShowSmallPopupMessage(
            Message::StoreReviewPopup, close, FONT_SIZE,
            {Message::StoreReviewPopupWriteReview, WriteReview, Message::Cancel, CommonPopupManager::ClosePopup});
    });
}
