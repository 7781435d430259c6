/*
 * Builds three kinds of home block that put other story blocks inside themselves: a two-column
 * grid for free stories, a list for chapter-by-chapter stories, and one grid per month for past
 * releases. Each kind registers a builder that adds the block to the tab's table, hands it the
 * layout row and then fills it. The first two share the helpers for the heading, picture,
 * description and "See all" button, and both lay out their "Contents" table last, once the inner
 * block exists. Stories and help addresses come from the tab's static data, which has to be loaded
 * before the builders run.
 */
#include "app/home/blocks/FreeStoryContainers.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/home/blocks/Story2BaseContainer.h"
#include "app/home/blocks/StoryListContainer.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/home/tabs/NewTabDao.h"
#include "app/shell/ShellOpeners.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using enum E_HomeLayoutType;

namespace {

// Without the free story table no block is made at all. AddLogged hands over the row before the
// set-up runs, which matters because the set-up passes homeLayoutDto_ on to the inner grid.
const HomeBlockKind kFree({allFreeStory}, [](const HomeBlockOrder& order) {
    if (!HomeFreeLayoutDao::mHomeFreeStoryBannerDao) return;
    order.AddLogged<FreeStoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_FREE_STORY)
        .SetFreeStoryLayout(*order.row, HomeFreeLayoutDao::mHomeFreeStoryBannerDao->GetDtoList());
});

// Unlike the free stories, a missing table still gives a block here: its heading and picture
// appear over an empty list.
const HomeBlockKind kScenarioChoice({scenarioChoiceStory}, [](const HomeBlockOrder& order) {
    const auto& table = HomeFreeLayoutDao::tables.mHomeScenarioChoiceBannerDao;
    order.AddLogged<ScenarioChoiceStoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_SCENARIO_CHOICE)
        .SetScenarioChoiceStoryLayout(*order.row, table ? table->GetDtoList() : Rows<MHomeLayoutBannerDto>{});
});

const HomeBlockKind kPastRelease({pastReleaseLayoutType}, [](const HomeBlockOrder& order) {
    order.AddLogged<PastReleaseStoryContainer>(KestleConfig::PREFAB_HOME_LAYOUT_PAST_RELEASE).SetHomeBanner(*order.row);
});

/// The header, the picture and the words of a block that holds a list: the layout's name, with a line break for
/// each ideographic space. Without a label the header goes, but not the help button beside it; a picture that is
/// missing leaves its frame empty.
void ShowIntroduction(const IHomeBanner& block, const MHomeLayoutDto& layout) {
    Node& node = block.GetNode();
    node.Find("Contents/Head/ContentHeader").SetActive(!layout.displayLabel.value_or("").empty());
    node.Find<Label>("Contents/Head/ContentHeader/Label").SetText(layout.displayLabel.value_or(""));
    node.Find<Label>("Contents/Description").SetText(Text::Replace(layout.name.value_or(""), "\u3000", "\n"));
    LazyLoadTexture::Show(node.Find<Picture>("Contents/AppealImage"), layout.BannerImagePath());
}

/// Its "See all", for more than 20.
void ShowMoreOf(const IHomeBanner& block, const MHomeLayoutDto& layout, E_HomeLayoutType type,
                const Rows<MHomeLayoutBannerDto>& stories) {
    Node& node = block.GetNode();
    // The limit itself does not count as more: 20 stories hide the button, 21 show it.
    node.Find("Contents/MoreStory").SetActive(stories.size() > FreeStoryContainer::SEE_MORE_STORY_COUNT);
    // Captured by value, because the tap comes long after the builder has returned and the
    // references passed in have ended. The popup gets the whole list, not just what lies beyond
    // the limit.
    node.Find<TapArea>("Contents/MoreStory/Label").onTap.Set([layout, type, stories] {
        SeeMorePopup::Show().ShowSeeMorePopup(static_cast<int>(type), layout.homeLayoutId, stories, layout.popupId, "",
                                              true);
    });
}

// Without an address the help button stays where it is and a tap on it does nothing.
void OpenHelp(const std::string& url) {
    if (!url.empty()) OpenWebPage(url);
}

}  // namespace

REGISTER_COMPONENT(FreeStoryContainer);
REGISTER_COMPONENT(ScenarioChoiceStoryContainer);
REGISTER_COMPONENT(PastReleaseStoryContainer);

void FreeStoryContainer::Describe(Binder<FreeStoryContainer>& bind) {
    bind.Handler("OnHelpButton", &FreeStoryContainer::OnHelpButton);
}

