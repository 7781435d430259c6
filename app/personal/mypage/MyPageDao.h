// The links of my page, fetched at every visit, and the banner record that nothing fetches yet.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"

class MyPageDao {
public:
    static void Reset() { isDone = false; }
    /// Does nothing while a reply is held. False when this call got none.
    static TaskOf<bool> Using();

    // Pictures are on the content host; targets are used as they came.
    static std::string LineLinkImg();
    static std::string SiteLinkImg();
    static std::string TwitterLinkImg();

    static inline bool isDone = false;
    static inline std::string mSubscriptionEndDate;
    // None where the reply's link list sends a null.
    static inline std::optional<std::string> mLineLinkImg, mSiteLinkImg, mTwitterLinkImg;
    static inline std::optional<std::string> mLineLinkUrl, mSiteLinkUrl, mTwitterLinkUrl;
};

class AdvDao {
public:
    static Task Using();

    // Absent until a reply carries them.
    static inline std::optional<std::string> imgUrl, leadUrl;
};
