/*
 * Builds the story rows of a title's page and answers the taps on them. A subclass such as
 * TitleSubContainer fills mMGstoryDtoList and mMTitleDto, empties the grid with ClearRows, calls
 * CreateStory for the stories to list and ends with ShowRows. The index into mMGstoryDtoList ties
 * the parts together: it is bound into a row's handlers and, through RowName, gives the row the
 * name it is sorted and found by. An exchange goes from OnExchangeStory through the coupon offer
 * to SetPurchaseButton, and its callback UpdateGstoryPurchaseState redoes the buttons of that one
 * row.
 */
#include "app/discover/title/TitleStoryTab.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/title/TitleMessage.h"
#include "app/discover/title/TitleSceneController.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using Tarnix::TXPermanentData::GetData;
using Tarnix::TXPermanentData::SetData;

namespace {

// Seconds added to the fade's own duration before the old rows go, so that they are not destroyed
// while still fading. A fade of 0.3 gives 0.4.
constexpr float kFadeExtra = 0.1f;

bool IsOnTimeSale(const MGstoryDto& story) {
    return UserDao::isGstoryTimeSale(story.gstoryId);
}

}  // namespace

void TitleStoryTab::Describe(Binder<TitleStoryTab>& bind) {
    bind.Handler("OnTapAllStory", &TitleStoryTab::OnTapAllStory);
    bind.Handler("OnTapNotPurchaseStory", &TitleStoryTab::OnTapNotPurchaseStory);
    bind.Handler("OnTapPurchaseStory", &TitleStoryTab::OnTapPurchaseStory);
    bind.Handler("OnSortButton", &TitleStoryTab::OnSortButton);
}

// Index 4 is "004" oldest first and "995" newest first. The padding makes text order equal number
// order, which holds for indexes 0 to 999. Taking a name from 999 a second time gives the first
// name back, and OnSortButton relies on that.
std::string TitleStoryTab::RowName(int index, bool isSortAscending) {
    return Text::PadLeft(std::to_string(isSortAscending ? index : 999 - index), 3, '0');
}

// What is stored is the label's own text, not a flag. Anything other than NewStorySortLabel counts
// as oldest first, so changing the wording of that label would turn orders already stored as
// newest back to oldest.
bool TitleStoryTab::ReadSortAscending(int titleId, const char* tabWord) {
    const std::string key = Format(PrefsDataKey::TITLE_SORT_FLAG, titleId, tabWord);
    const std::string stored = GetData(key);
    if (stored.empty()) {
        SetData(key, Message::ReleaseSortLabel);
        return true;
    }
    return stored != Message::NewStorySortLabel;
}

bool TitleStoryTab::IsRefinedIn(const MGstoryDto& story) const {
    const bool isBought = UserDao::isGstoryPurchase(story.gstoryId);
    // Both sides of the comparison are truth values: on the NOT_PURCHASE tab the left one is
    // false, so a story passes when isBought is false too.
    return nowSelectTab == TAB::ALL || (nowSelectTab == TAB::PURCHASE) == isBought;
}

void TitleStoryTab::PaintHeader() {
    const std::pair<TAB, const char*> tabs[] = {{TAB::ALL, "StoryRefine/All"},
                                                {TAB::NOT_PURCHASE, "StoryRefine/NotPurchase"},
                                                {TAB::PURCHASE, "StoryRefine/Purchase"}};
    for (const auto& [tab, path] : tabs) {
        const bool isSelected = tab == nowSelectTab;
        Find<TitleTint>(std::string(path) + "/Label").tint = isSelected ? TitleTint::Role::Bg4 : TitleTint::Role::Text1;
        Find(std::string(path) + "/Line").SetActive(isSelected);
    }
    Find<Label>("StoryRefine/All/Label").SetText(Message::AllStoryButton);
    Find<Label>("StoryRefine/NotPurchase/Label").SetText(Message::NotPurchaseStoryButton);
    Find<Label>("StoryRefine/Purchase/Label").SetText(Message::PurchaseStoryButton);
    Find<Label>("StoryHeader/SelectBox/Label")
        .SetText(isSortAscending ? Message::ReleaseSortLabel : Message::NewStorySortLabel);
    // Runs after the loop, because the roles set there are what gets painted. Without a title row
    // there are no colours to paint with, and dereferencing it would fail.
    if (mMTitleDto) TitleTint::Paint(Find("StoryRefine"), *mMTitleDto);
}

void TitleStoryTab::OnRefine(TAB tab) {
    nowSelectTab = tab;
    PaintHeader();
    Rebuild();
}

