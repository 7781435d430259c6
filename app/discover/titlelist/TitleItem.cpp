/*
 * Fills the parts that an item has in both title lists, working on a node the caller has already
 * cloned from its template. The functions keep no state of their own; they look up child nodes by
 * name, so a template must contain those names.
 */
#include "app/discover/titlelist/TitleItem.h"

#include "app/core/language/LanguageManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace TitleItem {

std::string CaptionOf(const MTitleDto& title) {
    // A missing translation falls through to the title's own caption, and a title without a
    // caption gives an empty string.
    if (!LanguageManager::isDefault()) {
        if (const Row<MTranslateDto> translated = MTranslateDao::GetDtoByTitleId(title.titleId))
            return translated->word;
    }
    return title.caption.value_or("");
}

void ShowPictures(Node& item, const MTitleDto& title) {
    for (const bool isIntroduction : {false, true}) {
        Node& node = item.Find(isIntroduction ? "TitleTexture" : "ThumbnailTexture");
        // The list may destroy an item while its picture is still loading, so the callback holds
        // Refs and checks them.
        LazyLoadTexture::Show(
            node.Get<Picture>(), isIntroduction ? title.IntroImgUrl() : title.ImgUrl(),
            [loading = Ref<Node>(node.Find("Loading")), picture = Ref<Node>(node), isIntroduction](auto&) {
                if (loading) loading->SetActive(false);
                if (isIntroduction && picture) picture->Get<TweenAlpha>().Restart();
            });
    }
}

void ShowLabel(Node& item, int titleId) {
    Node& ad = item.Find("AdSprite");
    const Row<MTitleIntroductionLabelDto> label = MasterDao::mTitleIntroductionLabelDao.GetDto(titleId);
    // Set in both directions, so the result does not depend on how the template was left.
    ad.SetActive(label != nullptr);
    if (!label) return;
    ad.Get<Widget>().color = label->bgColor;
    ad.Find<Label>("Label").SetText(label->label);
    ad.Find<Label>("Label").color = label->textColor;
}

}  // namespace TitleItem
