/*
 * Shows the whole list behind a home block in one popup: stories, titles, bundles or picture
 * banners, each kind in its own section of a shared scrolling table. After Show has created the
 * popup, the caller picks one of the list methods, which sets the header, clones a template for
 * each entry and lays the grids out. Items are named by their index in the list, and index maps
 * remember their ids, so that callbacks after a purchase can find and update them. Captions not
 * yet at hand are requested together and filled in by OnUpdate. The scroll position goes through
 * the session data, so that it outlives a visit to a story.
 */
#include "app/home/blocks/SeeMorePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeKeys.h"
#include "app/home/blocks/SeeMoreMessage.h"
#include "app/home/data/HomeCaptionDao.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

using namespace SessionDataKey;
using enum E_HomeLayoutType;

REGISTER_COMPONENT(SeeMorePopup);

namespace {

constexpr char kCaptionColor[] = "#9B9B9BFF";
// Without a header the list stands 40 up, 720 high, with its window 26 below that.
constexpr float kHeadlessY = 40, kHeadlessHeight = 720, kHeadlessOffsetY = -26;
// Used only by the banner list, which tints the popup's background.
const Color kBannerBackground = Color::FromBytes(226, 254, 255);

// The layouts whose rows are identified by a story id. ShowSeeMorePopup treats `titleLayoutType`
// by itself and makes no item for the remaining types.
bool IsStoryRow(E_HomeLayoutType type) {
    switch (type) {
        case storyLayoutType:
        case storyWithBackgroundLayoutType:
        case story2baseLayoutType:
        case story2baseWithCaptionLayoutType:
        case storyListLayoutType:
        case allFreeStory:
        case scenarioChoiceStory: return true;
        default: return false;
    }
}

/// A picture that fades in over its "Loading" mark once it has arrived.
void LoadPicture(Node& item, const std::string& url, const char* path = "Icon") {
    // `path` is captured as a bare pointer and read when the picture arrives, so callers have to
    // pass a string literal or something that lives as long.
    item.Add<LazyLoadTexture>().SetUrl(url, [item = Ref(item), path](const TexturePtr& texture) {
        // The "Loading" mark may be missing, but the node at `path` needs both a Picture and a
        // TweenAlpha.
        if (Node* loading = item->TryFind("Loading")) loading->SetActive(false);
        item->Find<Picture>(path).texture = texture;
        item->Find<TweenAlpha>(path).Restart();
    });
}

/// Whole numbers without their decimals.
std::string Amount(double value) {
    // Whole values return here, since stripping zeros from "120.000000" below would leave "120."
    // with its point.
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000"; everything after the last
    // digit that is not zero is cut, which leaves "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

/// A full-width space breaks the line.
std::string WithBreaks(std::string text) {
    static constexpr std::string_view kWideSpace = "\u3000";
    // After a replacement the newline stands at `at`, so the search goes on right behind it. Two
    // wide spaces in a row therefore become two line breaks.
    for (std::size_t at = text.find(kWideSpace); at != std::string::npos; at = text.find(kWideSpace, at + 1)) {
        text.replace(at, kWideSpace.size(), "\n");
    }
    return text;
}

// Takes the address by value, because the task is still waiting for the answer when the caller's
// string may be gone. Any answer but the left one opens nothing.
Task AskToOpen(std::string url) {
    const auto answer = co_await CommonPopupManager::Ask(Message::ExternalBrowserMessage, Message::Yes, Message::No);
    if (answer == CommonPopupManager::Answer::Left) SystemOpener::Open(url);
}

}  // namespace

void SeeMorePopup::Describe(Binder<SeeMorePopup>& bind) {
    bind.Handler("OnCloseButton", &SeeMorePopup::OnCloseButton);
}

// Returns the popup without any entries; the caller has to call one of the list methods on it
// next.
SeeMorePopup& SeeMorePopup::Show(Action close) {
    return CommonPopupManager::ShowPopup<SeeMorePopup>(Resource, std::move(close));
}

// Prepares the popup before any list method runs: everything in the table is hidden, and the four
// item templates are moved out of their grids so that they are neither shown nor laid out among
// the entries.
void SeeMorePopup::OnCreate() {
    scroll_ = Find<ScrollView>("ScrollPanel");
    table_ = Find("ScrollPanel/Table");
    // A section comes back on only when an item is made for it, and the header's text and picture
    // only when SetPopupHeader has something for them.
    for (Node* section : table_->Children()) section->SetActive(false);
    const auto takeOut = [&](const char* path) {
        Node& base = Find(path);
        base.SetParent(&GetNode());
        base.SetActive(false);
        return Ref(base);
    };
    storyBase_ = takeOut("ScrollPanel/Table/Story/StoryGrid/StoryBase");
    titleBase_ = takeOut("ScrollPanel/Table/Title/TitleGrid/TitleBase");
    bundleBase_ = takeOut("ScrollPanel/Table/Bundle/BundleGrid/BundleBase");
    bannerBase_ = takeOut("ScrollPanel/Table/Banner/BannerGrid/BannerBase");
    // Set on the template, so that each clone starts with these parts hidden until ShowBuyState
    // decides about them.
    for (const char* hidden : {"ReadButton", "ExchangeButton", "ExchangeButton/SaleObject", "TextLabel"}) {
        storyBase_->Find(hidden).SetActive(false);
    }
    storyBase_->Find("DisplayLabel").SetActive(true);
    bundleBase_->Find("ExchangeButton").SetActive(false);
}

// Headers

void SeeMorePopup::SetTextHeader(int layoutId, const std::string& label, bool showTextHeader) {
    const Row<MHomeLayoutDto> layout =
        HomeDao::mHomeLayoutDao ? HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId) : nullptr;
    auto& header = Find<Label>("ContentHeader/Label");
    // The layout's own label goes first, if the caller allows it, then the label passed in. With
    // neither, the header is taken away. An allowed but empty layout label thus falls back to
    // `label`.
    if (showTextHeader && layout && !layout->displayLabel.value_or("").empty())
        return header.SetText(layout->displayLabel.value_or(""));
    if (!label.empty()) return header.SetText(label);
    RemoveHeader();
}

