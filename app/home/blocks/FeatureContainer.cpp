/*
 * Lays out feature groups as rows of tiles and turns a tap on a tile into a popup, a scene or a
 * web page. The kind builds the block only when both feature tables came and hold something to
 * show. SetFeatureLayout goes through the groups by row number, and SetColumnsLayout clones a
 * panel for each row and a tile for each group, binding the group's entries and type to the tap.
 * ShowPopupSeeMore later logs that tap and picks the destination by the type.
 */
#include "app/home/blocks/FeatureContainer.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomeOpeners.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/BannerActions.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/blocks/SeeMorePopup.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using enum SceneName;

namespace {

const HomeBlockKind kKind({E_HomeLayoutType::featureStoryLayoutType}, [](const HomeBlockOrder& order) {
    if (!order.tables.featureGroupDao || !order.tables.featureListDao) return order.Stop();
    const auto groups = order.tables.featureGroupDao->GetHomeLayoutDtoList(order.row->homeLayoutId);
    // The second test is on the whole list table, not on these groups. If its entries all belong
    // to other groups the block is still built, with tiles that do not react to taps.
    if (groups.empty() || order.tables.featureListDao->GetDtoList().empty()) return order.Stop();
    order.AddSetUp<FeatureContainer>(KestleConfig::PREFAB_HOME_LAYOUT_FEATURE, [&](FeatureContainer& block) {
        block.SetFeatureLayout(*order.row, groups, *order.tables.featureListDao);
    });
});

void Open(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

void OpenWithId(SceneName scene, SessionKey<int> key, const std::string& text) {
    const std::optional<int> id = Text::TryParseInt(text);
    // Text that is not a number opens nothing and leaves the session key as it was. Otherwise the
    // id is stored before the scene starts to load, as the scene's name is all that Open passes
    // on.
    if (!id) return;
    SessionData::Set(key, *id);
    Open(scene);
}

// Unlike the banners' words, the vote ranking and the vote office open without the vote's keys.
void OpenByWord(const std::string& word) {
    const std::optional<SceneName> scene = ParseSceneName(word);
    // A word must name a known scene and also have a case below; any other word does nothing.
    if (!scene) return;
    switch (*scene) {
        case GachaEventListScene:
            SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB, GachaEventListTab::ACTIVE);
            return Open(*scene);
        case VoteHomeScene:
            // The keys of an earlier vote are dropped before the check, so they do not linger when
            // there is no current vote. In that case the scene is not opened either.
            SessionData::Delete(VOTE_ID, VOTE_TOP_NAME);
            if (!HomeDao::mVoteEventDto) return;
            SessionData::Set(VOTE_ID, HomeDao::mVoteEventDto->mVoteId);
            SessionData::Set(VOTE_TOP_NAME, HomeDao::mVoteEventDto->voteName);
            return Open(*scene);
        // The title list is not opened under its own name: the word leads to SearchTop.
        case TitleListScene: return Open(SearchTop);
        case MyPageScene:
        case MyRoomScene:
        case BookshelfScene:
        case VoteRankingScene:
        case HomeScene:
        case VoteOfficeScene: return Open(*scene);
        default: return;
    }
}

}  // namespace

REGISTER_COMPONENT(FeatureContainer);

void FeatureContainer::SetFeatureLayout(const MHomeLayoutDto& layout, const Groups& featureGroupDtoList,
                                        const MFeatureListDao& featureDtoList) {
    headerLabel = layout.displayLabel.value_or("");
    if (headerLabel.empty()) {
        // With no header text the header node is removed and the table moves to y 0 to take its
        // place.
        Find("ContentHeader").Destroy();
        Find("Table").position.y = 0;
    } else {
        ShowHeader(layout);
    }
    for (const auto& [rowNo, groups] : featureGroupDtoList) SetColumnsLayout(groups, rowNo, featureDtoList);
    // The panel bases are the sources for every row, so they can go only after the last row has
    // been cloned.
    for (const char* base : {"Panel1Base", "Panel2Base", "Panel3Base"}) Find(base).Destroy();
    // The margin joins the table after the rows and before Reposition, so that it is laid out
    // together with them.
    Find("Margin").SetParent(&Find("Table"));
    Find<Table>("Table").Reposition();
}