// The label shown decides which way to turn, and its new text is also the stored value that
// ReadSortAscending reads on the next visit.
void TitleStoryTab::OnSortButton() {
    auto& label = Find<Label>("StoryHeader/SelectBox/Label");
    const bool wasOldest = label.Text() == Message::ReleaseSortLabel;
    const char* next = wasOldest ? Message::NewStorySortLabel : Message::ReleaseSortLabel;
    label.SetText(next);
    SetData(Format(PrefsDataKey::TITLE_SORT_FLAG, titleId_, rules_.tabWord), next);
    // Has to be set before Rebuild and before any later lookup, since CreateStory and
    // UpdateGstoryPurchaseState both pass it to RowName.
    isSortAscending = !wasOldest;
    auto& arrow = Find<TweenRotation>("StoryHeader/SelectBox/Arrow");
    isSortAscending ? arrow.PlayForward() : arrow.PlayReverse();
    // The special list is built anew. The other list keeps its rows and only renames them, so they
    // can glide to their new places.
    if (rules_.isSub) return Rebuild();
    for (Node* row : StoryGrid().Children()) {
        // Rows already due for destruction are on their way out and keep their old names.
        if (row->IsDoomed()) continue;
        // Gives the name RowName would give in the other order: "004" becomes "995", and "995"
        // becomes "004".
        row->name = Text::PadLeft(std::to_string(999 - Text::ParseInt(row->name)), 3, '0');
    }
    auto& grid = StoryGrid().Get<Grid>();
    grid.isSmooth = true;
    grid.Reposition();
}

// Returns at once for an empty grid. Otherwise it takes as long as the fade plus kFadeExtra, and
// the caller must await it before adding rows, or the new ones would share the grid and its fade
// with the old.
Task TitleStoryTab::ClearRows() {
    if (StoryGrid().ChildCount() == 0) co_return;
    auto& fade = StoryGrid().Get<TweenAlpha>();
    std::vector<Ref<Node>> old;
    for (Node* row : StoryGrid().Children()) {
        // Destruction is booked before the wait, so it does not hang on this task reaching its
        // end: a Rebuild may stop the task in the middle.
        row->DestroyAfter(fade.duration + kFadeExtra);
        old.emplace_back(*row);
    }
    fade.from = 1;
    fade.to = 0;
    fade.Restart();
    co_await WaitSeconds(fade.duration + kFadeExtra);
    // Gone before the next rows come, which are laid out without them.
    for (const Ref<Node>& row : old) {
        // The booked destruction falls due at about the same moment, so a row may be gone already;
        // the Ref then tests false.
        if (row) row->DestroyNow();
    }
}

// Lays out the grid, then the page's Table around it. After ClearRows the grid is left faded out,
// so a newly built list needs fadesIn; a list that is already visible passes false, as it would
// otherwise blink from nothing.
void TitleStoryTab::ShowRows(bool animateSmoothly, bool fadesIn) {
    auto& grid = StoryGrid().Get<Grid>();
    auto* stack = GetNode().TryGet<Table>();
    if (animateSmoothly) {
        // The page is laid out around the rows' new places, which they then glide to from where they stand: laid
        // out around rows on their way, it would move with them.
        std::vector<std::pair<Ref<Node>, Vec2>> starts;
        for (Node* row : StoryGrid().Children()) starts.emplace_back(Ref<Node>(*row), row->position);
        grid.isSmooth = false;
        grid.Reposition();
        if (stack) stack->Reposition();
        for (const auto& [row, at] : starts) {
            // Back to where the row stood before the trial layout, so that the smooth Reposition
            // below has a distance to cover.
            if (row) row->position = at;
        }
    }
    grid.isSmooth = animateSmoothly;
    grid.Reposition();
    if (stack && !animateSmoothly) stack->RepositionLater();
    if (!fadesIn) return;
    auto& fade = StoryGrid().Get<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.Restart();
}