// Puts the panel's origin at the window's top edge. With y 40, offset -26 and height 720 the panel
// stands at 374, and the clip region, centred at -360, reaches from there down to -346. The
// window's middle is at 14, which is y plus offset. The offset is now part of the position, so the
// clip offset goes back to zero.
void SeeMorePopup::PlaceListWindow(Node& panel, float y, float height, float offsetY) {
    panel.position = {panel.position.x, y + offsetY + height / 2};
    auto& clip = panel.Get<Panel>();
    clip.clipRegion = Rect::Around({clip.clipRegion.Center().x, -height / 2}, {clip.clipRegion.width, height});
    clip.clipOffset = {};
}

// Only hides the header and gives its room to the list. The label node stays, and HeaderText still
// reads it for the log routes.
void SeeMorePopup::RemoveHeader() {
    Find("ContentHeader").SetActive(false);
    PlaceListWindow(Find("ScrollPanel"), kHeadlessY, kHeadlessHeight, kHeadlessOffsetY);
}

// Adds the optional text and picture above the entries. Each stands by itself; without a table, a
// record or a value, the part concerned stays hidden as OnCreate left it.
void SeeMorePopup::SetPopupHeader(int popupId) {
    if (!HomeDao::mMorePopupHeaderDao) return;
    const Row<MMorePopupHeaderDto> record = HomeDao::mMorePopupHeaderDao->GetDtoListLayout(popupId);
    if (!record) return;
    if (!record->label.value_or("").empty()) {
        auto& text = table_->Find<Label>("Label");
        text.SetText("[0e1438]" + WithBreaks(record->label.value_or("")));
        text.SetActive(true);
    }
    if (!record->ImgUrl().empty()) {
        Node& picture = table_->Find("Texture");
        picture.SetActive(true);
        picture.Add<LazyLoadTexture>().SetUrl(record->ImgUrl(), [picture = Ref(picture)](const TexturePtr& texture) {
            picture->Find("Loading").SetActive(false);
            picture->Get<Picture>().texture = texture;
            picture->Get<TweenAlpha>().Restart();
        });
    }
}

// Entries

