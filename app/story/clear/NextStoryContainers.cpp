/*
 * Puts up the offers that lead from a finished chapter into another story, with the session
 * carrying story ids in and the exchange's result back. The plain question only fills its labels;
 * the other offers look up their rows in the master tables and start a Load task that awaits the
 * server before the panel is filled. The two free offers share TakeNextStory, RequestRecommend and
 * NextGstoryInfoSet, which have to run in that order. The purchase offer can go round more than
 * once: an exchange that closes without a purchase leads back to Show.
 */
#include "app/story/clear/NextStoryContainers.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/data/story/NextFreeStoryData.h"
#include "app/data/story/StoryEndNextDetailDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/ReadOnMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(NextPopupContainer);
REGISTER_COMPONENT(NextStoryFreePopupContainer);
REGISTER_COMPONENT(NextGstoryReccomendPopupContainer);
REGISTER_COMPONENT(NextStoryPurchasePopupContainer);

namespace {

// The first episode of the next story, in its own presentation.
void ReadOn(int gstoryId) {
    StoryHelper::Open(gstoryId, SessionData::Get(SCENARIO_ID));
}

void ShowStoryPicture(const Node& base, const MGstoryDto& story) {
    // The callback runs when the texture is there, which may be after the popup has gone, so it
    // holds the loading mark through a Ref and tests it before use.
    LazyLoadTexture::Show(base.Find<Picture>("StoryImage"), story.ImgUrl(),
                          [loading = Ref<Node>(&base.Find("Loading"))](const TexturePtr&) {
                              if (loading) loading->SetActive(false);
                          });
}

}  // namespace

void NextPopupContainer::Describe(Binder<NextPopupContainer>& bind) {
    bind.Handler("OnOkButton", &NextPopupContainer::OnOkButton);
}

void NextPopupContainer::Show() {
    // The background and close panel are siblings of this node in the popup's frame, so the
    // container has to switch them on along with itself.
    for (Node* shown : {&GetNode(), &Find("../Backgroud"), &Find("../ClosePanel")}) shown->SetActive(true);
    Find<Label>("Message").SetText(Message::NextpPopupMessage);
    Find<Label>("OkButton/Label").SetText(Message::Yes);
}

void NextPopupContainer::OnOkButton() {
    ReadOn(SessionData::Get(NEXT_GSTORY_ID));
}

void NextStoryFreePopupContainer::Describe(Binder<NextStoryFreePopupContainer>& bind) {
    bind.Handler("OnStoryButton", &NextStoryFreePopupContainer::OnStoryButton);
}

// Fills the id and both rows that the rest of the class works from. The title is looked up only
// when the story was found, so a set mTitleDto proves that NextGstorydto is set too, and one test
// covers both.
bool NextStoryFreePopupContainer::TakeNextStory() {
    GetNode().SetActive(true);
    nextGstoryId = SessionData::Take(NEXT_GSTORY_ID);
    NextGstorydto = MasterDao::mGstoryDao.GetDto(nextGstoryId);
    mTitleDto = NextGstorydto ? MasterDao::mTitleDao.GetDto(NextGstorydto->titleId) : Row<MTitleDto>();
    if (mTitleDto) return true;
    // Nothing to offer, and nothing for the home screen to offer again.
    CommonPopupManager::ClosePopup();
    return false;
}

void NextStoryFreePopupContainer::Show() {
    // On false the popup is already closed, and the rows are not both there to dereference.
    // Everything below relies on them.
    if (!TakeNextStory()) return;
    SessionData::Set(NEXT_FREE_STORY_PANEL_FLAG, false);
    // Stored before the request goes out, so the offer is kept whether or not the server answers.
    // OnStoryButton deletes it again.
    NextFreeStoryData{nextGstoryId, SessionData::Get(SCENARIO_ID), NextGstorydto->name.value_or(""),
                      NextGstorydto->ImgUrl()}
        .Store();
    StartTask(Load());
}

Task NextStoryFreePopupContainer::Load() {
    // The caption label is filled from gstoryDetail, so the panel has to wait for this. After a
    // failed call the panel still appears, with an empty caption.
    co_await RequestRecommend({{"next_gstory_id", nextGstoryId}});
    NextGstoryInfoSet();
}

