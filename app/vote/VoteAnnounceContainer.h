// The banner block of the vote home: an endless carousel of the event's banners with a dot for each, moving on by
// itself every 5.5 s and following the finger. A tap does what the banner's action says.
#pragma once

#include <functional>

#include "app/core/widgets/IHomeBanner.h"
#include "app/vote/data/VoteRecords.h"

class VoteAnnounceContainer : public IHomeBanner {
public:
    static constexpr float BANNER_CELL = 420.0f, BANNER_SCROLL_INTERVAL = 5.5f;

    /// Builds it from the vote home's banners; nothing without them. A banner of a story opens it through
    /// `showStoryDetail`; make it with `Bind`.
    void setBanner(std::function<void(int gstoryId)> showStoryDetail);
    void OnTapBanner(int actionType, const std::string& actionData, const std::string& imageUrl);

private:
    std::function<void(int gstoryId)> showStoryDetail_;
};