// Clones the template into the grid and switches the copy on at the end, when it is filled in and
// painted. The index must be the story's place in mMGstoryDtoList, not its place among the visible
// rows, because the handlers use it to look the story up. Needs mMTitleDto to be set.
Node& TitleStoryTab::CreateStory(int index, const MGstoryDto& dto, int num, bool flag) {
    Node& row = Find("StoryBase").Clone(StoryGrid());
    row.name = RowName(index, isSortAscending);
    row.Get<TitleTint>().tint = index % 2 == 1 ? TitleTint::Role::Bg1 : TitleTint::Role::Bg2;
    row.Find<Label>("Name").SetText(dto.name.value_or(""));

    // The complete and capitalization types show no rating in either list; a prologue loses it
    // only outside the special list.
    const bool hidesRating = dto.storyType == MGstoryDao::TYPE_COMPLETE ||
                             dto.storyType == MGstoryDao::TYPE_CAPITALIZATION ||
                             (!rules_.isSub && dto.storyType == MGstoryDao::TYPE_PROLOGUE);
    row.Find("Rating").SetActive(!hidesRating);
    if (!hidesRating) {
        row.Find<RatingStars>("Rating/Stars").SetValue(static_cast<float>(dto.ratingAverage / 5));
        row.Find<Label>("Rating/RatingCount").SetText("(" + std::to_string(dto.ratingCount) + ")");
    }

    const bool isBought = UserDao::isGstoryPurchase(dto.gstoryId);
    // In the special list a detail text is enough. In the other, the text also needs an unbought
    // story with a base price, or exchangeAllChoiceFlag at 1; a hwDiscountRate other than 0 shows
    // the ribbon whatever the rest says.
    const bool showsRibbon = rules_.isSub
                                 ? !dto.detail.value_or("").empty()
                                 : (!dto.detail.value_or("").empty() &&
                                    ((!isBought && dto.baseExchangePoint > 0) || dto.exchangeAllChoiceFlag == 1)) ||
                                       dto.hwDiscountRate != 0;
    row.Find("Detail").SetActive(showsRibbon);
    row.Find<Label>("Detail/Label").SetText(dto.detail.value_or(""));

    // UpdateGstoryPurchaseState leaves out the same stories, as their buttons are never set up
    // here. The two conditions must change together.
    if (dto.storyType != MGstoryDao::TYPE_COMPLETE && dto.playLimitStoryFlag != 1) {
        const bool saleFlag = dto.saleBeforeExchangePoint > 0 || IsOnTimeSale(dto);
        row.Find<Button>("Buttons/ReadButton").onTap.Set(Bind(&TitleStoryTab::OnReadStory, index));
        row.Find<Button>("Buttons/ExchangeButton")
            .onTap.Set(Bind(&TitleStoryTab::OnExchangeStory, index, dto.gstoryId, saleFlag));
        SetReadButton(row, dto);
        // Must come before the sale prices, which are filled in only if this call has left the
        // button active.
        SetExchangeButton(row, dto);

        // A sale price on the story itself goes before a time sale, and a time sale is priced here
        // only outside the special list. With 500 before and 300 after, the button shows 500, 300
        // and a discount of 200. Without a sale both stay 0 and the plain label remains.
        int before = 0, after = 0;
        if (dto.saleBeforeExchangePoint > 0) {
            before = dto.saleBeforeExchangePoint;
            after = dto.exchangePoint;
        } else if (!rules_.isSub && IsOnTimeSale(dto)) {
            before = dto.baseExchangePoint;
            after = UserDao::GetTimeSalePoint(dto.gstoryId);
        }
        Node& exchange = row.Find("Buttons/ExchangeButton");
        if (before - after > 0 && exchange.IsActiveSelf()) {
            exchange.Find<Label>("SaleObject/BeforePointLabel").SetText(Format(Message::ExchangePointText, before));
            exchange.Find<Label>("SaleObject/AfterPointLabel").SetText(Format(Message::SaleAfterPoint, after));
            exchange.Find<Label>("SaleObject/DiscountLabel")
                .SetText(Format(Message::SaleDiscountPoint, before - after));
            exchange.Find("Label").SetActive(false);
            exchange.Find("SaleObject").SetActive(true);
        }
    } else if (dto.playLimitStoryFlag == 1 && dto.hwDiscountRate != 0) {
        row.Find("TextObject").SetActive(true);
        row.Find<Label>("TextObject/TextLabel").SetText(Format(Message::HeartwovenSaleText, dto.hwDiscountRate));
    }

    row.Get<Button>().onTap.Set(Bind(&TitleStoryTab::OnTapStory, index));
    TitleSceneController::BindSwipe(row);
    // The picture may arrive after the list has been rebuilt. The callback therefore holds a Ref
    // and does nothing once the row is gone.
    LazyLoadTexture::Show(row.Find<Picture>("Icon"), dto.ImgUrl(), [row = Ref(row)](const TexturePtr&) {
        if (!row) return;
        row->Find("Loading").SetActive(false);
        row->Find<TweenAlpha>("Icon").Restart();
    });
    row.Find("NewBand").SetActive(dto.newStoryFlag);
    if (!rules_.isSub && flag) {
        row.Find("Number").SetActive(true);
        row.Find<Label>("Number/Label").SetText(std::to_string(num));
    }
    // After the stripe's tint has been chosen above, so that the row is painted with it.
    TitleTint::Paint(row, *mMTitleDto);
    row.SetActive(true);
    return row;
}

