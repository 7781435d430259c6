/*
 * Lists stories one below another, each with picture, caption and the buttons to read or buy it.
 * SetHomeBanner picks the stories and their greatest number by layout type, CreateRow clones and
 * fills a row for a story, and Finish lays the rows out and removes the one they were cloned from,
 * so a block is filled once. A row gets its buttons from the story's price and purchase, or from
 * the reader's progress where a next episode is waited for. Presses go to the story scene through
 * LoadStory or to the coupon and exchange popups, which draw the plain buttons again when they
 * close.
 */
#include "app/home/blocks/StoryListContainer.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/TimeReleaseDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/BlockCaptions.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/data/HomeCaptionDao.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using enum E_HomeLayoutType;

namespace {

constexpr char kGrid[] = "StoryBannerTable/StoryPanel/StoryGrid";
// A next release time of exactly this text means that no episode is to come.
constexpr char kNoRelease[] = "0000-00-00 00:00:00";
// Dereferenced at start-up without a test, so the text must stay one that Color::Parse accepts.
const Color kCaptionColor = *Color::Parse("#9B9B9BFF");

const HomeBlockKind kKind({storyListLayoutType}, [](const HomeBlockOrder& order) {
    if (!order.tables.homeLayoutBannerDao) return order.Stop();
    const int layoutId = order.row->homeLayoutId;
    // May be absent: the block is then given an empty list, ProgressFor finds nothing and the rows
    // get their plain buttons.
    const auto& choices = order.tables.homeScenarioChoiceBannerDao;
    order.AddSetUp<StoryListContainer>(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, [&](StoryListContainer& block) {
        block.SetHomeBanner(*order.row, storyListLayoutType,
                            order.tables.homeLayoutBannerDao->GetDtoListLayout(layoutId),
                            choices ? choices->GetDtoListLayout(layoutId) : Rows<MHomeLayoutBannerDto>{});
    });
});

void SetText(Node& row, std::string_view path, std::string text) {
    row.Find<Label>(path).SetText(std::move(text));
}

// The reader's progress in a story that is waited for, or null, which gives the row plain buttons.
// Null also follows when the story is bought, even if the list has progress for it.
Row<ScenarioChoiceStoryDto> ProgressFor(const Rows<MHomeLayoutBannerDto>& choices, int gstoryId) {
    if (choices.empty() || UserDao::isGstoryPurchase(gstoryId)) return nullptr;
    const Row<MHomeLayoutBannerDto> entry = FirstRowWith(choices, &MHomeLayoutBannerDto::gstoryId, gstoryId);
    if (!entry || !entry->scenarioChoiceDto) return nullptr;
    return Row<ScenarioChoiceStoryDto>(*entry->scenarioChoiceDto);
}

/// A story read with its own presentation: the flags of the comic, chat and vertical story follow its types.
void LoadStory(int scenarioId, int gstoryId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // Both session calls come before the scene is loaded, so the scene starts with them in place.
    // A story without a record is given type 0.
    StoryHelper::SetContinueSession(gstoryId, scenarioId);
    StoryHelper::SetSpecialStorySession(story ? story->storyType : 0,
                                        UserDao::GetGstoryContinueChapterStoryType(gstoryId));
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

}  // namespace

REGISTER_COMPONENT(StoryListContainer);

// One day, 3 hours and 20 minutes give 27 hours; the minutes are dropped from an hour on. 45
// minutes give 45, and 20 seconds, or a time already past, give 1 minute.
std::string StoryListContainer::TimeLeftText(TimeSpan left) {
    // Whole days count as hours.
    const int hours = left.Days() * 24 + left.Hours();
    if (hours < 1) return Format(Message::FreeStoryRemainingMinutes, std::max(left.Minutes(), 1));
    return Format(Message::FreeStoryRemainingHour, hours);
}

struct StoryListContainer::Fill {
    Table& grid;
    Rows<MHomeLayoutBannerDto> scenarioChoiceList;
    /// For a row of the scenario choice block: its own progress, whether or not it is in the list.
    Row<ScenarioChoiceStoryDto> progress;
    // Tells a null progress that is final from one that is still to be looked up in
    // scenarioChoiceList.
    bool isOwnProgress = false;
    int places = 0;
};

void StoryListContainer::SetHomeBanner(const MHomeLayoutDto& layout, E_HomeLayoutType layoutType,
                                       const Rows<MHomeLayoutBannerDto>& bannerList,
                                       const Rows<MHomeLayoutBannerDto>& scenarioChoiceList) {
    // A scenario choice block shows no header even when its layout has a label. headerLabel is
    // then empty, which keeps the log route from being set on a press.
    const bool isHeader = layoutType != scenarioChoiceStory && !layout.displayLabel.value_or("").empty();
    headerLabel = isHeader ? layout.displayLabel.value_or("") : "";
    if (isHeader) {
        ShowHeader(layout);
    } else {
        Find("ContentHeader").SetActive(false);
        Find("StoryBannerTable/StoryPanel").position.y = 0;
    }
    Find("ContentHeader/MoreStory").SetActive(false);

    std::vector<int> gstoryIds;
    // Entries of another layout are left out here; the scenario choice branch and the popup go by
    // bannerList as it came.
    for (const auto& entry : RowsWith(bannerList, &MHomeLayoutBannerDto::homeLayoutId, layout.homeLayoutId)) {
        gstoryIds.push_back(entry->gstoryId);
    }

    mStoryBannerBase = Find("StoryBannerTable/StoryPanel/StoryBase");
    Fill fill{Find<Table>(kGrid), scenarioChoiceList};
    if (layoutType == storyListLayoutType) {
        Find<TapArea>(std::string(kGrid) + "/Z_MoreStory/label")
            .onTap.Set(Bind(&StoryListContainer::ShowPopupSeeMore, layout.homeLayoutId, bannerList, layout.popupId));
        Find(std::string(kGrid) + "/Z_MoreStory").SetActive(bannerList.size() > kHomeRows);
        // A story without its records still takes one of the places.
        for (int id : gstoryIds) {
            if (fill.places == kHomeRows) break;
            // The place is used up before it is known whether the row can be made: if the second
            // of three stories is unknown, the rows are named 0000 and 0002.
            CreateRow(fill, fill.places++, id);
        }
    } else if (layoutType == scenarioChoiceStory) {
        for (const auto& entry : bannerList) {
            if (fill.places == kScenarioChoiceRows) break;
            const bool isBought = UserDao::isGstoryPurchase(entry->gstoryId);
            fill.progress = isBought || !entry->scenarioChoiceDto
                                ? nullptr
                                : Row<ScenarioChoiceStoryDto>(*entry->scenarioChoiceDto);
            fill.isOwnProgress = true;
            CreateRow(fill, fill.places++, entry->gstoryId);
        }
    } else {
        // That method makes its own Fill and finishes it, so Finish must not run again here: the
        // base row is already destroyed by then.
        return SetHomeBannerNewStory(gstoryIds, scenarioChoiceList);
    }
    Finish(fill);
}

// Has no greatest number, and counts a place only once its row exists: with the first of three
// stories unknown the rows are 0000 and 0001. It finds the base row and hides the header itself,
// so it needs no step before it.
void StoryListContainer::SetHomeBannerNewStory(const std::vector<int>& gstoryList,
                                               const Rows<MHomeLayoutBannerDto>& scenarioChoiceList) {
    Find("ContentHeader").SetActive(false);
    Find("StoryBannerTable/StoryPanel").position.y = 0;
    mStoryBannerBase = Find("StoryBannerTable/StoryPanel/StoryBase");
    Fill fill{Find<Table>(kGrid), scenarioChoiceList};
    for (int id : gstoryList) {
        if (CreateRow(fill, fill.places, id)) ++fill.places;
    }
    Finish(fill);
}

void StoryListContainer::Finish(Fill& fill) {
    // One more than the places, so that even an empty list does not leave 0 here and OnUpdate
    // starts to refresh.
    baneerCount = fill.places + 1;
    isCompNewList = false;
    mStoryBannerBase->Destroy();
    fill.grid.Reposition();
    captions_.RequestMissing();
}

// Makes the row of one story, or returns null and leaves the grid untouched when the story or its
// title is unknown. `index` names the row and later finds it again for the coupon popup.
Node* StoryListContainer::CreateRow(Fill& fill, int index, int gstoryId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : nullptr;
    if (!title) return nullptr;

    Node& row = mStoryBannerBase->Clone(fill.grid.GetNode());
    row.name = Format("{0:0000}", index);
    row.SetActive(true);

    row.Find("DisplayLabel").SetActive(!story->detail.value_or("").empty());
    SetText(row, "DisplayLabel/Label", story->detail.value_or(""));
    SetText(row, "Story", story->name.value_or(""));
    row.Find("Cover/NewBand").SetActive(story->newStoryFlag);
    ShowPicture(row.Find("Cover"), story->ImgUrl());
    LazyLoadTexture::Show(row.Find<Picture>("TitleLogo"), title->ImgUrl());

    auto& caption = row.Find<Label>("CaptionLabel");
    caption.color = caption.effectColor = kCaptionColor;
    captions_.Watch(caption, gstoryId);

    const bool hasRating = story->storyType != MGstoryDao::TYPE_PROLOGUE &&
                           story->storyType != MGstoryDao::TYPE_COMPLETE &&
                           story->storyType != MGstoryDao::TYPE_CAPITALIZATION;
    row.Find("Rating").SetActive(hasRating);
    row.Find("RatingCount").SetActive(hasRating);
    if (hasRating) {
        row.Find<RatingStars>("Rating").SetValue(static_cast<float>(story->ratingAverage / 5));
        SetText(row, "RatingCount", "(" + std::to_string(story->ratingCount) + ")");
    }

    const MHomeLayoutBannerDto entry{.titleId = story->titleId, .gstoryId = gstoryId};
    BindItem(row, Row<MHomeLayoutBannerDto>(entry), storyLayoutType,
             Bind(&StoryListContainer::ShowPopupStoryDetail, gstoryId));

    // In a scenario choice block the progress is taken as it is, also when null; elsewhere it is
    // looked up by story.
    const Row<ScenarioChoiceStoryDto> progress =
        fill.isOwnProgress ? fill.progress : ProgressFor(fill.scenarioChoiceList, gstoryId);
    if (progress) {
        ShowWaitingButtons(row, *story, *progress);
    } else {
        ShowPlainButtons(row, index, *story);
    }
    return &row;
}

void StoryListContainer::ShowPlainButtons(Node& row, int index, const MGstoryDto& story) {
    const int id = story.gstoryId;
    const bool isBought = UserDao::isGstoryPurchase(id);
    auto& read = row.Find<TapArea>("ReadButton");
    auto& exchange = row.Find<TapArea>("ExchangeButton");
    // The three parts start hidden, since Redraw runs this again on a row that may still show its
    // buttons from before a purchase.
    row.Find("ReadButton").SetActive(false);
    row.Find("ExchangeButton").SetActive(false);
    row.Find("Remaining").SetActive(false);

    // A bought album gets a read button just when it has a free chapter.
    if ((isBought && story.storyType != MGstoryDao::TYPE_ALBUM) || story.freeChapterId != 0) {
        // A bought story or one without a price says Read, one that is free in full has its own
        // text, and the free chapter of a priced story is a trial.
        const char* text = isBought || story.exchangePoint < 1 ? Message::Read
                           : story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_NORMAL ||
                                   story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_REWARD
                               ? Message::AllFreeRead
                               : Message::TrialRead;
        SetText(row, "ReadButton/Label", text);
        read.onTap.Set(Bind(&StoryListContainer::OnReadStory, id));
        row.Find("ReadButton").SetActive(true);
    }
    if (isBought || story.exchangePoint <= 0 || story.exchangeItemPeriodFlag != 1) return;

    SetText(row, "ExchangeButton/Label", Format(Message::ExchangePointText, story.exchangePoint));
    int before = 0, after = 0;
    bool saleFlag = false;
    // The story's own sale goes before a time sale. With 100 before and 60 now the labels show
    // 100, 60 and a discount of 40; a time sale compares the base price with its own.
    if (story.saleBeforeExchangePoint >= 1) {
        before = story.saleBeforeExchangePoint;
        after = story.exchangePoint;
        saleFlag = true;
    } else if (UserDao::isGstoryTimeSale(id)) {
        before = story.baseExchangePoint;
        after = UserDao::GetTimeSalePoint(id);
        saleFlag = true;
    }
    // A sale that saves nothing, such as 60 to 60, is shown as a plain price. saleFlag stays true
    // and still goes to the coupon popup.
    const bool showsSale = saleFlag && before - after > 0;
    row.Find("ExchangeButton/Label").SetActive(!showsSale);
    row.Find("ExchangeButton/SaleObject").SetActive(showsSale);
    if (saleFlag) {
        SetText(row, "ExchangeButton/SaleObject/BeforePointLabel", Format(Message::ExchangePointText, before));
        SetText(row, "ExchangeButton/SaleObject/AfterPointLabel", Format(Message::SaleAfterPoint, after));
        SetText(row, "ExchangeButton/SaleObject/DiscountLabel/Label",
                Format(Message::SaleDiscountPoint, before - after));
    }
    exchange.onTap.Set(Bind(&StoryListContainer::OnExchangeStory, Ref(row), index, id, saleFlag));
    row.Find("ExchangeButton").SetActive(true);
}

void StoryListContainer::ShowWaitingButtons(Node& row, const MGstoryDto& story,
                                            const ScenarioChoiceStoryDto& progress) {
    const int id = story.gstoryId;
    auto& read = row.Find<TapArea>("ReadButton");
    auto& exchange = row.Find<TapArea>("ExchangeButton");
    SetText(row, "ReadButton/Label", Message::Read);
    row.Find("ReadButton").SetActive(true);
    row.Find("ExchangeButton/SaleObject").SetActive(false);
    SetText(row, "ExchangeButton/Label", Format(Message::ReadChapter, progress.chapterName.value_or("")));

    // Times that cannot be read count as no next episode.
    const std::optional<DateTime> next = DateTime::TryParse(progress.nextReleaseTime.value_or(""));
    const std::optional<DateTime> now = DateTime::TryParse(progress.nowTime.value_or(""));
    // Without a next episode, reading starts at the first scenario without a question, and the
    // other button and the wait are hidden.
    if (progress.nextChapterId == 0 || progress.nextReleaseTime == kNoRelease || !next || !now) {
        read.onTap.Set(Bind(&StoryListContainer::StartStory, progress.firstScenarioId, id));
        row.Find("ExchangeButton").SetActive(false);
        row.Find("Remaining").SetActive(false);
        return;
    }
    // While a next episode is to come, starting again puts the story back, so the reader is asked
    // first.
    read.onTap.Set(Bind(&StoryListContainer::StartPlayLimitFirstStory, progress.firstScenarioId, id));
    row.Find("ExchangeButton").SetActive(true);
    row.Find("Remaining").SetActive(true);
    // An episode due at this very moment counts as released.
    if (*next <= *now) return ShowReleased(row, progress.nextScenarioId, id);

    exchange.onTap.Clear();  // a row drawn again keeps one call
    OfferEarlyRelease(exchange, progress.nextChapterId);
    // The wait as the server's times give it when the list is built.
    SetText(row, "Remaining", TimeLeftText(*next - *now));
}

void StoryListContainer::ShowReleased(Ref<Node> row, int scenarioId, int gstoryId) {
    if (!row) return;
    SetText(*row, "Remaining", Message::FreeStoryRemainingNow);
    row->Find<TapArea>("ExchangeButton").onTap.Set(Bind(&StoryListContainer::StartStory, scenarioId, gstoryId));
}

// Called when a popup closes, by which time the row may be gone. ShowPlainButtons reads the
// purchase afresh.
void StoryListContainer::Redraw(Ref<Node> row, int index, int gstoryId) {
    if (!row) return;
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId)) ShowPlainButtons(*row, index, *story);
}