void SeeMorePopup::ShowSeeMorePopup(int layoutType, int layoutId,
                                    const Rows<MHomeLayoutBannerDto>& homeLayoutBannerList, int popupId,
                                    const std::string& label, bool showTextHeader) {
    // FillStoryItem collects the stories without a caption here, so the set is emptied before any
    // item is made.
    gstoryHashList.clear();
    SetTextHeader(layoutId, label, showTextHeader);
    SetPopupHeader(popupId);
    const auto type = static_cast<E_HomeLayoutType>(layoutType);
    for (int index = 0; const Row<MHomeLayoutBannerDto>& row : homeLayoutBannerList) {
        if (IsStoryRow(type)) {
            CreateBanner3(index, row->gstoryId);
        } else if (type == titleLayoutType) {
            CreateBanner2(index, *row);
        }
        // Counts skipped rows too, so an item's name is its place in the list. This leaves gaps in
        // the names, which is why later lookups use TryFind.
        ++index;
    }
    Relayout({"Story/StoryGrid", "Title/TitleGrid"});
    // With an empty list `baneerCount` stays 0, OnUpdate has nothing to wait for, and a saved
    // scroll position is not used up.
    if (!homeLayoutBannerList.empty()) AfterBuild(homeLayoutBannerList.size());
}

// Here the story id comes as text in the entry's action data. Text that is no number becomes 0,
// and CreateBanner3 makes an item only if it finds a story under that id. The saved scroll
// position is left untouched, as AfterBuild is not called.
void SeeMorePopup::ShowSeeMoreFeaturePopup(const Rows<MFeatureListDto>& featureList, const std::string& label,
                                           int popupId) {
    gstoryHashList.clear();
    if (label.empty()) {
        RemoveHeader();
    } else {
        Find<Label>("ContentHeader/Label").SetText(label);
    }
    SetPopupHeader(popupId);
    for (int index = 0; const Row<MFeatureListDto>& entry : featureList) {
        CreateBanner3(index++, Text::TryParseInt(entry->actionData.value_or("")).value_or(0));
    }
    Relayout({"Story/StoryGrid", "Title/TitleGrid"});
    if (!gstoryHashList.empty()) {
        StartTask(
            HomeCaptionDao::Using({{"gstory_id", std::vector<int>(gstoryHashList.begin(), gstoryHashList.end())}}));
    }
}

void SeeMorePopup::ShowSeeMoreBundlPopup(int layoutId, int popupId,
                                         const std::optional<Rows<MBundleGetItemDto>>& sameBundleList) {
    const Row<MHomeLayoutDto> layout =
        HomeDao::mHomeLayoutDao ? HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId) : nullptr;
    if (layout && !layout->displayLabel.value_or("").empty()) {
        Find<Label>("ContentHeader/Label").SetText(layout->displayLabel.value_or(""));
    } else {
        RemoveHeader();
    }
    SetPopupHeader(popupId);
    std::vector<int> bundles;
    // No list at all means every bundle there is, while a list that is present but empty shows
    // none.
    if (!sameBundleList) {
        for (const Row<MBundleDto>& bundle : MasterDao::mBundleDao.GetDtoList()) bundles.push_back(bundle->bundleId);
    } else {
        for (const Row<MBundleGetItemDto>& row : *sameBundleList) bundles.push_back(row->bundleId);
    }
    for (int index = 0; int bundleId : bundles) CreateBanner(index++, bundleId);
    Relayout({"Bundle/BundleGrid"});
}

// Shows the banners of the free category's layout. Both calls pass an empty label and no text
// header, so the popup always appears without its heading.
void SeeMorePopup::ShowFreePopup() {
    const Row<MHomeLayoutDto> free =
        HomeDao::mHomeLayoutDao ? HomeDao::mHomeLayoutDao->GetDtoByCategory(MHomeLayoutDao::HomeLayoutCategoryFree)
                                : nullptr;
    // Without such a layout the popup still opens, with an empty list and ids of 0.
    if (!free) return ShowSeeMoreBannerPopup(0, 0, {}, 0, "", false);
    const auto& groups = HomeFreeLayoutDao::tables.mFeatureGroupDao;
    // When the group table is missing, the list is empty, but the layout's id and popup header are
    // still used.
    ShowSeeMoreBannerPopup(0, free->homeLayoutId,
                           groups ? groups->GetAllHomeLayoutDtoList(free->homeLayoutId) : Rows<MFeatureGroupDto>{},
                           free->popupId, "", false);
}