void FeatureContainer::SetColumnsLayout(const Rows<MFeatureGroupDto>& columnsList, int rowNo,
                                        const MFeatureListDao& featureDtoList) {
    // One group takes Panel1Base and two take Panel2Base. Three or more all take Panel3Base, so a
    // row of four is laid out by the three-column panel's grid.
    const char* base = columnsList.size() == 1 ? "Panel1Base" : columnsList.size() == 2 ? "Panel2Base" : "Panel3Base";
    Node& row = Find(base).Clone(Find("Table"));
    row.name = std::to_string(rowNo);
    row.SetActive(true);
    const Node& tileBase = row.Find("Base");
    for (const Row<MFeatureGroupDto>& group : columnsList) {
        Node& tile = tileBase.Clone(row);
        tile.name = std::to_string(group->sortNumber);
        tile.SetActive(true);
        // A group without a file name starts no load. For the others the fade begins again once
        // the picture has arrived.
        if (!group->imageFileName.value_or("").empty()) {
            LazyLoadTexture::Show(
                tile.Find<Picture>("BgTexture"), group->ImageFileName(),
                [picture = Ref(tile.Find("BgTexture"))](const TexturePtr&) { picture->Get<TweenAlpha>().Restart(); });
        }
        for (const char* label : {"Text", "TapLabel"}) tile.Find<Label>(label).color = group->characterColor;
        tile.Find<Label>("Text").SetText(group->displayLabel.value_or(""));
        tile.Find<Label>("TapLabel").SetText(Message::FeatureTap);
        tile.Find<Widget>("ColorSprite").color = group->backgroundColor;

        // A group without entries cannot be tapped.
        const Rows<MFeatureListDto> entries = featureDtoList.GetGroupIdDtoList(group->groupId);
        if (entries.empty()) continue;
        Node& picture = tile.Find("BgTexture");
        HomeLayoutBannerItem& item = AttachItem(picture, group, E_HomeLayoutType::featureStoryLayoutType);
        // The tap carries the entries, label, popup id, type and picture address found here, so
        // the handler looks nothing up again. The item goes along so that the tap can be logged
        // against it.
        picture.Get<TapArea>().onTap.Set(Bind(&FeatureContainer::ShowPopupSeeMore, Ref(item), entries,
                                              group->displayLabel.value_or(""), group->popupId, group->featureType,
                                              group->ImageFileName()));
    }
    // The tile template has to be gone by the time the grid is repositioned, or it would take a
    // place among the tiles. It is removed only after the loop because each tile is cloned from
    // it.
    row.Find("Base").DestroyNow();
    row.Get<Grid>().Reposition();
}

void FeatureContainer::ShowPopupSeeMore(Ref<HomeLayoutBannerItem> item, Rows<MFeatureListDto> list, std::string label,
                                        int popupId, int typeId, std::string imageUrl) {
    // The route and the picture are the block's before its tap is logged.
    EventLogDao::SetBannerRoute(headerLabel);
    EventLogDao::SetBannerImageUrl(imageUrl);
    LogTap(item);
    // Line breaks serve the tile's label; the popup gets a single line. They are removed, not
    // replaced by a space, so "New\nStories" becomes "NewStories".
    label = Text::Replace(label, "\n", "");
    // Types 2 to 7 act on the first entry alone, whatever else the group holds; type 1 passes the
    // whole list to the popup.
    const std::string text = list.empty() ? "" : list.front()->actionData.value_or("");
    switch (typeId) {
        case 1: return SeeMorePopup::Show().ShowSeeMoreFeaturePopup(list, label, popupId);
        // The same text is read according to the type: for type 2 the number is stored as
        // STORY_CHAPTER_ID, for type 3 as the title's id, and for type 4 it is the story whose
        // detail opens.
        case 2: return OpenWithId(StoryScene, STORY_CHAPTER_ID, text);
        case 3: return OpenWithId(TitleScene, TITLE_SCENE_TITLE_ID, text);
        case 4:
            if (const auto id = Text::TryParseInt(text)) {
                HomeOpeners::ShowPopupStoryDetail(*id, EventLogDao::ROUTE_BANNER);
            }
            return;
        case 5: StartTask(SystemOpener::AskToOpen(text)); return;
        case 6: OpenWebPage(text); return;
        case 7: return OpenByWord(text);
        // An unknown type opens nothing, though its tap has already been logged.
        default: return;
    }
}
