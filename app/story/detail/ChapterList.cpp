#include "app/story/detail/ChapterList.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/widgets/TitleButton.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/ChapterTile.h"
#include "app/story/detail/StoryButtons.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(ChapterList);

void ChapterList::Describe(Binder<ChapterList>& bind) {
    bind.Handler("OnTapDescriptionButton", &ChapterList::OnTapDescriptionButton);
}

namespace {

/// Chapters by their numbers as numbers, so that a hundredth comes after a ninety-ninth; the fillers and the ending
/// set after them all.
bool ComesBefore(const Node& a, const Node& b) {
    const auto key = [](const Node& tile) {
        return std::tuple(tile.TryFind("Number") == nullptr, tile.name.size(), std::string_view(tile.name));
    };
    return key(a) < key(b);
}

}  // namespace

void ChapterList::SetStoryTab(const MGstoryDto& master) {
    actions_ = GetNode().FindAbove<StoryActions>();
    Find<Grid>("StoryGrid").comesBefore = ComesBefore;
    Rows<ChapterInfoDto> chapters = StoryDetailDao::ListedChapters();
    Find("StoryGrid").DestroyChildren();
    hasSetFreeChapter = false;
    for (const Row<ChapterInfoDto>& chapter : chapters) CreateEpisodeButton(*chapter);
    SetEndingSet(master);
    SetHelp(master);
    PlaceGrid(chapters.empty() && !HasEndingSet());
    PlaceLinks();
}

// In the page's frame the card stands at y -503 and the share buttons at -474, and so do the arrows, 180 either side,
// when there is a story to go to; without one they stay, hidden, where the page first puts them, at -504. The card's
// own frame has the card's place at its origin, so the links stand over it by the difference.
void ChapterList::PlaceLinks() {
    Node& links = Find("Links");
    links.position = {0, kLinksY - kTabY};
    const bool hasArrow = actions_->story->backGstoryId != 0 || actions_->story->nextGstoryId != 0;
    const float arrowY = hasArrow ? 0 : kArrowsFirstY - kLinksY;
    links.Find("PreviousPanel").position = {-kArrowX, arrowY};
    links.Find("NextPanel").position = {kArrowX, arrowY};
    links.Find("SNSPanel").position.y = 0;
}

// The grid stands below the help button when that is shown, and the card takes the room above the grid and its lines.
void ChapterList::PlaceGrid(bool isEmpty) {
    auto& grid = Find<Grid>("StoryGrid");
    grid.Reposition();
    auto& background = Find<Widget>("TabBackground");
    background.SetHeight(kTabBaseHeight);
    const bool hasHelp = Find("DescriptionButton").IsActiveSelf();
    grid.GetNode().position = hasHelp ? kGridBelowHelp : kGridAtTop;
    const int baseHeight = hasHelp ? background.Height() : kTabBaseHeightWithoutHelp;
    const int perLine = std::max(grid.perLine, 1);
    // A story without chapters has a line of its own that says so.
    const int lines = isEmpty ? 1 : (static_cast<int>(grid.GetNode().ChildCount()) + perLine - 1) / perLine;
    background.SetHeight(baseHeight + lines * static_cast<int>(grid.cell.y));
    Node& none = Find("NoChapters");
    none.SetActive(isEmpty);
    none.position = {0, grid.GetNode().position.y};
}

int ChapterList::FillerCount(int size) {
    return (size + (size % 2 == 1 ? 4 : 2)) % 4;
}

bool ChapterList::HasEndingSet() const {
    return StoryDetailDao::specialIteminfo && !actions_->story->IsSample() && !StoryDetailDao::PlayLimitInfo();
}

ChapterList::Offer ChapterList::OfferFor(const ChapterInfoDto& chapter) {
    const auto read = [&](int chapterId) {
        return actions_->Bind(&StoryActions::StartStory, chapter.scenarioId, chapter.chapterStoryType, chapterId);
    };
    if (const auto limit = StoryDetailDao::PlayLimitInfo()) return PlayLimitOffer(chapter, *limit);
    if (UnlimitedTicketStoryListDao::IsTicketReading(actions_->story->gstoryId)) return {Message::FreeChapter, read(0)};

    using enum ChapterInfoDto::ReleaseType;
    switch (chapter.releaseType) {
        case Free: return {Message::FreeChapter, read(chapter.chapterId)};
        case AlreadyExchange: return {Message::PurchaseChapter, read(chapter.chapterId)};
        case Exchange:
            return {Format(Message::PointChapter, chapter.point),
                    actions_->Bind(&StoryActions::ExchangeItem, chapter.exchangeItemId), true};
        case Reward:
        case RewardChapter:
            return {Message::RewardChapter, actions_->Bind(&StoryActions::RewardPlayConfirmPopup, chapter)};
        case No: return {};
        default: return {.isLocked = false, .keepsTemplateLook = true};
    }
}

ChapterList::Offer ChapterList::PlayLimitOffer(const ChapterInfoDto& chapter, const PlayLimitInfoDto& limit) {
    if (chapter.chapterNo == 1) {
        return {Message::FreeChapter, actions_->Bind(&StoryActions::StartPlayLimitFirstStory, limit)};
    }
    if (chapter.chapterNo != limit.nowChapterNo || !limit.IsWaiting()) return {Message::FreeChapter};
    const bool isEarly = limit.TimeLeft() > TimeSpan();
    return {isEarly ? Format(Message::PointChapter, chapter.point) : Message::FreeChapter,
            actions_->Bind(&StoryActions::StartPlayLimitNextStory, limit), isEarly};
}

