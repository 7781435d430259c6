// The stories that a story coupon covers, inside its detail popup: of one genre, of every title or one, in release
// order or newest first, thirty rows at a time. The popup says which and when to read on; a row opens its story.
#pragma once

#include <vector>

#include "app/economy/coupon/CouponDetailDao.h"
#include "platform/core/Binder.h"

class CouponStoryContainer : public Component {
public:
    static constexpr int storyListFirstDisplayCount = 30, storyListMoreDisplayCount = 30;

    static void Describe(Binder<CouponStoryContainer>& bind);

    /// The first list of a popup: main stories of every title, in release order.
    void SetStoryContainer();
    /// Stops a build under way and starts this one.
    void ShowGstory(int genreType, int titleId);
    Task ShowGstoryTask(int genreType, int titleId);
    /// Adds the next page, if there is one.
    Task ReadMore();
    void OnSortButton();

    int storyListIdx = 0;
    int selectTab = CouponDetailDao::MAIN;
    int selectTitle = 0;

    // For the whole run: every popup's first list goes back to release order.
    static inline std::vector<CouponDetailDto> storyList;
    static inline bool isSortAscending = true;
    static inline bool firstFlag = true;

private:
    std::vector<CouponDetailDto> GetStoryData(int genreType, int titleId);
    Task SetStoryList();
    void AddRows(int count);
    void CreateStory(int index, const CouponDetailDto& dto);
    void SetGrid();
    void OnTapStory(int gstoryId);

    TaskHandle building_;
};
