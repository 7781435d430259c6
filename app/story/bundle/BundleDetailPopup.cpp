/*
 * Shows one bundle: its caption, a price button and a grid of cards for the stories and room items
 * in it. ShowBundleDetailPopup starts a task that fetches the bundle through
 * BundleDetailDao::Using; SetInformationPanel then fills the top and the button, and
 * SetBundleItemList makes the cards and has PlaceCards arrange them. Both read the static members
 * of BundleDetailDao, so they must follow a successful fetch. The purchases and a tap on a story
 * close this popup before they open what comes next.
 */
#include "app/story/bundle/BundleDetailPopup.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FitToContent.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaOpeners.h"
#include "app/myroom/MyRoomOpeners.h"
#include "app/story/bundle/BundleDetailDao.h"
#include "app/story/bundle/BundleMessage.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(BundleDetailPopup);

namespace {

constexpr int kMusicJacketSize = 136;
constexpr char kStoryTab[] = "PopupPanel/ScrollPanel/Content/StoryTab";

}  // namespace

void BundleDetailPopup::Describe(Binder<BundleDetailPopup>& bind) {
    bind.Handler("OnCloseButton", &BundleDetailPopup::OnCloseButton);
}

// The way back to a bundle after a purchase of the whole set: it opens a new popup, which fetches
// the prices and the owned items again.
BundleDetailPopup& BundleDetailPopup::Show(int bundleId) {
    auto& popup = CommonPopupManager::ShowPopup<BundleDetailPopup>(KestleConfig::POPUP_BUNDLE_DETAIL);
    popup.ShowBundleDetailPopup(bundleId);
    return popup;
}

void BundleDetailPopup::ShowBundleDetailPopup(int bundleId) {
    // Kept for the purchase handlers, which need the bundle's id to come back to it.
    bundle_ = bundleId;
    StartTask(ShowBundlePopupTask(bundleId));
}

Task BundleDetailPopup::ShowBundlePopupTask(int bundleId) {
    // Hidden until the reply is in, so that the layout's unfilled texts and cards do not show
    // during the call.
    Find("PopupPanel").SetActive(false);
    const bool isRead = co_await BundleDetailDao::Using({{"m_bundle_id", bundleId}});
    // Without an answer there is nothing true to show: the reader gave up on the call.
    if (!isRead) co_return CommonPopupManager::ClosePopup();
    // No info and status 0 end alike: the popup closes and a message says why. This test also lets
    // SetInformationPanel and OnBundlePointButton read the info without checking it.
    if (!BundleDetailDao::bundleItemInfo || BundleDetailDao::bundleItemInfo->resultStatus == 0) {
        CommonPopupManager::ClosePopup();
        CommonPopupManager::ShowSmallPopupMessage(Message::BundleLimitMessage,
                                                  MessagePopup::Format{Message::OK, CommonPopupManager::ClosePopup});
        co_return;
    }
    Node& page = Find("PopupPanel");
    page.SetActive(true);
    SetInformationPanel(bundleId);
    SetBundleItemList();
    // Comes after the texts and the cards, whose sizes it goes by; the scroll position is reset
    // last, on the finished layout.
    FitToContent::Arrange(page);
    page.Find<ScrollView>("ScrollPanel").ResetPosition();
}

