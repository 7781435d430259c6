/*
 * Shows one recommended story in a panel and puts the list of latest releases below it.
 * SetHomeBanner stores the row, fills or removes the panel, and then adds the list if there are
 * releases. The panel step comes first because it decides where the list begins. Pictures load on
 * their own time, and each one replaces its loading sign with a fade when it arrives. A tap on the
 * panel or its button records the route and opens the story's detail.
 */
#include "app/home/blocks/HighlyRecommendContainer.h"

#include <cmath>

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/StoryListContainer.h"
#include "app/home/tabs/NewTabDao.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace {

const HomeBlockKind kKind({E_HomeLayoutType::newLayoutType}, [](const HomeBlockOrder& order) {
    // AddSetUp hands over the row after the set-up has returned, so the block keeps its own copy
    // in dto and uses that while it builds.
    order.AddSetUp<HighlyRecommendContainer>(KestleConfig::PREFAB_HOME_LAYOUT_RECOMMEND,
                                             [&](HighlyRecommendContainer& block) { block.SetHomeBanner(order.row); });
});

// Swaps the loading sign for the picture. The texture is in place before the fade restarts, so the
// fade runs on the new picture.
void Reveal(Ref<Node> panel, const char* loading, const char* path, const TexturePtr& texture) {
    panel->Find(loading).SetActive(false);
    panel->Find<Picture>(path).texture = texture;
    panel->Find<TweenAlpha>(path).Restart();
}

}  // namespace

REGISTER_COMPONENT(HighlyRecommendContainer);

void HighlyRecommendContainer::SetHomeBanner(Row<MHomeLayoutDto> homeLayoutDto) {
    dto = std::move(homeLayoutDto);
    CreateBanner();
    if (!NewTabDao::latestReleaseStoryList.empty()) CreateBannerNewStoryList(NewTabDao::latestReleaseStoryList);
}

Vec2 HighlyRecommendContainer::CharaSize(Vec2 picture) {
    const double ratio = static_cast<double>(picture.x) / picture.y;
    // A square picture counts as wide. A 600 by 400 picture has ratio 1.5 and becomes 300 by 200;
    // a 400 by 800 one has ratio 0.5 and becomes 250 by 500.
    const int width = ratio >= 1 ? 300 : 250;
    // To the nearest whole unit, a half to the even one.
    return {static_cast<float>(width), static_cast<float>(std::nearbyint(width / ratio))};
}

void HighlyRecommendContainer::CreateBanner() {
    const std::optional<HighlyRecommendInfoDto>& info = NewTabDao::highlyRecommendInfoDto;
    // No recommendation, or a story id of 0, means no panel. It is destroyed at once, and the list
    // moves up from -140 to 200 to take its place.
    if (!info || info->gstoryId == 0) {
        Find("HighlyPanel").DestroyNow();
        storyListPosition = {0, 200};
        return;
    }
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(info->gstoryId);
    if (!story) return;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);

    std::string charaUrl = info->CharaImageUrl();
    // The recommendation's own picture comes first, then the picture of the story's character; if
    // that character is unknown the address is empty.
    if (info->charaImageFileName.empty()) {
        const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(story->charaId);
        charaUrl = chara ? chara->ImgUrl() : "";
    }
    Node& panel = Find("HighlyPanel");
    Ref<Node> ref(panel);
    // The character stands wide or tall, at the proportions of the picture as it was sent.
    LazyLoadTexture::Show(panel.Find<Picture>("CharaArea/Chara"), charaUrl, [ref](const TexturePtr& texture) {
        // The widget is resized before it is revealed, so the picture does not fade in at the
        // template's proportions.
        const Vec2 size = CharaSize(texture->OwnSize());
        ref->Find<Picture>("CharaArea/Chara").SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Reveal(ref, "CharaArea/LoadingChara", "CharaArea/Chara", texture);
    });
    LazyLoadTexture::Show(panel.Find<Picture>("Cover/Texture"), story->ImgUrl(), [ref](const TexturePtr& texture) {
        Reveal(ref, "Cover/LoadingStory", "Cover/Texture", texture);
    });
    // A story whose title is unknown still gets its panel, with the logo left as the layout has
    // it.
    if (title) LazyLoadTexture::Show(panel.Find<Picture>("TitleLogo"), title->ImgUrl());
    panel.Find("Cover/NewBand").SetActive(story->newStoryFlag);
    panel.Find<Label>("Story").SetText(story->name.value_or(""));
    panel.Find<Label>("CharaArea/Comment").SetText(info->charaComment);
    // A character with nothing to say has no balloon.
    panel.Find("CharaArea/Balloon").SetActive(!info->charaComment.empty());

    // For the tap log, which names the story.
    const MHomeLayoutBannerDto entry{.homeLayoutId = dto ? dto->homeLayoutId : 0, .gstoryId = story->gstoryId};
    // Panel and button get the same entry and the same action, so a tap on either is logged and
    // handled alike.
    for (Node* target : {&panel, &panel.Find("Button")}) {
        BindItem(*target, Row<MHomeLayoutBannerDto>(entry), E_HomeLayoutType::storyLayoutType,
                 Bind(&HighlyRecommendContainer::ShowPopupStoryDetail, story->gstoryId));
    }
}

void HighlyRecommendContainer::CreateBannerNewStoryList(const std::vector<StoryInfoDto>& gstoryList) {
    std::vector<int> ids;
    for (const StoryInfoDto& info : gstoryList) ids.push_back(info.gstoryId);
    // The list hangs from the block itself and not from the panel, so it is there even when the
    // panel has been destroyed.
    Node& node = Layout::Instantiate(KestleConfig::PREFAB_HOME_LAYOUT_STORY_LIST, &GetNode());
    node.name = "StoryList";
    node.position = storyListPosition;
    node.scale = {1, 1};
    // Without the chapter-choice table the list is still built, from an empty set of choices.
    const auto& choices = NewTabDao::tables.mHomeScenarioChoiceBannerDao;
    auto& list = node.Get<StoryListContainer>();
    list.SetHomeBannerNewStory(ids, choices ? choices->GetDtoList() : Rows<MHomeLayoutBannerDto>{});
    // Passes on dto, because this block has not yet been handed its row by the builder at this
    // point.
    list.SetLayoutData(dto);
}

void HighlyRecommendContainer::ShowPopupStoryDetail(int gstoryId) {
    // The route is set before the detail opens, so that the opening already counts as coming from
    // this block.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_HIGHLY_RECOMMEND_CONTAINER);
    OpenStoryDetail(gstoryId);
}
