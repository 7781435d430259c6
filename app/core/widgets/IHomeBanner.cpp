/*
 * Fills the parts that home blocks share and wires taps on their items. An item gets a
 * HomeLayoutBannerItem that carries its record, and its tap handlers hand that component to
 * LogTap, which pairs it with the block's own row for one log function common to all blocks.
 * Pictures arrive later, by lazy loading or by an awaited fetch, and both ways end in
 * RevealPicture.
 */
#include "app/core/widgets/IHomeBanner.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

void IHomeBanner::ShowHeader(const MHomeLayoutDto& layout) const {
    Find("ContentHeader").SetActive(!layout.displayLabel.value_or("").empty());
    Find<Label>("ContentHeader/Label").SetText(layout.displayLabel.value_or(""));
    // Without an icon path the icon's sprite and picture stay as they were; only the label has
    // been set by then.
    if (layout.iconImagePath.value_or("").empty()) return;
    Find<Sprite>("ContentHeader/Icon").SetEnabled(false);
    LazyLoadTexture::Show(Find<Picture>("ContentHeader/Icon/Texture"), layout.IconImagePath());
}

void IHomeBanner::ShowMore(bool isShown, Action onTap) const {
    Find("MoreStory").SetActive(isShown);
    Find<TapArea>("MoreStory/Label").onTap.Set(std::move(onTap));
}

void IHomeBanner::BindItem(Node& item, HomeLayoutBannerItem::Record record, E_HomeLayoutType layoutType, Action onTap) {
    auto& bound = AttachItem(item, std::move(record), layoutType);
    // Set comes before Add, so the tap is logged before onTap runs and perhaps changes the screen.
    item.Get<TapArea>().onTap.Set(Bind(&IHomeBanner::LogTap, Ref(bound)));
    item.Get<TapArea>().onTap.Add(std::move(onTap));
}

void IHomeBanner::BindItem(Node& item, HomeLayoutBannerItem::Record record, E_HomeLayoutType layoutType, Action first,
                           Action onTap) {
    auto& bound = AttachItem(item, std::move(record), layoutType);
    auto& tap = item.Get<TapArea>().onTap;
    tap.Set(std::move(first));
    tap.Add(Bind(&IHomeBanner::LogTap, Ref(bound)));
    tap.Add(std::move(onTap));
}

HomeLayoutBannerItem& IHomeBanner::AttachItem(Node& item, HomeLayoutBannerItem::Record record,
                                              E_HomeLayoutType layoutType) const {
    auto& bound = item.Add<HomeLayoutBannerItem>();
    bound.Init(std::move(record), this, layoutType);
    return bound;
}

namespace {

IHomeBanner::TapLog& TheTapLog() {
    static IHomeBanner::TapLog log = nullptr;
    return log;
}

}  // namespace

void IHomeBanner::SetTapLog(TapLog log) {
    TheTapLog() = log;
}

void IHomeBanner::LogTap(Ref<HomeLayoutBannerItem> item) const {
    // A tap goes unlogged, without error, while the block has no row or SetTapLog has not yet been
    // given a function.
    if (homeLayoutDto_ && TheTapLog()) TheTapLog()(*homeLayoutDto_, *item);
}

void IHomeBanner::ShowPicture(Node& item, std::string url) {
    // Not on the picture itself, which is clear until it has arrived and so is never drawn before.
    item.Add<LazyLoadTexture>().SetUrl(
        std::move(url), [item = Ref(item)](const TexturePtr& texture) { RevealPicture(*item, texture); },
        item.TryFind<Picture>("Texture"));
}

void IHomeBanner::RevealPicture(Node& item, TexturePtr texture, std::string_view path) {
    item.Find("Loading").SetActive(false);
    Picture& picture = item.Find<Picture>(path);
    picture.texture = std::move(texture);
    // A list may have parked the item while the picture was on its way.
    if (item.IsParked()) picture.GiveBack();
    // The fade starts last, once the texture is in place, so that it plays over the new picture.
    item.Find<TweenAlpha>(path).Restart();
}

Task IHomeBanner::ShowFramedPicture(Ref<Node> banner, std::string url) {
    // Decoded to cover either frame: its proportions choose the one it shows in.
    const Vec2 standard = LazyLoadTexture::CoverOf(banner->Find<Picture>("Texture"));
    const Vec2 other = LazyLoadTexture::CoverOf(banner->Find<Picture>("Texture480Container/Texture"));
    // The larger of the two on each axis: frames needing 600 by 340 and 450 by 350 would ask for
    // 600 by 350.
    const TexturePtr texture =
        co_await CommonWebRequest::Texture(url, {std::max(standard.x, other.x), std::max(standard.y, other.y)});
    // Tested after the wait, since the banner may have been destroyed while its picture was on the
    // way.
    if (!texture || !banner) co_return;
    // By the picture's own proportions, whatever size it was decoded to.
    const Vec2 own = texture->OwnSize();
    const double ratio = static_cast<double>(own.x) / own.y;
    // A picture of 640 by 358 gives about 1.788 and takes the standard frame; one of 640 by 480
    // gives 1.33 and takes the other. Exactly one of the two frames is left active.
    const bool isStandard = ratio >= 1.78 && ratio <= 1.79;
    banner->Find("Texture").SetActive(isStandard);
    banner->Find("Texture480Container").SetActive(!isStandard);
    RevealPicture(*banner, texture, isStandard ? "Texture" : "Texture480Container/Texture");
}
