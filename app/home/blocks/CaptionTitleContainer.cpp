/*
 * Presents a single title with its introduction picture, logo and caption, and opens either the
 * title's page or its prologue. SetLayout takes the title from the first banner entry and keeps
 * its id for the two tap handlers, which Describe registers by name. Each handler logs the tap
 * through the item SetLayout attached to the tapped node, then leaves an id in SessionData and
 * loads the scene that is to use it.
 */
#include "app/home/blocks/CaptionTitleContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/scene/HomeSceneController.h"
#include "framework/Debug.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

using enum E_HomeLayoutType;

namespace {

const HomeBlockKind kKind({titleWithCaptionLayoutType}, [](const HomeBlockOrder& order) {
    // Without the banner table the order is stopped and no block is added.
    if (!order.tables.homeLayoutBannerDao) return order.Stop();
    order.AddSetUp<CaptionTitleContainer>(
        KestleConfig::PREFAB_HOME_LAYOUT_CAPTION_TITLE, [&](CaptionTitleContainer& block) {
            block.SetLayout(*order.row, order.tables.homeLayoutBannerDao->GetDtoListLayout(order.row->homeLayoutId));
        });
});

const Color kNavy = Color::FromBytes(0x0E, 0x14, 0x3A);
constexpr int kHeadedPictureHeight = 225;
constexpr float kHeadedPictureRise = 13;
const Vec2 kHeadedTapSize{480, 230};

}  // namespace

REGISTER_COMPONENT(CaptionTitleContainer);

void CaptionTitleContainer::Describe(Binder<CaptionTitleContainer>& bind) {
    bind.Handler("ShowPopupTitleDetail", &CaptionTitleContainer::ShowPopupTitleDetail);
    bind.Handler("OnTapPrologue", &CaptionTitleContainer::OnTapPrologue);
}

void CaptionTitleContainer::SetLayout(const MHomeLayoutDto& layout, const Rows<MHomeLayoutBannerDto>& bannerList) {
    // front() below needs at least one entry; with none the whole block is hidden.
    if (bannerList.empty()) {
        Debug::LogError("homeLayoutBannerList is null");
        return GetNode().SetActive(false);
    }
    titleId = bannerList.front()->titleId;
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (!title) return;
    ShowHeader(layout);

    const auto introduction = MasterDao::mTitleIntroductionLabelDao.GetDto(titleId);
    // The introduction record is optional. Its sprite is shown only when there is one, and the
    // colour and text are read from it only then.
    Find("TitleBase/AdSprite").SetActive(introduction != nullptr);
    if (introduction) {
        Find<Widget>("TitleBase/AdSprite").color = introduction->bgColor;
        auto& label = Find<Label>("TitleBase/AdSprite/Label");
        label.SetText(introduction->label);
        label.color = label.effectColor = kNavy;
    }
    ShowPicture(Find("TitleBase"), title->IntroImgUrl());
    LazyLoadTexture::Show(Find<Picture>("TitleBase/TitleLogo"), title->ImgUrl());
    for (const char* path : {"PrologueSprite", "Texture"}) Find(path).Get<Button>().tints = false;
    if (!layout.displayLabel.value_or("").empty()) {
        // Under a header the picture is lower and rises to it, over a wider tap area.
        Node& picture = Find("Texture");
        for (Widget* part :
             {&picture.Get<Widget>(), &picture.Find<Widget>("Frame"), &picture.Find<Widget>("Picture")}) {
            // The root, the frame and the picture take the same height so that they stay aligned.
            // The tap area has a size of its own, 480 by 230, and is therefore 5 taller than the
            // picture's 225.
            part->SetHeight(kHeadedPictureHeight);
        }
        // The rise is added to the prefab's y while x is set to 0: a picture at y -100 ends at
        // -87.
        picture.position = {0, picture.position.y + kHeadedPictureRise};
        auto& tap = picture.Get<TapArea>();
        tap.size = kHeadedTapSize;
        tap.center = {};
    }
    Find<Label>("CaptionSprite/CaptionLabel").SetText(title->caption.value_or(""));
    Find<Label>("PrologueSprite/Label").SetText(Message::PrologueLabel);
    LazyLoadTexture::Show(Find<Picture>("Texture/Picture"), layout.ImagePath());
    for (const char* path : {"Texture", "PrologueSprite"}) {
        // LogTapOf looks the item up by these same two paths, so a path changed here must change
        // in the handlers too. Both items stand for the first entry.
        Find(path).Add<HomeLayoutBannerItem>().Init(bannerList.front(), this, titleWithCaptionLayoutType);
    }
}

void CaptionTitleContainer::LogTapOf(const char* path) const {
    const auto* item = Find(path).TryGet<HomeLayoutBannerItem>();
    // Logging is skipped when the node has no item or the block has no layout row; the tap still
    // goes on to its scene.
    if (item && homeLayoutDto_) HomeSceneController::CallTapJoy(*homeLayoutDto_, *item);
}

void CaptionTitleContainer::ShowPopupTitleDetail() {
    Debug::Log("CLICK.TITLEID:" + std::to_string(titleId));
    LogTapOf("Texture");
    // LoadScene is given only the scene's name, so the id has to be in the session before it is
    // called.
    SessionData::Set(SessionDataKey::TITLE_SCENE_TITLE_ID, titleId);
    StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void CaptionTitleContainer::OnTapPrologue() {
    // The tap is logged before the search, and so also when the title turns out to have no
    // prologue to open.
    LogTapOf("PrologueSprite");
    for (const Row<MTitleLayoutDto>& row : MasterDao::mTitlePageDao.GetDtoListTitle(titleId)) {
        // The first prologue row decides. If its file reads "812", story 812 opens and later rows
        // are not looked at; if it is not a number, the search ends there and nothing opens.
        if (row->type != MTitleLayoutDto::TYPE::PROLOGUE) continue;
        const std::optional<int> gstoryId = Text::TryParseInt(row->file);
        if (!gstoryId) return;
        SessionData::Set(SessionDataKey::STORY_GSTORY_ID, *gstoryId);
        // The prologue is read in the presentation of its own story: a flag that another story left raised would
        // open it as that one, a stage story as a chat.
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(*gstoryId);
        // A story absent from the master data is passed as type 0 instead of blocking the
        // prologue.
        StoryHelper::SetSpecialStorySession(story ? story->storyType : 0,
                                            UserDao::GetGstoryContinueChapterStoryType(*gstoryId));
        StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
        return;
    }
}
