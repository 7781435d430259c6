// The gacha events in two tabs, running and past; each a banner that opens its page. Each tab is fetched once a visit,
// when it is first shown.
#pragma once

#include <map>

#include "app/gacha/GachaDao.h"
#include "platform/core/Binder.h"

class GachaEventListSceneController : public Component {
public:
    enum TAB { ACTIVE = 0, BACK_NUMBER = 1 };

    static void Describe(Binder<GachaEventListSceneController>& bind);

    void OnBackButton();
    void OnChangeDisplayTab(int nextTab);
    void OnEventBanner(int mGachaId);
    void OnRetry();

    /// Whether the FREE mark shows: a free play began after the one the reader saw on the event's page.
    static bool ShowsFree(const std::string& freeStart, const std::string& seenStart);
    /// Where a banner picture goes: the wide frame takes pictures of 1.78 to 1.79 to 1.
    static bool FitsWideFrame(int width, int height);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task LoadTab(bool uncover);
    Task CreateEventList(TAB createTab);
    void CreateEventContainer(Node& banner, const GachaEventListDto& event, int index, TAB tab);
    void ShowEventDetail(int mGachaId);
    Task ChangeTab(TAB nextTab);
    void ChangeTabColor(TAB selected);
    Node& GridOf(TAB tab) const;
    void ShowFailure(TAB tab);

    Ref<Node> activeGrid_, backNumberGrid_, activeBase_, backNumberBase_, tabs_, failure_;
    Ref<Node> scrollPanel_;
    TAB getTabDataType_ = ACTIVE;
    std::map<TAB, bool> isGetTabData_{{ACTIVE, false}, {BACK_NUMBER, false}};
    /// The tabs whose call failed: they say so and offer to try again, rather than to have no events.
    std::map<TAB, bool> isFailed_{{ACTIVE, false}, {BACK_NUMBER, false}};
    TAB nowDisplayTab_ = ACTIVE;
    bool isChanging_ = false;
};

/// What the list, the event's page and the footer share: the reader has now seen the home's free-play start.
void HideFreeBadge();