void FreeStoryContainer::SetFreeStoryLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& stories) {
    ShowIntroduction(*this, layout);
    auto& grid = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE, &Find("Contents/StoryHolder"))
                     .Get<Story2BaseContainer>();
    // The inner grid gets a copy of the row with its label, name and icon blanked, since
    // ShowIntroduction has already shown the heading and description on the outer block. The
    // layout id and the other fields stay.
    MHomeLayoutDto inner = layout;
    inner.displayLabel = inner.name = inner.iconImagePath = "";
    grid.SetHomeBanner(inner, allFreeStory, stories);
    grid.SetLayoutData(homeLayoutDto_);
    // Its rows are made, so the row they were made from becomes this block's own, hidden.
    Node& rowTemplate = grid.Find("StoryBannerTable/StoryBaseGrid");
    rowTemplate.SetParent(&GetNode());
    rowTemplate.SetActive(false);
    ShowMoreOf(*this, layout, allFreeStory, stories);
    Find<Table>("Contents").Reposition();
}

void FreeStoryContainer::OnUpdate() {
    // The time is checked before it is added to, so the frame that passes the limit still lays
    // out: from 0.99 a frame of 0.02 gives 1.01 and one last Reposition, and the next frame
    // returns here.
    if (tmpTime > 1.0f) return;
    tmpTime += Clock::DeltaTime();
    Find<Table>("Contents").Reposition();
}

void FreeStoryContainer::OnHelpButton() {
    // The address is read at the tap, not when the block is built, so a later value is the one
    // that opens.
    OpenHelp(HomeFreeLayoutDao::freeStoryHelpUrl);
}

void ScenarioChoiceStoryContainer::Describe(Binder<ScenarioChoiceStoryContainer>& bind) {
    bind.Handler("OnHelpButton", &ScenarioChoiceStoryContainer::OnHelpButton);
}

void ScenarioChoiceStoryContainer::SetScenarioChoiceStoryLayout(const MHomeLayoutDto& layout,
                                                                const Rows<MHomeLayoutBannerDto>& stories) {
    // Filtered before anything is shown, so the "See all" limit counts this layout's stories
    // alone: of 30 rows with 12 for this layout, the list gets 12 and the button stays hidden.
    const Rows<MHomeLayoutBannerDto> entries =
        RowsWith(stories, &MHomeLayoutBannerDto::homeLayoutId, layout.homeLayoutId);
    ShowIntroduction(*this, layout);
    auto& list = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, &Find("Contents/StoryHolder"))
                     .Get<StoryListContainer>();
    list.SetHomeBanner(layout, scenarioChoiceStory, entries, {});
    list.SetLayoutData(homeLayoutDto_);
    ShowMoreOf(*this, layout, scenarioChoiceStory, entries);
    Find<Table>("Contents").Reposition();
}

void ScenarioChoiceStoryContainer::OnHelpButton() {
    OpenHelp(HomeFreeLayoutDao::scenarioChoiceHelpUrl);
}

// Makes one headed grid per month, in the order of the month list. A month whose stories are all
// unknown still gets its heading, over an empty grid.
void PastReleaseStoryContainer::SetHomeBanner(const MHomeLayoutDto& layout) {
    auto& table = Find<Table>("Table");
    for (int index = 0; const PastReleaseStoryInfoDto& month : NewTabDao::pastReleaseStoryInfoList) {
        Rows<MHomeLayoutBannerDto> entries;
        for (const StoryInfoDto& info : month.gstoryList) {
            const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(info.gstoryId);
            // A story the master data does not know is left out, since its title id could not be
            // filled in.
            if (!story) continue;
            entries.push_back(MHomeLayoutBannerDto{
                .homeLayoutId = layout.homeLayoutId, .titleId = story->titleId, .gstoryId = story->gstoryId});
        }
        Node& block = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_2BASE, &table.GetNode());
        // Two digits keep the order of the names the same as the order of the months: "02" sorts
        // before "10", where a bare "2" would not.
        block.name = Format("{0:00}", ++index);
        // A fresh copy for each month, so that the changed label and icon do not reach the shared
        // row.
        MHomeLayoutDto header = layout;
        // The month's name goes into "{0} Updates", so a month named "May" is headed "May
        // Updates".
        header.displayLabel = Format(Message::NewReleaseMonth, month.ReleaseMonthName());
        header.iconImagePath = "";
        block.Get<Story2BaseContainer>().SetHomeBanner(header, story2baseLayoutType, entries);
        block.Get<Story2BaseContainer>().SetLayoutData(homeLayoutDto_);
    }
    // Once, after the last month, when the table holds every grid.
    table.Reposition();
}
