#include "app/story/detail/StoryButtons.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/FunctionDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/UserDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/BestStoryPanel.h"
#include "app/story/detail/BulkStoryDownloadPanel.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(StoryButtons);

using Look = TitleButton::Look;

namespace {

constexpr char kBookIcon[] = "story_detail_icon_book", kCoinIcon[] = "story_detail_icon_point_en";
/// A bought story that has no place to go on from.
constexpr Color kNoWayOnColor{0.5f, 0.5f, 0.5f, 1};
/// A sale beside a coupon: the coupon's mark comes and goes on the sale's curve this much later, so they take turns.
constexpr double kCouponMarkDelay = 2.5;

bool IsAllFree(const MGstoryDto& master) {
    return master.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_NORMAL ||
           master.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_REWARD;
}

/// Two marks that share a place take turns; one alone stays.
void ShowMark(Node& mark, bool isShown, bool takesTurns) {
    mark.SetActive(isShown);
    auto& tween = mark.Get<TweenAlpha>();
    if (takesTurns) return tween.Restart();
    tween.Stop();
    mark.Get<Widget>().color.a = 1;
}

}  // namespace

void StoryButtons::Describe(Binder<StoryButtons>& bind) {
    bind.Field("read", &StoryButtons::read_);
    bind.Field("main", &StoryButtons::main_);
    bind.Field("keep", &StoryButtons::keep_);
    bind.Handler("OnTapBestStory", &StoryButtons::OnTapBestStory);
}

void StoryButtons::Fill(const MGstoryDto& master, const MTitleDto& title) {
    actions_ = GetNode().FindAbove<StoryActions>();
    story_ = StoryDetailDao::gStoryinfo;
    isTicketReading_ = UnlimitedTicketStoryListDao::IsTicketReading(story_->gstoryId);
    for (const char* part : {"Button1", "Button1/BalloonObject", "Button2", "Button2/SaleObject", "Button2/Discount",
                             "Button2/CouponBalloon", "Button2/Remaining", "Row/Button3", "Row/Button3/Capacity"}) {
        Find(part).SetActive(false);
    }
    read_->Get<Button>().onTap.Clear();
    read_->Get<Button>().SetEnabled(true);
    main_->Find("Label").SetActive(true);
    main_->Get<TitleTint>().SetEnabled(true);
    Get<TimeReleaseCountDown>().Reset();
    couponTurn_.Stop();

    SetReadButton(master);
    SetMainButton(master, title);
    SetKeepButton(master, title);
    Find("Row/ButtonBestStory").SetActive(FunctionDao::Singleton().isEnableReview());
    ChangeBestStoryIcon();
    PlaceButtons();

    // The page has one accent: on reading while a ticket runs or there is nothing else, otherwise on buying or going
    // on.
    const bool readsOnTicket =
        isTicketReading_ && !StoryDetailDao::PlayLimitInfo() && StoryDetailDao::storyBundleInfoDto.bundleId == 0;
    read_->SetLook(readsOnTicket || !main_->GetNode().IsActiveSelf() ? Look::Accent : Look::Plain);
    main_->SetLook(isTicketReading_ ? Look::Plain : Look::Accent);
    for (TitleTint* price : main_->Find("SaleObject").AllBelow<TitleTint>(Node::Search::All)) {
        price->tint = main_->Find<TitleTint>("Label").tint;
    }
}

// The row under the buttons makes room for the time left while a chapter is waited for. The second button rises over
// that time, and the read button takes its place when there is nothing to wait for, only where the second button tells
// of the wait: one that unlocks every choice keeps its place, and the read button stays above it.
StoryButtons::Places StoryButtons::PlacesFor(const PlayLimitInfoDto* limit, bool unlocksAllChoices) {
    Places places;
    if (!limit) return places;
    if (limit->IsWaiting()) places.row -= kRowShiftWhileWaiting;
    if (unlocksAllChoices) return places;
    if (limit->IsWaiting()) {
        places.main += kMainShiftWhileWaiting;
    } else {
        places.read = places.main;
    }
    return places;
}

// The rows stand at fixed heights: the third button and the best stories side by side, in one row.
void StoryButtons::PlaceButtons() {
    const Row<PlayLimitInfoDto>& limit = StoryDetailDao::PlayLimitInfo();
    const Places places = PlacesFor(limit ? &*limit : nullptr, StoryDetailDao::exchangeAllChoiceFlag == 1);
    read_->GetNode().position.y = places.read;
    main_->GetNode().position.y = places.main;
    Find("Row").position.y = places.row;
}