void BundleDetailPopup::SetInformationPanel(int bundleId) {
    Node& panel = Find("PopupPanel/ScrollPanel/Content/InformationPanel/Stack");
    // A bundle that the masters do not know leaves these texts and the picture unset, but its
    // button is still set up below.
    if (const Row<MBundleDto> master = MasterDao::mBundleDao.GetDto(bundleId)) {
        panel.Find<Label>("BundleLabel").SetText(master->name);
        Find<Label>(std::string(kStoryTab) + "/StoryListLabel").SetText(Message::StoryList);
        panel.Find<Label>("SetWarningLabel").SetText(Message::BundleWarningLabel2);
        panel.Find<Label>("CaptionLabel").SetText("[0e1438]" + master->caption);
        auto& picture = panel.Find<Picture>("Thumbnail/Texture");
        picture.texture = nullptr;
        LazyLoadTexture::Show(picture, master->ImgUrl());
    }

    const BundleItemInfoDto& info = *BundleDetailDao::bundleItemInfo;
    Node& button = panel.Find("Button2");
    auto& tap = button.Get<Button>();
    // Cleared first, so that a set already bought or not for sale is left without an exchange on
    // its button.
    tap.onTap.Set({});
    // Ends the setup for a set that cannot be bought: the reason as the button's text, the cover
    // over it and no taps.
    const auto closed = [&](const std::string& text) {
        button.Find<Label>("Label").SetText(text);
        button.Find("Mask").SetActive(true);
        tap.SetEnabled(false);
    };
    // The button starts open and plain, and each case below switches on only what it needs.
    tap.SetEnabled(true);
    button.Find("Mask").SetActive(false);
    button.Find("SaleObject").SetActive(false);
    button.Find("Label/textCrossLabel").SetActive(false);
    panel.Find("Note").SetActive(false);

    using enum BundleItemInfoDto::ExchangeType;
    if (info.bundleExchangeType == Bought) return closed(Message::PurchaseTabLabel);
    if (info.bundleExchangeType == NotForSale) return closed(Message::BundleExchangeNotReplaced);
    // A set priced in Coins carries its exchange, out of reach while the cover is on.
    button.Find<Sprite>("MarkSprite").SetSprite(ICON_POINT_NAME);
    tap.onTap.Set(Bind(&BundleDetailPopup::OnBundlePointButton, info.bundleExchangeItemId));
    // The order of these two tests decides the text. Prices of 0 before and 0 after mean that the
    // reader lacks nothing, and give BundleExchangeComp; 300 before and 0 after pass this line and
    // give BundleExchangeNotReplaced.
    if (info.bundleBeforePoint <= 0) return closed(Message::BundleExchangeComp);
    if (info.bundleAfterPoint <= 0) return closed(Message::BundleExchangeNotReplaced);

    auto& label = button.Find<Label>("Label");
    label.SetText(Format(Message::PurchaseStory, info.bundleAfterPoint));
    // Equal default prices mean that there is no sale, so the plain price set above stays, even
    // when the reader pays less than the default.
    if (info.defaultBeforePoint == info.defaultAfterPoint) return;

    // The old price, struck through, over the price charged.
    sumBundleStoryPointLabel = Format(Message::PurchaseStory, info.bundleBeforePoint) + Message::BeforePurchasePoint;
    label.SetText(sumBundleStoryPointLabel + Format(Message::PurchaseStory, info.bundleAfterPoint));
    auto& cross = label.GetNode().Find<Label>("textCrossLabel");
    cross.SetText(Message::TextCrossLabel);
    cross.GetNode().SetActive(true);
    // The note tells of a price lowered for this reader. With a default of 400 after the sale, a
    // reader charged 240 sees it, and one charged 400 does not.
    panel.Find("Note").SetActive(info.bundleAfterPoint < info.defaultAfterPoint);
    Node& sale = button.Find("SaleObject");
    // The discount is the reply's own number, not worked out here from the two prices.
    sale.Find<Label>("DiscountLabel").SetText(Format(Message::BundleSaleLabel, info.bundleDiffPoint));
    sale.SetActive(true);
}

void BundleDetailPopup::SetBundleItemList() {
    Node& grid = Find(std::string(kStoryTab) + "/StoryGrid");
    grid.DestroyChildren();
    // Counts the cards made, not the items read: a skipped item takes no number, so the cards have
    // no gaps and PlaceCards gets the true count.
    int index = 0;
    for (const BundleItemDto& item : BundleDetailDao::bundleItemList) {
        using D = BundleDetailDao;
        const int category = item.getItemCategoryType;
        if (category == D::GET_ITEM_TYPE_GSTORY) {
            const auto story = D::getItemGstoryDic.find(item.getItemId);
            // Skips a story without an id in the reply or without a master row. CreateStoryButton
            // relies on this, as it reads the row unchecked.
            if (story == D::getItemGstoryDic.end() || !MasterDao::mGstoryDao.GetDto(story->second)) continue;
            CreateStoryButton(story->second, index++);
            continue;
        }
        // The category picks the map in which the item's id is looked up; a category that is not
        // listed gives null, and its item is skipped.
        const auto* items = category == D::GET_ITEM_TYPE_BGM            ? &D::bgmDic
                            : category == D::GET_ITEM_TYPE_DRESS        ? &D::dressDic
                            : category == D::GET_ITEM_TYPE_COMMENT_PACK ? &D::commentPackDic
                            : category == D::GET_ITEM_TYPE_BG_IMAGE     ? &D::bgImageDic
                                                                        : nullptr;
        // For an unknown category the end of dressDic only gives `found` a value of the right
        // type; the next line tests `items` first, so it is never compared or read.
        const auto found = items ? items->find(item.getItemId) : D::dressDic.end();
        if (!items || found == items->end()) continue;
        CreateClosetItem(found->second, index++, category);
    }
    PlaceCards(index);
    auto& warning = Find<Label>(std::string(kStoryTab) + "/WarningPanel/WarningLabel");
    warning.SetText(Message::BundleWarningLabel);
    // Every set tells where its room items are worn, whether it holds any or only stories.
    warning.SetActive(true);
}

