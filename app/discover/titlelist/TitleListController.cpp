/*
 * Loads the search tags, makes a genre button for each and shows the titles of the chosen genre.
 * OnStart leads to SetGenreButton, which ends by choosing the first genre; from then on a tap on a
 * genre runs OnTapGenre, CreateTitleGrid and, if there are titles, GridSort. Genre buttons and
 * title items are found again by node name, which is their id as text. isGenreTap guards the chain
 * from the tap until the grid is replaced, because these steps wait in between and two runs would
 * mix their items.
 */
#include "app/discover/titlelist/TitleListController.h"

#include "app/core/Message.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTagDao.h"
#include "app/discover/titlelist/TitleItem.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(TitleListController);

namespace {

constexpr Color kUnselectedLabel{0.8773f, 0.2938f, 0.6121f, 1};
constexpr double kTopLinkSeconds = 0.5;
constexpr float kGenreButtonsWait = 0.05f;

Json TranslationOf(int type) {
    return {{"language_code", static_cast<int>(LanguageManager::currentLanguage())}, {"translation_type", type}};
}

// A genre without a translation keeps the server's keyword, so its button is not left blank.
std::string GenreNameOf(const SearchTagDto::Tag& tag) {
    if (LanguageManager::isDefault()) return tag.search_keyword;
    return MTranslateDao::GetTitleSubCategoryById(tag.m_search_tag_id).value_or(tag.search_keyword);
}

}  // namespace

void TitleListController::Describe(Binder<TitleListController>& bind) {
    bind.Field("scrollPanel", &TitleListController::mScrollPanel);
    bind.Field("genreScrollPanel", &TitleListController::mGenreScrollPanel);
    bind.Field("topLink", &TitleListController::topLinkButton);
    bind.Handler("OnTopLinkButton", &TitleListController::OnTopLinkButton);
}

void TitleListController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::TitleListSceneName, SelectedFooterButtonType::TITLES, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "TitleListScene"));
    mGenreButtonBase = mGenreScrollPanel->Find("GenreButtonBase");
    mGenreGrid = mGenreScrollPanel->Find("Grid");
    mTitleListGrid = mScrollPanel->Find("Grid");
    mContentsButtonBase = mScrollPanel->Find("TitleBase");
    mContentsButtonAllBase = mScrollPanel->Find("AllTitleBase");
    mComingSoon = mTitleListGrid->Find("ComingSoon");
    // Remembers where the list rests at the start; OnTopLinkButton measures its way back from this
    // value.
    mScrollBarValueBase = mScrollPanel->Amount();
    StartTask(CommonSceneManager::StartScene());
}

void TitleListController::OnStart() {
    StartTask(SetGenreButton());
    // Hides the template itself. The clones are switched on one by one in CreateGenreButton.
    mGenreButtonBase->SetActive(false);
}

Task TitleListController::SetGenreButton() {
    // GenreNameOf reads the translations without waiting, so they have to be loaded before the
    // buttons are made. The default language skips the call.
    if (!LanguageManager::isDefault())
        co_await MTranslateDao::Using(TranslationOf(MTranslateDao::TYPE_TITLE_SUB_CATEGORY));
    co_await SearchTagDao::Using();
    const std::vector<SearchTagDto::Tag> tags = SearchTagDao::m_Dto.m_Response._tags;
    auto& grid = mGenreGrid->Get<Grid>();
    // The limit itself still counts as few: 12 genres keep the grid's own row height, 13 change it
    // to 55.
    if (tags.size() > kManyGenres) grid.cell.y = kManyGenresRowHeight;
    for (const SearchTagDto::Tag& tag : tags) StartTask(CreateGenreButton(tag.m_search_tag_id, GenreNameOf(tag)));
    // By then every button has its name, which the order and the first choice go by.
    co_await WaitSeconds(kGenreButtonsWait);
    grid.Reposition();
    mGenreScrollPanel->ResetPosition();
    // Shows a first list without a tap. With no tags there is no genre to choose, and the grid is
    // left as it is.
    if (!tags.empty()) co_await OnTapGenre(tags.front().m_search_tag_id);
}

// The name is passed by value because the function goes on a frame later, when the caller's
// temporary string is gone.
Task TitleListController::CreateGenreButton(int tagId, std::string name) {
    Ref<Node> made = &mGenreButtonBase->Clone(*mGenreGrid);
    co_await NextFrame();
    // The clone can be destroyed during the frame waited for, along with the scene, so it is
    // checked before use.
    if (!made) co_return;
    Node& button = *made;
    button.name = std::to_string(tagId);
    button.scale = {1, 1};
    button.SetActive(true);
    auto& label = button.Find<Label>("ButtonSprite/Label");
    label.SetText(name);
    // The template wears the unselected look; its colour is finer than a layout's bytes can say.
    label.color = kUnselectedLabel;
    button.Find<Button>("Button").onTap.Set([owner = Ref<TitleListController>(this), tagId] {
        if (owner) owner->StartTask(owner->OnTapGenre(tagId));
    });
}

// Takes the present look from the sprite's name and switches to the other one, without being told
// which is wanted. A caller must therefore flip a button once for each real change.
void TitleListController::FlipLook(Node& button) {
    auto& sprite = button.Find<Sprite>("ButtonSprite");
    const bool wasSelected = sprite.SpriteName() == "genre_select";
    sprite.SetSprite(wasSelected ? "genre_unselect" : "genre_select");
    button.Find<Label>("ButtonSprite/Label").color = wasSelected ? kUnselectedLabel : Color::White();
}

