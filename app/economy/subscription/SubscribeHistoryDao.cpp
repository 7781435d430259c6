/*
 * Fetches the pass history and records a bonus choice, each with one web request whose reply goes
 * through ReadReply. Results land in static members shared by the whole program, so a caller
 * awaits Using before reading them.
 */
#include "app/economy/subscription/SubscribeHistoryDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"
#include "framework/Debug.h"

void SubscribeHistoryDto::Read(const Json& row) {
    RequiredText(row, "planname", planname);
    RequiredText(row, "date", date);
    RequiredText(row, "name", name);
}

TaskOf<bool> SubscribeHistoryDao::Using() {
    // Reset before the wait, so a reader in the meantime finds no rows of an earlier call.
    isDone = false;
    subscribeHistoryList.clear();
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SUBSCRIPTION_STORY_HISTORY);
    // The assignment's value is also the result, so isDone and the caller agree.
    co_return isDone = ReadReply(reply, [](const Json& data) {
        for (const Json& row : data["u_subscription_history"].Items()) {
            subscribeHistoryList.push_back(row.To<SubscribeHistoryDto>());
        }
    });
}

const std::vector<SubscribeHistoryDto>& SubscribeHistoryDao::SubscribeHistoryList() {
    // This only logs; the list is returned either way.
    if (!isDone) Debug::LogError("SubscribeHistoryDaoへのアクセスはUsing後!!");
    return subscribeHistoryList;
}

TaskOf<bool> SubscriptionSelectDao::Using(int subscriptionSelectId) {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_SUBSCRIPTION_SELECT,
                                                      {{"m_subscription_select_id", subscriptionSelectId}});
    co_return ReadReply(reply, [](const Json& data) {
        const Json& type = data["subscription_select_type"];
        // A reply without a type leaves the earlier kind in place.
        if (type.HasValue()) subscriptionSelectType = type.ToInt();
    });
}
