// The running campaigns: a list of titles in one of two orders, and the campaigns of one title, running or received.
// Neither asks the server; they show the campaigns as the gift box last loaded them.
#pragma once

#include "app/data/CampaignTitleListDao.h"
#include "platform/core/Binder.h"

struct MTitleDto;

/// Fills a title's button of the campaign lists: its picture, with its logo over it once it has come.
void ShowCampaignTitle(Node& button, const MTitleDto& title);

class CampaignListPopup : public Component {
public:
    enum SORT { END_DATE = 0, START_DATE = 1 };

    static void Describe(Binder<CampaignListPopup>& bind);
    static CampaignListPopup& Show(Action close = {});

    /// Numbers the titles by their dates, earliest first; newest first is that order turned round, so that of two
    /// titles of one date the later in `dates` comes first.
    static OrderedMap<int, int> SortIndex(const TitleDates& dates, bool newestFirst);

    void ShowCampaignListPopup() { StartTask(GetCampaignInfo()); }
    Task GetCampaignInfo();
    void OnTapTitle(int titleId);
    void OnCloseButton();

private:
    void SetCampaignList();
    void CreateTitleButton(int index, Node& button, int titleId);
    void OnChangePullDown();
    void GridSort();

    TitleDates campaignList_;
    /// As stored, which may be neither of the two.
    int currentSort_ = START_DATE;
    /// Position of each title in either order.
    OrderedMap<int, int> cNearofEndSortIndex_, cNewArrivalSortIndex_;
};

class CampaignPopup : public Component {
public:
    static constexpr int DISPLAY_MODE_CURRENT = 1, DISPLAY_MODE_HISTORY = 2;

    static void Describe(Binder<CampaignPopup>& bind);
    static CampaignPopup& Show(int titleId, int mode, Action close = {});

    void ShowCampaignPopup(int displayTitleId, int mode);
    void OnTapCampaign(int campaignId);
    void OnCloseButton();

private:
    Task GetCampaignInfo();
    void CreateCampaignButton(int index, Node& button, const CampaignTitleListDto& campaign);

    int displayMode_ = DISPLAY_MODE_CURRENT;
    int titleId_ = 0;
    Color titleBgColor_, titleChColor_;
};