void SeeMorePopup::ShowSeeMoreBannerPopup(int /*layoutType*/, int layoutId, const Rows<MFeatureGroupDto>& bannerList,
                                          int popupId, const std::string& label, bool showTextHeader) {
    gstoryHashList.clear();
    SetTextHeader(layoutId, label, showTextHeader);
    Find<Widget>("Background").color = kBannerBackground;
    SetPopupHeader(popupId);
    // Each group gets an item, even one that leads nowhere when tapped.
    for (int index = 0; const Row<MFeatureGroupDto>& group : bannerList) CreateBannerOnly(index++, *group);
    Relayout({"Banner/BannerGrid"});
    if (!bannerList.empty()) AfterBuild(bannerList.size());
}

// The grids are arranged before the table around them, so that the table places its sections by
// the size they have with their new items.
void SeeMorePopup::Relayout(std::initializer_list<const char*> grids) {
    for (const char* grid : grids) table_->Find<Arranger>(grid).Reposition();
    table_->Get<Arranger>().Reposition();
}

// Must run after the items are built and laid out: it needs the collected captions, and it moves
// the panel over the finished list. Setting `baneerCount` is also what lets OnUpdate begin.
void SeeMorePopup::AfterBuild(std::size_t entryCount) {
    baneerCount = entryCount;
    if (!gstoryHashList.empty()) {
        StartTask(
            HomeCaptionDao::Using({{"gstory_id", std::vector<int>(gstoryHashList.begin(), gstoryHashList.end())}}));
    }
    const float y = SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y);
    const float offset = SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y);
    // A position saved by SaveScroll is used once and then cleared. Panel position and clip offset
    // go together, as the window would otherwise no longer lie where the list was left.
    if (y > 0 || offset > 0) {
        Node& panel = scroll_->GetNode();
        panel.position.y = y;
        panel.Get<Panel>().clipOffset.y = offset;
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y, 0);
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y, 0);
    }
    // Opens the story's detail again. The flag is cleared first, so this happens once. It has to
    // follow the restoring above, because ShowPopupStoryDetail saves the scroll position anew and
    // would store the unrestored one.
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) {
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        ShowPopupStoryDetail(SessionData::Get(GSTORY_ID));
    }
}

// Looks each frame for captions that have arrived since the items were made, and stops once every
// story item has one. A popup of titles or banners finds no item in the story grid and is done
// after its first frame.
void SeeMorePopup::OnUpdate() {
    if (baneerCount == 0 || isCompNewList) return;
    // Assumed until an item without a caption is met below; a single one keeps the search going
    // for another frame.
    isCompNewList = true;
    Node& grid = table_->Find("Story/StoryGrid");
    for (std::size_t index = 0; index < baneerCount; ++index) {
        Node* item = grid.TryFind(std::to_string(index));
        Label* caption = item ? item->TryFind<Label>("CaptionLabel") : nullptr;
        if (!caption) continue;
        // The id comes from the component FillStoryItem put on the label, so the index map is not
        // needed here.
        const auto text = HomeDao::GetStoryCaption(caption->Get<GstoryKeepClass>().gstoryId);
        caption->SetText(text.value_or(""));
        if (!text || text->empty()) isCompNewList = false;
    }
}

// Items

void SeeMorePopup::CreateBanner3(int index, int gstoryId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // FillStoryItem and ShowBuyState use the story and its title without checking them again, so
    // an entry lacking either is left out here.
    if (!story || !MasterDao::mTitleDao.GetDto(story->titleId)) return;
    Node& section = table_->Find("Story");
    section.SetActive(true);
    Node& item = storyBase_->Clone(section.Find("StoryGrid"));
    item.name = std::to_string(index);
    // RefreshPurchases goes through this map to update the items after a detail popup.
    mIndexToGstory[index] = gstoryId;
    FillStoryItem(index, item, *story);
}

