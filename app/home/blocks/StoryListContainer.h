// A column of story rows with their buttons: read, unlock, or for a story that opens by waiting, read from the start
// and the next episode with its time left. A row keeps its place in the list under its index.
#pragma once

#include <map>

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/master/MGstoryDao.h"
#include "app/home/blocks/BlockCaptions.h"
#include "platform/data/DateTime.h"

class StoryListContainer : public IHomeBanner {
public:
    static constexpr int kHomeRows = 3, kScenarioChoiceRows = 20;

    /// As a block of its own (16), at most 3 rows; inside the scenario choice block (19), at most 20, all of them
    /// waiting rows unless bought; of any other type, every story of the layout.
    void SetHomeBanner(const MHomeLayoutDto& layout, E_HomeLayoutType layoutType,
                       const Rows<MHomeLayoutBannerDto>& bannerList,
                       const Rows<MHomeLayoutBannerDto>& scenarioChoiceList);
    /// What a waiting row says of the time until its next episode, which is still to come.
    static std::string TimeLeftText(TimeSpan left);

    /// Every story, without a header.
    void SetHomeBannerNewStory(const std::vector<int>& gstoryList,
                               const Rows<MHomeLayoutBannerDto>& scenarioChoiceList);

    /// Buying without a coupon: the unlock, after which the row draws its buttons again.
    void SetExchange(int index, int gstoryId);

protected:
    void OnUpdate() override;

private:
    struct Fill;

    void Finish(Fill& fill);
    Node* CreateRow(Fill& fill, int index, int gstoryId);
    void ShowPlainButtons(Node& row, int index, const MGstoryDto& story);
    void ShowWaitingButtons(Node& row, const MGstoryDto& story, const ScenarioChoiceStoryDto& progress);
    /// The wait is over: the next chapter opens from the row.
    void ShowReleased(Ref<Node> row, int scenarioId, int gstoryId);
    /// Only when it was built afresh.
    void Redraw(Ref<Node> row, int index, int gstoryId);

    void ShowPopupStoryDetail(int gstoryId);
    void OnReadStory(int gstoryId);
    void OnExchangeStory(Ref<Node> row, int index, int gstoryId, bool saleFlag);
    Task CouponCheck(Ref<Node> row, int index, int gstoryId, bool saleFlag);
    void StartStory(int scenarioId, int gstoryId);
    Task StartPlayLimitFirstStory(int scenarioId, int gstoryId);
    void ShowPopupSeeMore(int layoutId, Rows<MHomeLayoutBannerDto> list, int popupId);

    std::map<int, Ref<Node>> couponRows_;

    Ref<Node> mStoryBannerBase;
    int baneerCount = 0;
    bool isCompNewList = false;
    std::string headerLabel;
    BlockCaptions captions_;
};