void StoryButtons::SetReadButton(const MGstoryDto& master) {
    const StoryBundleInfoDto& bundle = StoryDetailDao::storyBundleInfoDto;
    if (const auto limit = StoryDetailDao::PlayLimitInfo()) {
        read_->Show(Message::ReadFirst, kBookIcon, actions_->Bind(&StoryActions::StartPlayLimitFirstStory, *limit));
    } else if (bundle.bundleId != 0) {
        read_->Show(Message::StoryBundle, kCoinIcon, actions_->Bind(&StoryActions::OnTapBundleInfo, bundle.bundleId));
        read_->Find("BalloonObject").SetActive(!bundle.bundlStoryPopupCaption.empty());
        read_->Find<Label>("BalloonObject/Label").SetText(bundle.bundlStoryPopupCaption);
    } else if (story_->IsSample()) {
        // Its tap comes from the chapter list; until then, and where no chapter gives one, it takes taps and does
        // nothing.
        read_->Show(isTicketReading_    ? Message::ReadUnlimited
                    : IsAllFree(master) ? Message::ReadAllFree
                                        : Message::ReadTrial,
                    isTicketReading_ ? "story_detail_icon_clock" : kBookIcon, nullptr);
        read_->Get<Button>().SetEnabled(true);
    }
}

void StoryButtons::BindRead(Action onTap) {
    auto& button = read_->Get<Button>();
    if (button.onTap.IsEmpty()) button.onTap.Set(std::move(onTap));
}

void StoryButtons::SetMainButton(const MGstoryDto& master, const MTitleDto& title) {
    if (StoryDetailDao::exchangeAllChoiceFlag == 1) {
        main_->Show(Message::AllChoiceLabel, "story_detail_icon_heart",
                    actions_->Bind(&StoryActions::ExchangeAllChoice));
    } else if (const auto limit = StoryDetailDao::PlayLimitInfo()) {
        if (limit->IsWaiting()) ShowWait(*limit, title);
    } else if (story_->storyExCompFlag == 1) {
        const int scenarioId = StoryDetailDao::ContinueInfo().continueScenarioId;
        const Action goOn = actions_->Bind(&StoryActions::StartStory, scenarioId,
                                           UserDao::GetGstoryContinueChapterStoryType(story_->gstoryId), 0);
        main_->Show(Message::ReadMore, kBookIcon, scenarioId != 0 ? goOn : nullptr);
        // With nowhere to go on from, the button is grey and takes no tap.
        if (scenarioId == 0) {
            main_->Get<TitleTint>().SetEnabled(false);
            main_->Get<Widget>().color = kNoWayOnColor;
        }
    } else if (story_->storyExchangeFlag == 1 && (story_->point > 0 || !IsAllFree(master))) {
        ShowPrice();
    }
}

void StoryButtons::ShowWait(const PlayLimitInfoDto& limit, const MTitleDto& title) {
    main_->Show(Format(Message::ReadChapter, limit.chapterName), kBookIcon,
                actions_->Bind(&StoryActions::StartPlayLimitNextStory, limit));
    auto& remaining = Find<Label>("Button2/Remaining");
    remaining.SetActive(true);
    // It keeps this text when there is nothing to count.
    remaining.SetText(Format(Message::StoryRelease, title.textColor1Str));
    Get<TimeReleaseCountDown>().StartCountDown(
        remaining, Message::StoryRemaining, {title.textColor1Str, TimeReleaseCountDown::ToText(limit.TimeLeft())}, 1);
}