void StoryListContainer::OnUpdate() {
    if (baneerCount != 0 && !isCompNewList) isCompNewList = captions_.Refresh();
}

void StoryListContainer::ShowPopupStoryDetail(int gstoryId) {
    // A block without a header leaves the route as it was set before.
    if (!headerLabel.empty()) EventLogDao::SetStoryDetailRoute(headerLabel);
    OpenStoryDetail(gstoryId);
}

void StoryListContainer::OnReadStory(int gstoryId) {
    const int resume = UserDao::GetGstoryContinueScenario(gstoryId);
    LoadStory(resume, gstoryId);
}

void StoryListContainer::StartStory(int scenarioId, int gstoryId) {
    LoadStory(scenarioId, gstoryId);
}

Task StoryListContainer::StartPlayLimitFirstStory(int scenarioId, int gstoryId) {
    // Any answer but the left one ends here, before the reset is sent or the session is changed.
    if (co_await CommonPopupManager::Ask(Message::FirstRemind, Message::Yes, Message::No) !=
        CommonPopupManager::Answer::Left) {
        co_return;
    }
    // The story is put back to its start on the way, without waiting for the answer.
    StartResidentTask(TimeReleaseResetDao::Using({{"gstory_id", gstoryId}}));
    LoadStory(scenarioId, gstoryId);
}