Task TitleListController::OnTapGenre(int genreId) {
    // Drops taps while an earlier choice is still being listed. The flag is set before the first
    // wait and cleared by CreateTitleGrid.
    if (isGenreTap) co_return;
    isGenreTap = true;
    isGenreAllFlag = genreId == genreAllId;
    auto& grid = mTitleListGrid->Get<Grid>();
    grid.cell.y = isGenreAllFlag ? kAllRowHeight : kRowHeight;
    grid.Reposition();
    // The old button is flipped back before the new one is flipped on. Tapping the chosen genre
    // again flips the same button twice, which leaves it selected.
    if (selectGenreButton) FlipLook(*selectGenreButton);
    selectGenreButton = mGenreGrid->TryFind(std::to_string(genreId));
    if (selectGenreButton) FlipLook(*selectGenreButton);
    mComingSoon->SetActive(false);
    mScrollPanel->ResetPosition();

    Rows<MTitleDto> titles;
    // A genre without a title list is treated like one with an empty list and ends in the coming
    // soon message.
    const auto ids = SearchTagDao::GetTagTitleList(genreId, SearchTagDao::TagAndTitleList());
    for (int id : ids.value_or(std::vector<int>{})) {
        // Ids the master table does not know are left out, so the items made later have a row
        // behind them.
        if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(id)) titles.push_back(title);
    }
    co_await CreateTitleGrid(std::move(titles));
}

Task TitleListController::CreateTitleGrid(Rows<MTitleDto> list) {
    // Clears the flag whatever happens here, so that the genres can still be tapped.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{isGenreTap};
    // The captions are read while the items are made, so their translations must be there first.
    if (!LanguageManager::isDefault()) co_await MTranslateDao::Using(TranslationOf(MTranslateDao::TYPE_TITLE_CAPTION));
    for (const Ref<Node>& item : destroyButtonList) {
        if (item) item->Destroy();
    }
    destroyButtonList.clear();
    // Gives the destroyed items a frame to leave the grid. A title in both the old and the new
    // genre has the same node name each time, and GridSort looks items up by name.
    co_await NextFrame();
    if (list.empty()) {
        mComingSoon->Find<Label>("MessageLabel").SetText(Message::CommingSoonLabel);
        mComingSoon->SetActive(true);
        co_return;
    }
    for (const Row<MTitleDto>& title : list) CreateTitleButton(*title);
    GridSort(list);
}

void TitleListController::CreateTitleButton(const MTitleDto& title) {
    // The genre of all titles uses its own compact template, matching the row height that
    // OnTapGenre has set.
    Node& item = (isGenreAllFlag ? mContentsButtonAllBase : mContentsButtonBase)->Clone(*mTitleListGrid);
    item.name = std::to_string(title.titleId);
    item.scale = {1, 1};
    item.SetActive(true);
    TitleItem::ShowPictures(item, title);
    TitleItem::ShowLabel(item, title.titleId);
    item.Find<Label>("CaptionLabel").SetText("[0e1438]" + TitleItem::CaptionOf(title));
    item.Find<Button>("Button").onTap.Set(Bind(&TitleListController::OnTapTitle, title.titleId));
}

// Puts the items in the order of the list: for titles 7 and 3, item "7" goes to place 0 and "3" to
// place 1. It also notes them in destroyButtonList, which is how the next choice knows what to
// remove. The message node goes to the end.
void TitleListController::GridSort(const Rows<MTitleDto>& list) {
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        Node& item = mTitleListGrid->Find(std::to_string(list[index]->titleId));
        item.SetSiblingIndex(index);
        destroyButtonList.emplace_back(item);
    }
    mComingSoon->SetSiblingIndex(mTitleListGrid->ChildCount() - 1);
    mTitleListGrid->Get<Grid>().Reposition();
}

void TitleListController::OnTapTitle(int titleId) {
    OpenTitleDetail(titleId);
}

void TitleListController::OnUpdate() {
    // The button back to the top appears once the list is scrolled past a tenth of its range, and
    // is checked again each update.
    topLinkButton->SetActive(mScrollPanel->Amount() > 0.1f);
}

Task TitleListController::OnTopLinkButton() {
    // Moves the list back at an even pace over half a second. Starting at 0.8 with a resting value
    // of 0, after 0.25 seconds the share is 0.5 and the amount 0.8 - 0.8 * 0.5 = 0.4. A list
    // already at or before its resting value skips the loop.
    const double start = Clock::Time();
    const float from = mScrollPanel->Amount(), distance = from - mScrollBarValueBase;
    // Stops a scroll still running from a flick, which would otherwise pull against the amounts
    // set below.
    mScrollPanel->StopMoving();
    while (Clock::Time() - start < kTopLinkSeconds && from > mScrollBarValueBase) {
        const auto share = static_cast<float>((Clock::Time() - start) / kTopLinkSeconds);
        mScrollPanel->SetAmount(from - distance * share);
        co_await NextFrame();
    }
    // The loop ends on time, not on position, so its last step falls short of the end; this sets
    // the final place.
    mScrollPanel->SetAmount(0);
}