void StoryButtons::ShowPrice() {
    main_->Show(Format(Message::PurchaseStory, story_->point), kCoinIcon, actions_->Bind(&StoryActions::ExchangeStory));
    const int discount = story_->saleBeforePoint - story_->point;
    const bool isOnSale = discount > 0, hasCoupon = !StoryDetailDao::CouponInfoList().empty();

    Node& prices = main_->Find("SaleObject");
    prices.Find<Label>("BeforePointLabel").SetText(Format(Message::PurchaseStory, story_->saleBeforePoint));
    prices.Find<Label>("AfterPointLabel").SetText(Format(Message::SaleAfterPoint, story_->point));
    prices.SetActive(isOnSale && !hasCoupon);
    main_->Find("Label").SetActive(!prices.IsActiveSelf());

    main_->Find<Label>("Discount/Label").SetText(Format(Message::SaleDiscountPoint, discount));
    const bool takeTurns = isOnSale && hasCoupon;
    ShowMark(main_->Find("Discount"), isOnSale, takeTurns);
    Node& coupon = main_->Find("CouponBalloon");
    ShowMark(coupon, hasCoupon, false);
    if (takeTurns) {
        coupon.Get<Widget>().color.a = 0;
        couponTurn_ = StartTask(StartCouponTurn());
    }
}

Task StoryButtons::StartCouponTurn() {
    co_await WaitSeconds(kCouponMarkDelay);
    main_->Find("CouponBalloon").Get<TweenAlpha>().Restart();
}

void StoryButtons::SetKeepButton(const MGstoryDto& master, const MTitleDto& title) {
    if (story_->storyExCompFlag == 0) return ShowFavorite(story_->favoriteFlag);
    if (story_->storyExCompFlag != 1 || StoryDetailDao::ChapterInfoList().empty() || master.IsVertical()) return;

    const bool isKept = PrefsCustomData::IsCheckData(PrefsDataKey::BULK_DOWNLOAD_DATA, story_->gstoryId);
    keep_->Show(isKept ? Message::ReStoryDownload : Message::StoryDownload, "story_detail_icon_download",
                Bind(&StoryButtons::OnTapBulkEvent));
    // The size comes in the title's text colour by its tag, on a white label, as the tag multiplies.
    auto& capacity = keep_->Find<Label>("Capacity");
    capacity.SetActive(true);
    capacity.Get<TitleTint>().SetEnabled(false);
    capacity.color = Color::White();
    capacity.SetText(title.textColor1Str + story_->fileSize);
}

void StoryButtons::ShowFavorite(int favorite) {
    keep_->Show(favorite == 1 ? Message::RemoveFromCart : Message::AddToCart,
                favorite == 1 ? "story_detail_icon_pin_2" : "story_detail_icon_pin_1",
                Bind(&StoryButtons::OnFavoriteEvent, favorite));
}

Task StoryButtons::OnFavoriteEvent(int favorite) {
    const Json post{{"favorite_flag", std::to_string(favorite)}, {"gstory_id", std::to_string(story_->gstoryId)}};
    const std::optional<int> flag = co_await FavoriteUpdateDao::Using(KestleConfig::API_STORY_FAVORITE, post);
    if (!flag) co_return;
    changeFavoriteDic[story_->gstoryId] = *flag;
    ShowFavorite(*flag);
}

void StoryButtons::OnTapBulkEvent() const {
    auto& panel = CommonPopupManager::ShowPopup<BulkStoryDownloadPanel>(
        "Prefabs/Panel/BulkStoryDownloadPanel",
        GetNode().FindAbove<StoryDetailPopup>()->Bind(&StoryDetailPopup::Reload));
    panel.StartStoryDownload(story_->gstoryId, story_->titleId);
}

void StoryButtons::ChangeBestStoryIcon() {
    const int rank = StoryDetailDao::bestStoryRank;
    Node& button = Find("Row/ButtonBestStory");
    Node& mark = button.Find("MarkSprite");
    mark.SetActive(rank != 0);
    if (rank != 0) mark.Get<Sprite>().SetSprite(Format("rank_icon_0{0}", rank));
    button.Find("DefaultSprite").SetActive(rank == 0);
}

void StoryButtons::OnTapBestStory() {
    GetNode()
        .FindAbove<StoryDetailPopup>()
        ->GetNode()
        .FindBelow<BestStoryPanel>(Node::Search::All)
        ->Open(StoryDetailDao::bestStoryRank, Bind(&StoryButtons::SelectBest));
}

void StoryButtons::SelectBest(int rank) {
    StoryDetailDao::bestStoryRank = rank;
    ChangeBestStoryIcon();
    // The mark follows the choice at once; the server hears of it in the background.
    StartResidentTask(CommonWebRequest::Api(KestleConfig::API_BEST_STORY_REGIST,
                                            {{"gstory_id", story_->gstoryId}, {"rank", rank}}, false));
}
