/*
 * Shows recommended stories in the clear popup, or closes the popup when there are none. Load is
 * the common path for both containers: it asks Request for the post, reads the reply under IdKey
 * and CaptionKey, and hands the ids to the thumbnails. The free-story container changes only those
 * virtual hooks and Show, so a change to Load affects both.
 */
#include "app/story/clear/RecommendPopupContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/ReadOnMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(RecommendPopupContainer);
REGISTER_COMPONENT(FreeGstoryRecommendPopupContainer);

void RecommendPopupContainer::Describe(Binder<RecommendPopupContainer>& bind) {
    bind.Field("frameHeight", &RecommendPopupContainer::frameHeight);
    bind.Handler("OnTapThumbnail", &RecommendPopupContainer::OnTapThumbnail);
}

void RecommendPopupContainer::Show() {
    // The story scene counts the ends from here to the next recommendation.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::STORY_CLEAR_COUNT, "0");
    ShowFrame();
    StartTask(Load());
}

void RecommendPopupContainer::ShowFrame() {
    for (Node* shown : {&GetNode(), &Find("../Backgroud"), &Find("../ClosePanel")}) shown->SetActive(true);
    // The height has to be read before SetHeight changes it. A background of 300 and a frame of
    // 392 move the close panel by 46, half the difference; a second call finds equal heights and
    // moves it by 0.
    auto& background = Find<Widget>("../Backgroud");
    // The close button keeps to the corner of the taller frame.
    Find("../ClosePanel").position.y += static_cast<float>(frameHeight - background.Height()) / 2;
    background.SetHeight(frameHeight);
}

std::optional<Json> RecommendPopupContainer::Request() const {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(RECOMMEND_GSTORY_ID));
    // Without the story there is no title or character to ask by. Load then makes no call and
    // closes the popup.
    if (!story) return std::nullopt;
    return Json{{"title_id", story->titleId}, {"chara_id", story->charaId}};
}

const char* RecommendPopupContainer::MessageText() const {
    return Message::RecommendPopupMessage;
}

Task RecommendPopupContainer::Load() {
    if (std::optional<Json> post = Request()) {
        const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_RECOMMEND, *post);
        if (reply) recommend_.Read(*reply, IdKey(), CaptionKey());
    }
    // Covers a call not made, a failed one and an empty list alike. The container hides itself
    // before the popup closes.
    if (!recommend_.ids || recommend_.ids->empty()) {
        GetNode().SetActive(false);
        co_return CommonPopupManager::ClosePopup();
    }
    ShowPopup(*recommend_.ids);
}

void RecommendPopupContainer::ShowPopup(const std::vector<int>& list) {
    Find<Label>("Message").SetText(MessageText());
    RecommendThumbnails::Create(GetNode(), list, Bind(&RecommendPopupContainer::OnTapThumbnail));
}

void RecommendPopupContainer::OnTapThumbnail(int gstory) {
    RecommendThumbnails::OpenDetail(gstory, recommend_.CaptionOf(gstory));
    // Does nothing unless a subclass overrides LogTap, as the free-story container does.
    LogTap(gstory);
}

void FreeGstoryRecommendPopupContainer::Show() {
    // Unlike the base's Show, this leaves STORY_CLEAR_COUNT as it is, so free recommendations do
    // not restart that count.
    ShowFrame();
    StartTask(Load());
}

std::optional<Json> FreeGstoryRecommendPopupContainer::Request() const {
    return Json{{"free_gstory_recommend_flag", FLAG_ON}, {"read_gstory_id", SessionData::Get(GSTORY_ID)}};
}

const char* FreeGstoryRecommendPopupContainer::MessageText() const {
    return Message::RecommendFreeStoryMessage;
}

void FreeGstoryRecommendPopupContainer::LogTap(int gstory) {
    StartTask(LogCallDao::DoLogCallPostAPI(Format(Message::TapRecommendFreeStory, gstory),
                                           LogCallDao::LOG_TYPE::NEXT_STORY_RECOMMEND, 1.0f));
}
