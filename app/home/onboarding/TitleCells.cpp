/*
 * Fills a recommended-title cell from the master data and opens a title's guide page or prologue.
 * The popups pass their own tap actions to SetRecommended, and those actions come back here
 * through ShowTitleGuide and StartPrologue. Nothing is kept between calls.
 */
#include "app/home/onboarding/TitleCells.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "app/data/MasterDao.h"
#include "app/home/popups/HomeChainMessage.h"
#include "app/shell/ShellOpeners.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

void TitleCells::SetRecommended(Node& cell, int titleId, const std::string& caption, Action onDetails,
                                Action onPrologue, bool detailsSpring) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    const Rows<MTitleAnnounceBannerDto> banners = MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(titleId);
    std::string picture;
    // If several banners have tutorialId 1, the last one wins; with none, the picture's address
    // stays empty.
    for (const auto& banner : banners) {
        if (banner->tutorialId == 1) picture = banner->ImgUrl();
    }
    LazyLoadTexture::Show(cell.Find<Picture>("TitleTexture1"), picture);
    // Any banner of the title counts here, not just one with tutorialId 1.
    const bool complete = title && !banners.empty();
    // Switched both ways, because the diagnosis fills the same panel again for a later result.
    cell.Find("CaptionLabel").SetActive(complete);
    cell.Find("LPTransitionPanel").SetActive(complete);
    cell.Find("ProloguePanel").SetActive(complete);
    if (!complete) return;
    cell.Find<Label>("CaptionLabel").SetText(title->textColor1Str + caption);
    cell.Find<Label>("LPTransitionPanel/Label").SetText(Message::TutorialMessage27);
    cell.Find<Button>("LPTransitionPanel").onTap.Set(std::move(onDetails));
    cell.Find<Label>("ProloguePanel/Label").SetText(Message::TutorialMessage13);
    cell.Find<Button>("ProloguePanel").onTap.Set(std::move(onPrologue));
    // GetOrAdd keeps a reused panel from gathering a second manager.
    cell.Find("ProloguePanel").GetOrAdd<ButtonActionManager>();
    if (detailsSpring) cell.Find("LPTransitionPanel").GetOrAdd<ButtonActionManager>();
}

void TitleCells::ShowTitleGuide(int titleId) {
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_TITLE(), titleId));
}

void TitleCells::StartPrologue(int titleId) {
    for (const auto& row : MasterDao::mTitlePageDao.GetDtoListTitle(titleId)) {
        if (row->type != MTitleLayoutDto::TYPE::PROLOGUE) continue;
        if (const auto gstoryId = Text::TryParseInt(row->File())) StoryHelper::Open(*gstoryId, 0);
        // Only the first prologue row is considered: the search ends here even when its file is
        // not a number and no story opens.
        return;
    }
}