// Expects the story's title to exist and the item to stand in the story grid under its index
// already, since ShowBuyState looks it up there by name. The item is turned on last, when all its
// parts are set.
void SeeMorePopup::FillStoryItem(int index, Node& item, const MGstoryDto& story) {
    const int gstoryId = story.gstoryId;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story.titleId);
    item.Get<TapArea>().onTap.Set(Bind(&SeeMorePopup::ShowPopupStoryDetail, gstoryId));
    LoadPicture(item, story.ImgUrl());
    item.Find<Label>("Story").SetText(story.name.value_or(""));
    item.Find<Label>("TitleLabel").SetText(title->name.value_or(""));
    item.Find<Label>("TitleLabel").color = title->textColor1;
    item.Find<Widget>("Shadow").color = title->bgColor1;
    item.Find("NewBand").SetActive(story.newStoryFlag);

    const std::optional<std::string> caption = HomeDao::GetStoryCaption(gstoryId);
    auto& captionLabel = item.Find<Label>("CaptionLabel");
    captionLabel.SetText(caption.value_or(""));
    captionLabel.color = captionLabel.effectColor = *Color::Parse(kCaptionColor);
    captionLabel.GetNode().Add<GstoryKeepClass>().gstoryId = gstoryId;
    // Only missing captions are noted. The set keeps a story that is listed twice from being
    // requested twice.
    if (gstoryId != 0 && (!caption || caption->empty())) gstoryHashList.insert(gstoryId);

    const bool hasNoRating = story.storyType == MGstoryDao::TYPE_PROLOGUE ||
                             story.storyType == MGstoryDao::TYPE_COMPLETE ||
                             story.storyType == MGstoryDao::TYPE_CAPITALIZATION;
    item.Find("Rating").SetActive(!hasNoRating);
    item.Find("RatingCount").SetActive(!hasNoRating);
    if (!hasNoRating) {
        // The stars take a share of the full five: an average of 4.0 becomes 0.8.
        item.Find<RatingStars>("Rating").SetValue(static_cast<float>(story.ratingAverage / 5));
        item.Find<Label>("RatingCount").SetText("(" + std::to_string(story.ratingCount) + ")");
    }
    ShowBuyState(index, gstoryId);

    const bool hasDetail = !story.detail.value_or("").empty();
    item.Find("DisplayLabel").SetActive(hasDetail);
    if (hasDetail) item.Find<Label>("DisplayLabel/Label").SetText(story.detail.value_or(""));
    item.SetActive(true);
}

// Decides which of the read button, the exchange button and the waiting text the item shows.
// Reading and exchanging can stand side by side: a story not yet bought, with a free chapter and a
// price, offers both.
void SeeMorePopup::ShowBuyState(int index, int gstoryId) {
    Node& item = table_->Find("Story/StoryGrid").Find(std::to_string(index));
    const MGstoryDto& story = *MasterDao::mGstoryDao.GetDto(gstoryId);
    const bool purchased = UserDao::isGstoryPurchase(gstoryId);
    const bool isWaiting = story.playLimitStoryFlag != 0;

    Node& read = item.Find("ReadButton");
    // A purchase opens the story for reading unless it is an album; a free chapter does so without
    // a purchase. A play limit overrides both.
    read.SetActive(((purchased && story.storyType != MGstoryDao::TYPE_ALBUM) || story.freeChapterId != 0) &&
                   !isWaiting);
    const bool isAllFree = story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_NORMAL ||
                           story.allStoryFreeFlag == MGstoryDao::ALL_FREE_STORY_TYPE_REWARD;
    // The cases are tried in order: bought or without a price reads plainly, then stories that are
    // free as a whole, and what is left is a trial. A bought story that is also all free thus gets
    // the plain text.
    read.Find<Label>("Label").SetText(purchased || story.exchangePoint < 1 ? Message::Read
                                      : isAllFree                          ? Message::AllFreeRead
                                                                           : Message::TrialRead);
    read.Get<TapArea>().onTap.Set(Bind(&SeeMorePopup::OnReadStory, index, gstoryId));

    Node& coins = item.Find("ExchangeButton");
    // All four conditions are needed, so a story with a price is still not offered outside its
    // exchange period or while its play limit holds.
    coins.SetActive(!purchased && story.exchangePoint > 0 && !isWaiting && story.exchangeItemPeriodFlag == 1);
    coins.Find<Label>("Label").SetText(Format(Message::ExchangePointText, story.exchangePoint));
    const bool saleFlag = story.saleBeforeExchangePoint > 0 || UserDao::isGstoryTimeSale(gstoryId);
    coins.Get<TapArea>().onTap.Set(Bind(&SeeMorePopup::OnExchangeStory, index, gstoryId, saleFlag));
    ShowSaleLabels(coins, story);

    // A play limit has already turned both buttons off, so this text takes their place, but only
    // for stories with a discount rate.
    item.Find("TextLabel")
        .SetActive(!read.IsActiveSelf() && !coins.IsActiveSelf() && isWaiting && story.hwDiscountRate != 0);
    item.Find<Label>("TextLabel").SetText(Message::HeartwovenSaleText);
}