Task NextStoryFreePopupContainer::RequestRecommend(Json post) {
    // Both results are emptied before the call, so that a failed one leaves blanks and not the
    // caption and list of an earlier story.
    gstoryDetail.clear();
    recommend_ = {};
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_RECOMMEND, std::move(post));
    if (!reply) co_return;
    // A caption that is missing or not a string becomes empty text; the recommendations are still
    // read from the same reply.
    gstoryDetail = (*reply)["next_gstory_caption"].IsString() ? (*reply)["next_gstory_caption"].AsString() : "";
    recommend_.Read(*reply, "gstory_list", "reccomend_gstory_caption_list");
}

// Precondition: TakeNextStory gave true, since both rows are dereferenced here without a test. The
// panel is switched on last, once its labels and tint are set; the picture may follow later.
void NextStoryFreePopupContainer::NextGstoryInfoSet() {
    Node& panel = Find("NextGstoryPanel");
    panel.Find<Label>("NextStoryLabel").SetText(Message::NextGstoryTitleMessage);
    panel.Find<Label>("TitleLabel").SetText(NextGstorydto->name.value_or(""));
    panel.Find<Label>("MessageLabel").SetText(gstoryDetail);
    panel.Find<Label>("ReadButton/Label").SetText(Message::ReadButtonMessage);
    TitleTint::Paint(panel, *mTitleDto);
    ShowStoryPicture(panel.Find("StoryImageBase"), *NextGstorydto);
    panel.SetActive(true);
}

void NextStoryFreePopupContainer::OnStoryButton() {
    // The id comes from the member, because TakeNextStory has already taken it out of the session.
    StartResidentTask(LogCallDao::DoLogCallPostAPI(Format(Message::TapReadNextStory, nextGstoryId),
                                                   LogCallDao::LOG_TYPE::NEXT_STORY_RECOMMEND, 1.0f));
    ReadOn(nextGstoryId);
    NextFreeStoryData::Delete();
}

void NextGstoryReccomendPopupContainer::Describe(Binder<NextGstoryReccomendPopupContainer>& bind) {
    // Describe is static and does not run the base's, so the inherited button handler has to be
    // named again for this class.
    bind.Handler("OnStoryButton", &NextGstoryReccomendPopupContainer::OnStoryButton);
    bind.Handler("OnTapThumbnail", &NextGstoryReccomendPopupContainer::OnTapThumbnail);
}

void NextGstoryReccomendPopupContainer::Show() {
    // Load is not virtual. This Show starts the Load of its own class, which is why Show itself
    // has to be overridden to get the recommendations.
    if (TakeNextStory()) StartTask(Load());
}

Task NextGstoryReccomendPopupContainer::Load() {
    // The recommendations go by the title and character of RECOMMEND_GSTORY_ID. When the tables
    // lack that story no call is made: the next story's panel still shows, without a caption, and
    // the thumbnail list stays empty.
    if (const Row<MGstoryDto> read = MasterDao::mGstoryDao.GetDto(SessionData::Get(RECOMMEND_GSTORY_ID))) {
        co_await RequestRecommend(
            {{"title_id", read->titleId}, {"chara_id", read->charaId}, {"next_gstory_id", nextGstoryId}});
    }
    NextGstoryInfoSet();
    Node& panel = Find("ReccomendPanel");
    panel.Find<Label>("ReccomendLabel").SetText(Message::RecommendTitleMessage);
    // A named empty vector lets both arms of the choice below be lvalues, so the list is passed by
    // reference and not copied. Create runs even with no ids, because it also hides the template
    // thumbnail.
    const std::vector<int> none;
    RecommendThumbnails::Create(panel, recommend_.ids ? *recommend_.ids : none,
                                Bind(&NextGstoryReccomendPopupContainer::OnTapThumbnail));
}

void NextGstoryReccomendPopupContainer::OnTapThumbnail(int gstory) {
    RecommendThumbnails::OpenDetail(gstory, recommend_.CaptionOf(gstory));
}

void NextStoryPurchasePopupContainer::Describe(Binder<NextStoryPurchasePopupContainer>& bind) {
    bind.Handler("OnStoryPurchaseButton", &NextStoryPurchasePopupContainer::OnStoryPurchaseButton);
    bind.Handler("OnCloseButton", &NextStoryPurchasePopupContainer::OnCloseButton);
    // Show is bound by name as well, so the layout can run the whole load again.
    bind.Handler("Show", &NextStoryPurchasePopupContainer::Show);
}

