/*
 * Lists titles two to a row in a popup, each with a picture, a caption and a button that leads to
 * the title's page. Both public ways in settle the header first, then reduce their rows to plain
 * title ids and share one build. The build makes the numbered rows before the cells, because each
 * cell finds its row by name. A tap hands the title id to the next scene through the session data.
 */
#include "app/home/blocks/SeeMoreTitlePopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/blocks/SeeMoreMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(SeeMoreTitlePopup);

namespace {

// The window's centre lands at 72 + (-72) = 0, the popup's own origin, so the 675 high window
// reaches 337.5 to either side of it.
constexpr float kHeadlessY = 72, kHeadlessHeight = 675, kHeadlessOffsetY = -72;

}  // namespace

void SeeMoreTitlePopup::Describe(Binder<SeeMoreTitlePopup>& bind) {
    bind.Field("header", &SeeMoreTitlePopup::header_);
    bind.Field("scrollPanelTemp", &SeeMoreTitlePopup::scrollPanelTemp_);
    bind.Field("grid", &SeeMoreTitlePopup::grid_);
    bind.Field("rowBase", &SeeMoreTitlePopup::rowBase_);
    bind.Field("titleBase", &SeeMoreTitlePopup::titleBase_);
    bind.Field("rowCount", &SeeMoreTitlePopup::rowCount_);
    bind.Handler("OnCloseButton", &SeeMoreTitlePopup::OnCloseButton);
}

SeeMoreTitlePopup& SeeMoreTitlePopup::Show(Action close) {
    return CommonPopupManager::ShowPopup<SeeMoreTitlePopup>(Resource, std::move(close));
}

void SeeMoreTitlePopup::ShowPopup(int /*layoutType*/, int layoutId,
                                  const std::optional<Rows<MHomeLayoutBannerDto>>& homeLayoutBannerList, int popupId,
                                  const std::string& label, bool showTextHeader) {
    SetHeader(layoutId, popupId, label, showTextHeader);
    // A missing list stops here with only the header set, while an empty one still goes through
    // Build and is logged.
    if (!homeLayoutBannerList) return;
    std::vector<int> titleIds;
    for (const Row<MHomeLayoutBannerDto>& row : *homeLayoutBannerList) titleIds.push_back(row->titleId);
    Build(titleIds);
}

void SeeMoreTitlePopup::ShowPopupFavorites(int /*layoutType*/, int layoutId,
                                           const std::optional<Rows<UFavoritesDto>>& favoriteBannerList, int popupId,
                                           const std::string& label, bool showTextHeader) {
    SetHeader(layoutId, popupId, label, showTextHeader);
    if (!favoriteBannerList) return;
    std::vector<int> titleIds;
    for (const Row<UFavoritesDto>& row : *favoriteBannerList) titleIds.push_back(row->titleId);
    Build(titleIds);
}

void SeeMoreTitlePopup::SetHeader(int layoutId, int popupId, const std::string& label, bool showTextHeader) {
    const Row<MMorePopupHeaderDto> record =
        HomeDao::mMorePopupHeaderDao ? HomeDao::mMorePopupHeaderDao->GetDtoListLayout(popupId) : nullptr;
    const bool hasLayout = HomeDao::mHomeLayoutDao && HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId);
    auto& text = header_->Find<Label>("Label");
    // The record's text wins only if showTextHeader is set, the layout exists and the text is not
    // empty. Otherwise the caller's label is used, whatever showTextHeader says, and with no label
    // either the header goes.
    if (record && showTextHeader && hasLayout && !record->label.value_or("").empty())
        return text.SetText(record->label.value_or(""));
    if (!label.empty()) return text.SetText(label);

    // The list's window keeps clear of the band where the header stood, under the close button.
    header_->SetActive(false);
    SeeMorePopup::PlaceListWindow(*scrollPanelTemp_, kHeadlessY, kHeadlessHeight, kHeadlessOffsetY);
}

void SeeMoreTitlePopup::Build(const std::vector<int>& titleIds) {
    // Two to a row, and a row more than that, so an even count ends with an empty one.
    if (!titleIds.empty()) rowCount_ = static_cast<int>(titleIds.size()) / 2 + 1;
    // With no ids rowCount_ keeps the value it already had, which may come from its binding.
    if (rowCount_ >= 1) {
        SetRowLayout();
        for (std::size_t index = 0; index < titleIds.size(); ++index) {
            // Rows count from 1: indexes 0 and 1 go to row 1, 2 and 3 to row 2. Five ids make 5 /
            // 2 + 1 = 3 rows, the last holding index 4.
            SetTitleLayout(titleIds[index], static_cast<int>(index / 2) + 1);
        }
        // Arranging waits until the cells are in, first inside each row, then the rows themselves.
        for (Node* row : grid_->Children()) row->Find<Arranger>("Grid").Reposition();
        grid_->Get<Arranger>().Reposition();
    }
    const std::string screen = ToString(SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene));
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_POPUP_VIEW, screen, "SelectPrologueTutorial", "", ""));
}

void SeeMoreTitlePopup::SetRowLayout() {
    rowBase_->SetActive(false);
    for (int row = 1; row <= rowCount_; ++row) {
        Node& copy = rowBase_->Clone(*grid_);
        // This name is the key by which SetTitleLayout finds the row, so the two must stay in
        // step.
        copy.name = std::to_string(row);
        copy.SetActive(true);
    }
}

void SeeMoreTitlePopup::SetTitleLayout(int titleId, int row) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    // An unknown title leaves no cell but still uses up its index, so its row is one short and
    // later titles don't move up.
    if (!title) return;
    Node& cell = titleBase_->Clone(grid_->Find(std::to_string(row)).Find("Grid"));
    cell.name = std::to_string(titleId);
    // The picture may arrive after this method has returned, so the callback holds its own Ref to
    // the cell rather than the local reference.
    cell.Add<LazyLoadTexture>().SetUrl(title->IntroImgUrl(), [cell = Ref(cell)](const TexturePtr& texture) {
        cell->Find("Texture/LoadingIcon").SetActive(false);
        cell->Find<Picture>("Texture").texture = texture;
        cell->Find<TweenAlpha>("Texture").Restart();
        cell->Find("Texture/Shadow").SetActive(true);
    });
    cell.Find<Label>("Caption").SetText(title->caption.value_or(""));
    cell.Find<Label>("Button/Label").SetText(Message::ReadMoreLabel);
    cell.Find<TapArea>("Button").onTap.Set(Bind(&SeeMoreTitlePopup::ShowTitlePage, titleId));
    cell.SetActive(true);
}

void SeeMoreTitlePopup::ShowTitlePage(int titleId) {
    // Stored before the load starts, so the id is in place by the time the new scene comes up.
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, titleId);
    StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void SeeMoreTitlePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