// A sale price on the story itself goes before the reader's own time sale; with neither, both
// amounts stay 0. A price of 100 lowered to 80 gives a badge of 20 and swaps the plain label for
// the sale labels.
void SeeMorePopup::ShowSaleLabels(Node& button, const MGstoryDto& story) {
    int before = 0, after = 0;
    if (story.saleBeforeExchangePoint > 0) {
        before = story.saleBeforeExchangePoint;
        after = story.exchangePoint;
    } else if (UserDao::isGstoryTimeSale(story.gstoryId)) {
        before = story.baseExchangePoint;
        after = UserDao::GetTimeSalePoint(story.gstoryId);
    }
    Node& sale = button.Find("SaleObject");
    sale.Find<Label>("BeforePointLabel").SetText(Format(Message::ExchangePointText, before));
    sale.Find<Label>("AfterPointLabel").SetText(Format(Message::SaleAfterPoint, after));
    const double discount = static_cast<double>(before) - after;
    sale.Find<Label>("DiscountBadge/DiscountLabel").SetText(Format(Message::SaleDiscountPoint, Amount(discount)));
    // A sale that lowers nothing counts as none, and the plain price stays.
    const bool isOnSale = discount > 0;
    button.Find("Label").SetActive(!isOnSale);
    sale.SetActive(isOnSale);
}

void SeeMorePopup::CreateBanner2(int index, const MHomeLayoutBannerDto& row) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(row.titleId);
    if (!title) return;
    Node& section = table_->Find("Title");
    section.SetActive(true);
    Node& item = titleBase_->Clone(section.Find("TitleGrid"));
    item.name = std::to_string(index);
    item.Get<TapArea>().onTap.Set(Bind(&SeeMorePopup::ShowTitleDetail, title->titleId));
    LoadPicture(item, title->IntroImgUrl());
    LazyLoadTexture::Show(item.Find<Picture>("TitleLogo"), title->ImgUrl(),
                          [logo = Ref(item.Find("TitleLogo"))](auto&) {
                              // The item may be gone by the time the logo arrives, so the
                              // reference is checked first.
                              if (logo) logo->Find("Loading").SetActive(false);
                          });
    item.Find<Label>("Caption/CaptionLabel").SetText("[0e1438]" + title->caption.value_or(""));
    item.Find<Label>("PrologueButton/Label").SetText(Message::PrologueLabel);
    item.Find<TapArea>("PrologueButton").onTap.Set(Bind(&SeeMorePopup::OnTapPrologue, title->titleId));
    const auto introduction = MasterDao::mTitleIntroductionLabelDao.GetDto(title->titleId);
    // The ribbon belongs only to titles with an introduction record; its text and colours are set
    // just for them.
    item.Find("AdSprite").SetActive(introduction != nullptr);
    if (introduction) {
        item.Find<Widget>("AdSprite").color = introduction->bgColor;
        item.Find<Label>("AdSprite/Label").SetText(introduction->label);
        item.Find<Label>("AdSprite/Label").color = introduction->textColor;
    }
    item.SetActive(true);
}

void SeeMorePopup::CreateBanner(int index, int bundleId) {
    const Row<MBundleDto> bundle = MasterDao::mBundleDao.GetDto(bundleId);
    // The section is turned on only after this check, so a list of unknown bundles leaves it
    // hidden.
    if (!bundle) return;
    Node& section = table_->Find("Bundle");
    section.SetActive(true);
    Node& item = bundleBase_->Clone(section.Find("BundleGrid"));
    item.name = std::to_string(index);
    // RefreshBundles needs the bundle's id to see which of its stories have been bought.
    mIndexToBundle[index] = bundleId;
    item.Get<TapArea>().onTap.Set(Bind(&SeeMorePopup::ShowPopupBundleDetail, bundleId));
    LoadPicture(item, bundle->ImgUrl());
    item.Find<Label>("Caption/CaptionLabel").SetText("[0e1438]" + bundle->caption);
    item.Find<Label>("Bundle").SetText("[0e1438]" + bundle->name);
    item.Find<Label>("ExchangeButton/Label").SetText(Message::BundleListDetail);
    item.Find<TapArea>("ExchangeButton").onTap.Set(Bind(&SeeMorePopup::ShowPopupBundleDetail, bundleId));
    item.Find("DisplayLabel").SetActive(!bundle->label.empty());
    item.Find<Label>("DisplayLabel/Label").SetText(bundle->label);
    item.SetActive(true);
}