// One card keeps to the first column, two fill the line from the left, and more take the grid's own places, centred
// on its node. The sheet holds the lines of cards and a margin; the warning stands a little under the last card, in
// the screen's own units.
void BundleDetailPopup::PlaceCards(int cards) {
    Node& tab = Find(kStoryTab);
    Node& grid = tab.Find("StoryGrid");
    auto& arranger = grid.Get<Grid>();
    // Place and pivot go back to their usual values first, so that the changes for one or two
    // cards do not outlast a call with another count.
    grid.position = kGridPosition;
    arranger.pivot = Pivot::Top;
    if (cards == 1) grid.position.x = kOneCardX;
    if (cards == 2) arranger.pivot = Pivot::TopRight;
    arranger.Reposition();
    tab.Find<Widget>("TabBackground").SetHeight(TabHeight(cards, arranger.perLine, arranger.cell.y));

    const std::vector<Node*> placed = arranger.Items();
    // Without cards there is nothing to stand under, so the warning keeps its place.
    if (placed.empty()) return;
    Node& warning = tab.Find("WarningPanel");
    warning.SetWorldPosition({warning.WorldPosition().x, placed.back()->WorldPosition().y - kWarningBelowLastCard});
}

// The lines are rounded up, and a margin of 10 is added. 5 cards, 2 to a line, make (5 + 2 - 1) /
// 2 = 3 lines, and with cells 200 high the sheet is 610. No cards leave just the 10, and a perLine
// below 1 counts as 1, which avoids a division by zero.
int BundleDetailPopup::TabHeight(int cards, int perLine, float cellHeight) {
    const int lines = (cards + std::max(perLine, 1) - 1) / std::max(perLine, 1);
    return static_cast<int>(static_cast<float>(lines) * cellHeight) + 10;
}

void BundleDetailPopup::CreateClosetItem(const BundleClosetItemDto& item, int index, int category) {
    Node& tab = Find(kStoryTab);
    Node& card = tab.Find("ItemButtonBase/ClosetObject").Clone(tab.Find("StoryGrid"));
    // Padded with zeros, 7 becoming "00007", so that the names sort as text in the order of the
    // numbers.
    card.name = Format("{0:00000}", index);
    card.SetActive(true);
    // Three cases follow: an owned item opens its detail, one that can be exchanged opens the
    // purchase, and any other takes no tap.
    const bool isOwned = item.releaseFlag == 1;
    auto& button = card.Get<Button>();
    if (isOwned) {
        button.onTap.Set(Bind(&BundleDetailPopup::OnItemInfoIcon, item.getItemId, category, item.releaseFlag));
    } else if (item.exchangeFlag == 1) {
        button.onTap.Set(Bind(&BundleDetailPopup::OnClosetItemExchange, item, category));
    } else {
        button.SetEnabled(false);
    }
    if (isOwned) ShowPurchasedBand(card);
    auto& picture = card.Find<Picture>("Texture");
    picture.texture = nullptr;
    // A piece of music shows its jacket a little larger than the other items' pictures.
    if (category == BundleDetailDao::GET_ITEM_TYPE_BGM) picture.SetSize(kMusicJacketSize, kMusicJacketSize);
    if (const std::string url = item.ImageFilePath(); !url.empty()) LazyLoadTexture::Show(picture, url);
    Node& info = card.Find("InfoIcon");
    // Goes by its own flag, so a card whose button is disabled can still offer the item's detail.
    info.SetActive(item.infoFlag == 1);
    info.Get<Button>().onTap.Set(Bind(&BundleDetailPopup::OnItemInfoIcon, item.getItemId, category, item.releaseFlag));
    card.Find("Score").SetActive(item.score != 0);
    card.Find<Label>("Score/Label").SetText(Format(Message::MyRoomClosetPopupScoreNum, item.score));
    card.Find<Label>("ItemName").SetText(item.name);
    card.Find("VoiceIcon")
        .SetActive(category == BundleDetailDao::GET_ITEM_TYPE_COMMENT_PACK && item.voicePackFlag == 1);
}

