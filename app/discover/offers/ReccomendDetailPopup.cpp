/*
 * Fills a popup that recommends one story and takes the reader to it. Show keeps the story's id,
 * reads the story and its title from the master data, then writes the labels, the title's colours
 * and the picture into the panel. The read button works from that id, so Show has to run before a
 * tap can open anything.
 */
#include "app/discover/offers/ReccomendDetailPopup.h"

#include "app/core/SessionData.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/discover/offers/OffersMessage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ReccomendDetailPopup);

void ReccomendDetailPopup::Describe(Binder<ReccomendDetailPopup>& bind) {
    bind.Handler("OnStoryButton", &ReccomendDetailPopup::OnStoryButton);
    bind.Handler("OnCloseButton", &ReccomendDetailPopup::OnCloseButton);
}

const char* ReccomendDetailPopup::ResourcePath() {
    // Show looks up the same node paths whichever resource was loaded, so a node renamed in one
    // popup has to be renamed in the other.
    return IsRunningScene(SceneName::ClearPopupVerticalScene) ? "Prefabs/Popup/VerticalReccomendDetailPopup"
                                                              : "Prefabs/Popup/ReccomendDetailPopup";
}

void ReccomendDetailPopup::Show(int gstoryId, const std::string& caption) {
    gstoryId_ = gstoryId;
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // An unknown story gives an empty title row too: the name stays blank and the colours and
    // picture are skipped, while the caption is still shown.
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : Row<MTitleDto>();
    const Node& panel = Find("ReccomendDetailPanel");
    panel.Find<Label>("DetailLabel").SetText(Message::RecommendTitleMessage);
    panel.Find<Label>("TitleLabel").SetText(story ? story->name.value_or("") : "");
    panel.Find<Label>("MessageLabel").SetText(caption);
    panel.Find<Label>("ReadButton/Label").SetText(Message::ReadButtonMessage);
    if (title) TitleTint::Paint(panel, *title);
    if (story) {
        LazyLoadTexture::Show(panel.Find<Picture>("StoryImageBase/StoryImage"), story->ImgUrl(),
                              [loading = Ref<Node>(&panel.Find("StoryImageBase/Loading"))](const TexturePtr&) {
                                  // The picture may arrive after the popup has gone, so the sign
                                  // is held by a Ref and tested first.
                                  if (loading) loading->SetActive(false);
                              });
    }
}

// The scene change ends the popup.
void ReccomendDetailPopup::OnStoryButton() {
    // The row is read only to check that the story exists; without it the tap does nothing and the
    // popup stays.
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId_);
    if (!story) return;
    StoryHelper::Open(gstoryId_, 0, UserDao::GetGstoryContinueChapterStoryType(gstoryId_));
}

void ReccomendDetailPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
