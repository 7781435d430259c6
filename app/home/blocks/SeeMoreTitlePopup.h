// The whole list behind a title block's "See all": the titles two to a row, each with its picture, its caption and a
// way to its page. It lists a layout's titles or the reader's favourites.
#pragma once

#include "app/data/home/UserStoryLists.h"
#include "platform/core/Binder.h"

class SeeMoreTitlePopup : public Component {
public:
    static constexpr char Resource[] = "Prefabs/Popup/SeeMoreTitlesPopup";

    static void Describe(Binder<SeeMoreTitlePopup>& bind);
    static SeeMoreTitlePopup& Show(Action close = {});

    // A caller calls one of these, once, on a fresh popup. `layoutType` is not read.
    void ShowPopup(int layoutType, int layoutId, const std::optional<Rows<MHomeLayoutBannerDto>>& homeLayoutBannerList,
                   int popupId, const std::string& label, bool showTextHeader);
    void ShowPopupFavorites(int layoutType, int layoutId, const std::optional<Rows<UFavoritesDto>>& favoriteBannerList,
                            int popupId, const std::string& label, bool showTextHeader);

    void ShowTitlePage(int titleId);
    void OnCloseButton();

private:
    void SetHeader(int layoutId, int popupId, const std::string& label, bool showTextHeader);
    void Build(const std::vector<int>& titleIds);
    void SetRowLayout();
    void SetTitleLayout(int titleId, int row);

    Ref<Node> header_, scrollPanelTemp_, grid_, rowBase_, titleBase_;
    /// The resource's, for an empty list.
    int rowCount_ = 0;
};
