// The base of every block of the home screen and of the announce banners elsewhere, with the steps that most of them
// share. See docs/home.md.
#pragma once

#include "app/core/widgets/HomeLayoutBannerItem.h"
#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"

class IHomeBanner : public Component {
public:
    /// What logs a tap on an item of a block. The home fills it as the program starts.
    using TapLog = void (*)(const MHomeLayoutDto& layout, const HomeLayoutBannerItem& item);
    static void SetTapLog(TapLog log);

    /// A block that is never handed its row sends no tap log.
    void SetLayoutData(Row<MHomeLayoutDto> homeLayoutDto) { homeLayoutDto_ = std::move(homeLayoutDto); }

    /// Hides the "Loading" of `item` and fades the picture in, the piece `ItemPicture` by default.
    static void RevealPicture(Node& item, TexturePtr texture, std::string_view path = "Texture");
    /// Fetches an announce banner's picture. One of the standard proportion fills its frame "Texture"; any other is
    /// shown whole in "Texture480Container".
    static Task ShowFramedPicture(Ref<Node> banner, std::string url);

protected:
    /// Fills the piece `BlockHeader`.
    void ShowHeader(const MHomeLayoutDto& layout) const;
    /// Shows its "MoreStory" control.
    void ShowMore(bool isShown, Action onTap) const;

    /// Makes `item` stand for the record: a tap on it is logged, and then runs `onTap`.
    void BindItem(Node& item, HomeLayoutBannerItem::Record record, E_HomeLayoutType layoutType, Action onTap);
    /// The same with `first` run before the tap is logged.
    void BindItem(Node& item, HomeLayoutBannerItem::Record record, E_HomeLayoutType layoutType, Action first,
                  Action onTap);
    /// The same without a tap: for a block whose tap logs itself, with `LogTap`, where its steps say.
    HomeLayoutBannerItem& AttachItem(Node& item, HomeLayoutBannerItem::Record record,
                                     E_HomeLayoutType layoutType) const;
    void LogTap(Ref<HomeLayoutBannerItem> item) const;

    /// Fills the piece `ItemPicture` of `item` when that is first seen.
    static void ShowPicture(Node& item, std::string url);

    Row<MHomeLayoutDto> homeLayoutDto_;
};