void ChapterList::CreateEpisodeButton(const ChapterInfoDto& chapter) {
    const Offer offer = OfferFor(chapter);
    const bool isLocked = !offer.onTap && offer.isLocked;
    Node& tile = Find("EpisodeButtonBase").Clone(Find("StoryGrid"));
    tile.name = Format("{0:00}", chapter.SortNumber());
    tile.scale = {1, 1};
    tile.SetActive(true);
    if (isLocked) {
        // A locked chapter shows no resume mark either.
        ChapterTile::ShowLocked(tile);
        tile.Find("ContinueTexture").SetActive(false);
    } else if (!offer.keepsTemplateLook) {
        ChapterTile::ShowLook(tile, offer.costsCoins ? ChapterTile::kCoinLook : ChapterTile::kNormalLook);
    }
    tile.Find<Label>("Number").SetText(std::to_string(chapter.chapterNo));
    tile.Find<Label>("Label").SetText(chapter.chapterName + (offer.state.empty() ? "" : "\n(" + offer.state + ")"));
    auto& button = tile.Get<Button>();
    if (offer.onTap) button.onTap.Set(offer.onTap);
    button.SetEnabled(static_cast<bool>(offer.onTap));
    if (!isLocked) {
        tile.Find("ContinueTexture").SetActive(chapter.chapterId == StoryDetailDao::ContinueInfo().continueChapterId);
    }

    SetFreeChapter(chapter);

    // What has been read of a story that opens by waiting is locked again, and keeps its mark.
    using ClearType = ChapterInfoDto::ClearType;
    auto& clearMark = tile.Find<TitleTint>("IconTexture");
    clearMark.SetActive(chapter.chapterClearType != ClearType::NotCleared &&
                        (!isLocked || StoryDetailDao::PlayLimitInfo()));
    clearMark.tint = chapter.chapterClearType == ClearType::AlbumClear ? TitleTint::Role::Bg4 : TitleTint::Role::Text1;
}

// The first chapter offered gives the read button its tap: under a reading ticket any chapter, otherwise the first that
// is not locked, and then only on a sample without a discount set. A story that opens by waiting has its own.
void ChapterList::SetFreeChapter(const ChapterInfoDto& chapter) {
    if (StoryDetailDao::PlayLimitInfo() || hasSetFreeChapter) return;
    const bool isTicketReading = UnlimitedTicketStoryListDao::IsTicketReading(actions_->story->gstoryId);
    if (!isTicketReading && chapter.releaseType == ChapterInfoDto::ReleaseType::No) return;
    hasSetFreeChapter = true;
    if (!isTicketReading && (StoryDetailDao::storyBundleInfoDto.bundleId != 0 || !actions_->story->IsSample())) return;
    if (auto* buttons = actions_->GetNode().FindBelow<StoryButtons>(Node::Search::All)) {
        buttons->BindRead(actions_->Bind(&StoryActions::StartStory, chapter.scenarioId, chapter.chapterStoryType, 0));
    }
}

// The set sits in the grid after the chapters, on the right half of the last line: fillers pad the line before it.
void ChapterList::SetEndingSet(const MGstoryDto& master) {
    if (!HasEndingSet()) return;
    Node& grid = Find("StoryGrid");
    for (int n = FillerCount(static_cast<int>(grid.ChildCount())); n > 0; --n) {
        Node& filler = Find("BalanceObject").Clone(grid);
        filler.name = "998";
        filler.SetActive(true);
    }
    const Row<SpecialItemInfoDto> set = StoryDetailDao::specialIteminfo;
    Node& panel = Find("EndSetPanel").Clone(grid);
    panel.name = "999";
    panel.SetActive(true);
    panel.Find<TitleButton>("EndSetButton")
        .Show(Format(master.IsVertical() ? Message::VerticalStoryEndSetPoint : Message::EndSetPoint, set->point),
              "story_detail_icon_point_en", actions_->Bind(&StoryActions::ExchangeItem, set->exchangeItemId));
}

void ChapterList::SetHelp(const MGstoryDto& master) {
    const bool isPlayLimit = StoryDetailDao::PlayLimitInfo() != nullptr;
    const bool hasEndings =
        master.storyType == MGstoryDao::TYPE_CAPITALIZATION && StoryDetailDao::choiceStoryMultiEndFlag == 1;
    Node& help = Find("DescriptionButton");
    help.SetActive(actions_->story->specialInfoFlag == 1 || hasEndings || isPlayLimit);
    help.Find<Label>("Label").SetText(master.IsVertical() ? Message::VerticalStoryEndHelpLabel
                                      : isPlayLimit       ? Message::HeartwovenEndHelpLabel
                                                          : Message::EndHelpLabel);
}

void ChapterList::OnTapDescriptionButton() const {
    OpenWebPage(Format(KestleConfig::WEBVIEW_SPECIAL_ITEM_URL, actions_->story->gstoryId));
}