// Picks the caption, and no caption means no button. A bought story reads Read, unless it is an
// album without a free chapter. An unbought one needs a free chapter: at price 0 it reads Read, at
// price 300 AllFreeRead if one of the two all-free flags is set, else TrialRead.
void TitleStoryTab::SetReadButton(Node& row, const MGstoryDto& story) const {
    Node& read = row.Find("Buttons/ReadButton");
    const char* text = nullptr;
    if (UserDao::isGstoryPurchase(story.gstoryId)) {
        if (story.storyType != MGstoryDao::TYPE_ALBUM || story.freeChapterId != 0) text = Message::Read;
    } else if (story.freeChapterId != 0) {
        const bool isAllFree = story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_NORMAL ||
                               story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_REWARD;
        text = story.exchangePoint <= 0 ? Message::Read : isAllFree ? Message::AllFreeRead : Message::TrialRead;
    }
    read.SetActive(text != nullptr);
    if (text) read.Find<Label>("Label").SetText(text);
}

// Offered for an unbought story with a price above 0 whose exchangeItemPeriodFlag is 1; the
// special list asks for exchangeFlag 1 as well.
void TitleStoryTab::SetExchangeButton(Node& row, const MGstoryDto& story) const {
    Node& exchange = row.Find("Buttons/ExchangeButton");
    const bool isOffered = !UserDao::isGstoryPurchase(story.gstoryId) && story.exchangePoint > 0 &&
                           story.exchangeItemPeriodFlag == 1 && (!rules_.isSub || story.exchangeFlag == 1);
    exchange.SetActive(isOffered);
    if (isOffered) exchange.Find<Label>("Label").SetText(Format(Message::ExchangePointText, story.exchangePoint));
}

void TitleStoryTab::OnTapStory(int index) {
    if (index < 0 || index >= std::ssize(mMGstoryDtoList)) return;
    EventLogDao::SetStoryDetailRoute(rules_.route);
    // Rebuild goes along as the callback, so the list can be made anew with whatever was bought in
    // the detail.
    OpenStoryDetail(mMGstoryDtoList[index]->gstoryId, Bind(&TitleStoryTab::Rebuild));
}

void TitleStoryTab::OnReadStory(int index) {
    if (index < 0 || index >= std::ssize(mMGstoryDtoList)) return;
    const MGstoryDto& story = *mMGstoryDtoList[index];
    // Both session entries are written before the scene change is started, so the story scene
    // finds them in place.
    StoryHelper::SetContinueSession(story.gstoryId, UserDao::GetGstoryContinueScenario(story.gstoryId));
    StoryHelper::SetSpecialStorySession(story.storyType, UserDao::GetGstoryContinueChapterStoryType(story.gstoryId));
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void TitleStoryTab::OnExchangeStory(int index, int storyId, bool saleFlag) {
    EventLogDao::SetExchageRoute(rules_.route);
    StartTask(CouponCheck(index, storyId, saleFlag));
}

// The index travels through the whole offer, so that each callback acts on the row that was
// tapped.
Task TitleStoryTab::CouponCheck(int index, int storyId, bool saleFlag) {
    // Turning the coupon down comes back to SetPurchaseButton of this list.
    co_await OfferStoryCoupon({.storyId = storyId,
                               .modeFlag = rules_.caller,
                               .idx = index,
                               .saleFlag = saleFlag,
                               .declined = Bind(&TitleStoryTab::SetPurchaseButton, index)},
                              Bind(&TitleStoryTab::SetPurchaseButton, index),
                              Bind(&TitleStoryTab::UpdateGstoryPurchaseState, index));
}

// Takes only the index and looks the story up again, which lets it serve as a callback long after
// the tap.
void TitleStoryTab::SetPurchaseButton(int index) {
    if (index < 0 || index >= std::ssize(mMGstoryDtoList)) return;
    OpenStoryExchange(mMGstoryDtoList[index]->gstoryId, Bind(&TitleStoryTab::UpdateGstoryPurchaseState, index));
}

// Repaints the two buttons in place instead of rebuilding, so the list does not fade and the other
// rows stay as they are.
void TitleStoryTab::UpdateGstoryPurchaseState(int index) {
    if (index < 0 || index >= std::ssize(mMGstoryDtoList)) return;
    const MGstoryDto& story = *mMGstoryDtoList[index];
    if (story.storyType == MGstoryDao::TYPE_COMPLETE || story.playLimitStoryFlag == 1) return;
    // A row that a search has left out waits beside the list.
    Node* row = StoryGrid().TryFind(RowName(index, isSortAscending));
    if (!row) row = TryFind(RowName(index, isSortAscending));
    // A story that the refine tab or filter kept out has no row at all, and there is nothing to
    // repaint.
    if (!row) return;
    SetReadButton(*row, story);
    SetExchangeButton(*row, story);
    if (UserDao::isGstoryPurchase(story.gstoryId)) row->Find("Buttons/ExchangeButton").SetActive(false);
}