void StoryListContainer::OnExchangeStory(Ref<Node> row, int index, int gstoryId, bool saleFlag) {
    if (!headerLabel.empty()) EventLogDao::SetExchageRoute(headerLabel);
    StartTask(CouponCheck(row, index, gstoryId, saleFlag));
}

Task StoryListContainer::CouponCheck(Ref<Node> row, int index, int gstoryId, bool saleFlag) {
    // SetExchange gets back just the index, so the row is kept under it; a later press on the same
    // row replaces the entry.
    couponRows_[index] = row;
    // Closing either draws the row's buttons again, as a story bought there has them no more.
    const Action redraw = Bind(&StoryListContainer::Redraw, row, index, gstoryId);
    co_await OfferStoryCoupon(
        {.storyId = gstoryId,
         .modeFlag = StoryCouponCaller::NEWLIST,
         .idx = index,
         .saleFlag = saleFlag,
         .declined = Bind(&StoryListContainer::SetExchange, index, gstoryId)},
        [gstoryId, redraw] { OpenStoryExchange(gstoryId, redraw); }, redraw);
}

void StoryListContainer::SetExchange(int index, int gstoryId) {
    // An index that is not kept gives an empty reference, for which Redraw does nothing; the
    // exchange popup opens all the same.
    const auto row = couponRows_.find(index);
    OpenStoryExchange(gstoryId, Bind(&StoryListContainer::Redraw, row == couponRows_.end() ? Ref<Node>() : row->second,
                                     index, gstoryId));
}

void StoryListContainer::ShowPopupSeeMore(int layoutId, Rows<MHomeLayoutBannerDto> list, int popupId) {
    SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(E_HomeLayoutType::storyListLayoutType), layoutId, list,
                                          popupId, "", true);
}
