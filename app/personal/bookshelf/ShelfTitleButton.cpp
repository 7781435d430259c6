/*
 * Builds one title card by cloning a template node into a grid and filling its texts, colours and
 * pictures from the master rows. The title row is read before the clone is made, so an unknown id
 * leaves the grid untouched.
 */
#include "app/personal/bookshelf/ShelfTitleButton.h"

#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace ShelfTitleButton {

Node* Create(const Node& base, Node& grid, int titleId, bool withIntroduction) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (!title) return nullptr;
    Node& button = base.Clone(grid);
    button.name = std::to_string(titleId);
    button.scale = {1, 1};
    button.SetActive(true);
    auto& name = button.Find<Label>("TitleText");
    name.SetText(title->name.value_or(""));
    name.color = title->textColor1;
    button.Find<Sprite>("GradationSprite").color = title->bgColor1;

    Node& introduction = button.Find("TitleTexture/IntroductionSprite");
    // Without the flag the introduction table is not read, and the null row then hides the badge,
    // just as a title without a label does.
    const Row<MTitleIntroductionLabelDto> label =
        withIntroduction ? MasterDao::mTitleIntroductionLabelDao.GetDto(titleId) : nullptr;
    introduction.SetActive(label != nullptr);
    if (label) {
        introduction.Get<Sprite>().color = label->bgColor;
        auto& text = introduction.Find<Label>("Label");
        text.SetText(label->label);
        text.color = label->textColor;
    }

    LazyLoadTexture::Show(button.Find<Picture>("TitleTexture/Texture"), title->ImgUrl());
    Node& picture = button.Find("TitleTexture");
    // The callback holds a Ref because the picture may arrive after the card has been destroyed;
    // the Ref is then empty and nothing is touched.
    LazyLoadTexture::Show(picture.Get<Picture>(), title->IntroImgUrl(), [picture = Ref<Node>(picture)](auto&) {
        if (!picture) return;
        picture->Find("Loading").SetActive(false);
        picture->Get<TweenAlpha>().Restart();
    });
    return &button;
}

}  // namespace ShelfTitleButton