void SeeMorePopup::CreateBannerOnly(int index, const MFeatureGroupDto& group) {
    const auto& lists = HomeFreeLayoutDao::tables.mFeatureListDao;
    const Rows<MFeatureListDto> entries = lists ? lists->GetGroupIdDtoList(group.groupId) : Rows<MFeatureListDto>{};
    Node& section = table_->Find("Banner");
    section.SetActive(true);
    Node& item = bannerBase_->Clone(section.Find("BannerGrid"));
    item.name = std::to_string(index);
    LoadPicture(item, group.ImageFileName());
    item.SetActive(true);
    // A group without an entry leads nowhere.
    if (entries.empty()) return;
    // If a group has several entries, the last one decides where the banner leads.
    const std::string action = entries.back()->actionData.value_or("");
    const int id = Text::TryParseInt(action).value_or(0);
    auto& tap = item.Get<TapArea>().onTap;
    // The feature type says how to read the action data: as a story or title id for 2, 3, 4 and 8,
    // as an address for 5 and 6. Other types get no tap of their own.
    switch (group.featureType) {
        case 2: mIndexToGstory[index] = id; return tap.Set(Bind(&SeeMorePopup::OnReadStory, index, id));
        case 3: return tap.Set(Bind(&SeeMorePopup::ShowTitleDetail, id));
        case 4: mIndexToGstory[index] = id; return tap.Set(Bind(&SeeMorePopup::ShowPopupStoryDetail, id));
        case 5: return tap.Set(Bind(&SeeMorePopup::ShowUrl, action));
        case 6: return tap.Set(Bind(&SeeMorePopup::ShowWebview, action));
        case 8: return tap.Set(Bind(&SeeMorePopup::ShowPopupTitleDetail, id));
        default: return;
    }
}

// Taps

std::string SeeMorePopup::HeaderText() const {
    // The visible heading doubles as part of the log routes, so a change of its text changes what
    // is logged.
    return Find<Label>("ContentHeader/Label").Text();
}

// Stores the two values AfterBuild reads back. It has to run before a story or its detail is
// opened, while the panel still stands where the reader left it.
void SeeMorePopup::SaveScroll() const {
    const Node& panel = scroll_->GetNode();
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y, panel.position.y);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y, panel.Get<Panel>().clipOffset.y);
}

void SeeMorePopup::ShowPopupStoryDetail(int gstoryId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_SEE_MORE_POPUP + HeaderText());
    SaveScroll();
    OpenStoryDetail(gstoryId, Bind(&SeeMorePopup::RefreshPurchases));
}

// Goes over every remembered story, not only the one whose detail was open, as SetPurchaseButton
// itself passes over those not bought.
void SeeMorePopup::RefreshPurchases() {
    for (const auto& [index, gstoryId] : mIndexToGstory) SetPurchaseButton(index, gstoryId);
}

void SeeMorePopup::OnReadStory(int index, int gstoryId) {
    (void)index;
    SaveScroll();
    // The mark for an open popup is exchanged for the one for a story started from it; if the
    // popup was not marked, neither changes.
    if (SessionData::Get(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG) == 1) {
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 0);
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_STORY_START_FLAG, 1);
    }
    const int scenarioId = UserDao::GetGstoryContinueScenario(gstoryId);
    EventLogDao::SetStoryStartRoute(std::string(EventLogConfig::ROUTE_SEE_MORE_POPUP) + "=" + HeaderText());
    // The presentation follows the story's type, comics too, and the chapter's where the reader goes on with one: by
    // the vertical and chat types alone, a comic, or a chat chapter of a stage story, would be played on the stage.
    StoryHelper::Open(gstoryId, scenarioId < 1 ? 0 : scenarioId, UserDao::GetGstoryContinueChapterStoryType(gstoryId));
}

// The route is set before the coupon question, so it is in place whichever way the exchange goes
// on from there.
void SeeMorePopup::OnExchangeStory(int index, int gstoryId, bool saleFlag) {
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_SEE_MORE_POPUP + HeaderText());
    StartTask(CouponCheck(index, gstoryId, saleFlag));
}