// The room's exchange takes this popup's place, and brings it back after the purchase.
void BundleDetailPopup::OnClosetItemExchange(const BundleClosetItemDto& item, int category) {
    using D = BundleDetailDao;
    const MyRoomClosetTab tab = category == D::GET_ITEM_TYPE_DRESS          ? MyRoomClosetTab::DRESS_TAB
                                : category == D::GET_ITEM_TYPE_COMMENT_PACK ? MyRoomClosetTab::COMMENT_PACK_TAB
                                : category == D::GET_ITEM_TYPE_BG_IMAGE     ? MyRoomClosetTab::BACKGROUND_TAB
                                : category == D::GET_ITEM_TYPE_BGM          ? MyRoomClosetTab::BACKGROUNDMUSIC_TAB
                                                                            : MyRoomClosetTab::DEFAULT;
    // Copied before the popup closes, as the member belongs to the popup.
    const int bundleId = bundle_;
    CommonPopupManager::ClosePopup();
    // The purchase goes by exchangeGetItemId, while the detail page goes by getItemId; the two are
    // separate fields of the reply.
    OpenClosetItemPurchase(item.point, item.exchangeGetItemId, item.name, item.ImageFilePath(), tab, bundleId);
}

// Music can always be heard, as a sample when it is not the reader's.
void BundleDetailPopup::OnItemInfoIcon(int getItemId, int category, int releaseFlag) {
    const bool isMusic = category == BundleDetailDao::GET_ITEM_TYPE_BGM;
    // Music that the reader lacks, with flag 0, goes out as flag 1 and a sample; owned music as
    // flag 1 and no sample. A dress with flag 0 keeps its 0 and is no sample.
    OpenItemDetail(getItemId, isMusic ? 1 : releaseFlag, isMusic && releaseFlag != 1, "");
}

// Needs a story that the masters know, which SetBundleItemList has checked; only the title may be
// missing.
void BundleDetailPopup::CreateStoryButton(int gstoryId, int index) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    Node& tab = Find(kStoryTab);
    Node& card = tab.Find("ItemButtonBase/StoryObject").Clone(tab.Find("StoryGrid"));
    card.name = Format("{0:00000}", index);
    card.SetActive(true);
    // A story whose title the masters do not know keeps its place as a blank card that takes no tap.
    if (!title) return;
    auto& name = card.Find<Label>("Label");
    name.SetText(story->name.value_or(""));
    name.color = title->textColor1;
    card.Get<Button>().onTap.Set(Bind(&BundleDetailPopup::OnTapStory, gstoryId));
    auto& cover = card.Find<Picture>("Texture");
    cover.texture = nullptr;
    LazyLoadTexture::Show(cover, story->ImgUrl());
    auto& logo = card.Find<Picture>("TitleLogo");
    logo.texture = nullptr;
    LazyLoadTexture::Show(logo, title->ImgUrl());
    if (UserDao::isGstoryPurchase(gstoryId)) ShowPurchasedBand(card);
}

void BundleDetailPopup::ShowPurchasedBand(Node& card) {
    Node& band = card.Find("PurchasedBand");
    band.Get<Sprite>().SetSprite(PURCHASED_BAND_NAME);
    // Moves the band from where it stands, so a second call on the same card would lower it again.
    // Each card is a fresh clone and gets one call at most.
    band.position.y -= kPurchasedBandDrop;
    band.SetActive(true);
}

void BundleDetailPopup::OnBundlePointButton(int exchangeItemId) {
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_BUNDLE_DETAIL_POPUP);
    const int bundle = bundle_;
    // The price charged to this reader, read at the tap. The info is there, because the button
    // gets this handler only after SetInformationPanel has read it.
    const int price = BundleDetailDao::bundleItemInfo->bundleAfterPoint;
    CommonPopupManager::ClosePopup();
    // The set's price goes as the count; a fresh page shows what came of it.
    OpenExchange(
        exchangeItemId, [bundle] { Show(bundle); }, price);
}

void BundleDetailPopup::OnTapStory(int gstoryId) {
    // The route is noted before the story's page opens, so that it is in place for whatever that
    // page logs.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BUNDLE_DETAIL_POPUP);
    CommonPopupManager::ClosePopup();
    StoryDetailPopup::Show(gstoryId);
}

void BundleDetailPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