void NextStoryPurchasePopupContainer::Show() {
    GetNode().SetActive(true);
    gstoryId = SessionData::Get(GSTORY_ID);
    // Read with Get, so the key stays in the session: Show runs again after an exchange without a
    // purchase and needs it once more. OnCloseButton deletes it.
    nextGstoryId = SessionData::Get(NEXT_GSTORY_ID);
    gstorydto = MasterDao::mGstoryDao.GetDto(gstoryId);
    mTitleDto = gstorydto ? MasterDao::mTitleDao.GetDto(gstorydto->titleId) : Row<MTitleDto>();
    if (UserDao::isGstoryPurchase(nextGstoryId)) nextPurchaseFlag = true;
    StartTask(Load());
}

Task NextStoryPurchasePopupContainer::Load() {
    Node& panel = Find("panel");
    // Hidden until the reply is in, since the purchase button inside it works from the shared
    // offer record, which may still hold an earlier reply.
    panel.SetActive(false);
    Find("Failure").SetActive(false);
    const bool hasOffer =
        co_await StoryEndNextDetailDao::Using({{"gstory_id", gstoryId},
                                               {"chapter_id", SessionData::Get(CHAPTER_ID)},
                                               {"next_chapter_id", SessionData::Get(NEXT_CHAPTER_ID)}});
    // A failed call is not laid out from the record the holder keeps: that is an earlier reply's offer, perhaps of
    // another story, whose chapter and price would stand on this story's button and whose episode a tap would start
    // once this story is bought, or on first use an empty one that prices the story at 0 Coins. The reader may try
    // again or close.
    Find("Failure").SetActive(!hasOffer);
    if (hasOffer) SetLayout();
}

void NextStoryPurchasePopupContainer::SetLayout() {
    const StoryEndNextDetailDto& offer = StoryEndNextDetailDao::storyEndNextDetailData;
    Node& panel = Find("panel");
    panel.Find<Label>("StoryName").SetText(gstorydto ? gstorydto->name.value_or("") : "");
    panel.Find<Label>("MessageLabel").SetText(Message::NextStoryPurchaseMessage);
    // A story already bought gets the text without a price. With chapterNo "Chapter 2" and 30
    // points the button reads "Purchase Chapter 2 (30 Coins)", or "Read Chapter 2" once bought.
    panel.Find<Label>("PurchaseButton/Label")
        .SetText(nextPurchaseFlag
                     ? Format(Message::NextStoryPurchaseButton2, offer.chapterNo.value_or(""))
                     : Format(Message::NextStoryPurchaseButton, offer.chapterNo.value_or(""), offer.nextStoryPoint));
    // Either row may be missing here, unlike in the free offers. The panel then appears without
    // the tint or picture, and the purchase button still works, as it needs only nextGstoryId and
    // the offer.
    if (mTitleDto) TitleTint::Paint(GetNode(), *mTitleDto);
    if (gstorydto) ShowStoryPicture(panel.Find("StoryImageBase"), *gstorydto);
    panel.SetActive(true);
}

void NextStoryPurchasePopupContainer::OnStoryPurchaseButton() {
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_NEXT_STORY_PURCHASE_POPUP_CONTAINER);
    // A bought story opens at once; only an unbought one goes through the exchange, with the flag
    // raised before it opens.
    if (nextPurchaseFlag) return ReadStory();
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    OpenStoryExchange(nextGstoryId, Bind(&NextStoryPurchasePopupContainer::OnExchangeClosed));
}

void NextStoryPurchasePopupContainer::OnExchangeClosed() {
    // Copied before the flags are cleared, as the choice below depends on it. Clearing both keeps
    // this result from being taken for that of a later exchange.
    const int completed = SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 0);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    // Any value but 1 counts as not bought and builds the offer anew, with a fresh request and a
    // fresh purchase check.
    completed == 1 ? ReadStory() : Show();
}

void NextStoryPurchasePopupContainer::ReadStory() {
    // The episode comes from the shared record of the last good reply, so this may run only after
    // Load has succeeded for this story.
    StoryHelper::Open(nextGstoryId, StoryEndNextDetailDao::storyEndNextDetailData.scenarioId);
}

void NextStoryPurchasePopupContainer::OnCloseButton() {
    SessionData::Delete(NEXT_GSTORY_ID);
    CommonPopupManager::ClosePopup();
}