// Both declining the offer and its first follow-up action lead to SetPurchase, which opens the
// exchange. The last action goes straight to SetPurchaseButton, which updates the item without
// opening anything.
Task SeeMorePopup::CouponCheck(int index, int gstoryId, bool saleFlag) {
    // Declined, the question leads back here to SetPurchase.
    co_await OfferStoryCoupon({.storyId = gstoryId,
                               .modeFlag = StoryCouponCaller::SEEMORE,
                               .idx = index,
                               .saleFlag = saleFlag,
                               .declined = Bind(&SeeMorePopup::SetPurchase, index, gstoryId)},
                              Bind(&SeeMorePopup::SetPurchase, index, gstoryId),
                              Bind(&SeeMorePopup::SetPurchaseButton, index, gstoryId));
}

void SeeMorePopup::SetPurchase(int index, int gstoryId) {
    OpenStoryExchange(gstoryId, Bind(&SeeMorePopup::SetPurchaseButton, index, gstoryId));
}

// Brings an item up to date after a possible purchase. It first asks whether the story is bought,
// so it may also be called when the exchange came to nothing.
void SeeMorePopup::SetPurchaseButton(int index, int gstoryId) {
    if (!UserDao::isGstoryPurchase(gstoryId)) return;
    Node* item = table_->Find("Story/StoryGrid").TryFind(std::to_string(index));
    // An index can lack an item in this grid: CreateBannerOnly records indexes too, and its items
    // stand in the banner grid.
    if (!item) return;
    item->Find("ExchangeButton").SetActive(false);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // The same exceptions as in ShowBuyState: a play limit or an album keeps the read button away
    // even after the purchase.
    if (!story || story->playLimitStoryFlag != 0 || story->storyType == MGstoryDao::TYPE_ALBUM) return;
    item->Find("ReadButton").SetActive(true);
    item->Find<Label>("ReadButton/Label").SetText(Message::Read);
}

// Leaves for the title's scene, unlike ShowPopupTitleDetail, which opens the detail from here.
void SeeMorePopup::ShowTitleDetail(int titleId) {
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void SeeMorePopup::ShowPopupTitleDetail(int titleId) {
    OpenTitleDetail(titleId);
}

// Opens the first prologue among the title's page rows. Its file field holds the story id as text;
// if that is no number, or there is no prologue row, the tap does nothing.
void SeeMorePopup::OnTapPrologue(int titleId) {
    for (const Row<MTitleLayoutDto>& row : MasterDao::mTitlePageDao.GetDtoListTitle(titleId)) {
        if (row->type != MTitleLayoutDto::TYPE::PROLOGUE) continue;
        const std::optional<int> gstoryId = Text::TryParseInt(row->File());
        if (!gstoryId) return;
        EventLogDao::SetStoryStartRoute(std::string(EventLogConfig::ROUTE_SEE_MORE_POPUP) + "=" + HeaderText());
        StoryHelper::Open(*gstoryId, 0);
        return;
    }
}

void SeeMorePopup::ShowPopupBundleDetail(int bundleId) {
    OpenBundleDetail(bundleId, Bind(&SeeMorePopup::RefreshBundles));
}

// One bought story is enough to take the exchange button off a bundle that contains it.
void SeeMorePopup::RefreshBundles() {
    for (const auto& [index, bundleId] : mIndexToBundle) {
        Node* item = table_->Find("Bundle/BundleGrid").TryFind(std::to_string(index));
        if (!item) continue;
        for (const Row<MBundleGetItemDto>& row : MasterDao::mBundleGetItemDao.GetDtoList(bundleId)) {
            if (UserDao::isGstoryPurchase(row->gstoryId)) item->Find("ExchangeButton").SetActive(false);
        }
    }
}

void SeeMorePopup::ShowWebview(const std::string& url) {
    OpenWebPage(url);
}

// Asks the reader before leaving for the browser, while ShowWebview opens its page without a
// question.
void SeeMorePopup::ShowUrl(const std::string& url) {
    StartTask(AskToOpen(url));
}

// Clears what the session remembers of this popup, so that the next list starts at its top.
// Leaving through a story does not come by here, which is how the saved position lasts until the
// return.
void SeeMorePopup::OnCloseButton() {
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 0);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID, 0);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y, 0);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y, 0);
    CommonPopupManager::ClosePopup();
}
