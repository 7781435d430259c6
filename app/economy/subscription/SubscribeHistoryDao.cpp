#include "app/economy/subscription/SubscribeHistoryDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"

namespace {

std::optional<std::string> NullableText(const Json& row, std::string_view key) {
    if (row.At(key).IsNull()) return std::nullopt;
    return RowText(row, key);
}

}  // namespace

void SubscribeHistoryDto::Read(const Json& row) {
    planname = NullableText(row, "planname");
    date = NullableText(row, "date");
    name = NullableText(row, "name");
}

TaskOf<bool> SubscribeHistoryDao::Using() {
    isDone = false;
    subscribeHistoryList.clear();
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SUBSCRIPTION_STORY_HISTORY);
    co_return isDone = ReadReply(reply, [](const Json& data) {
        for (const Json& row : data["u_subscription_history"].Items()) {
            subscribeHistoryList.push_back(row.To<SubscribeHistoryDto>());
        }
    });
}

TaskOf<bool> SubscriptionSelectDao::Using(int subscriptionSelectId) {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_SUBSCRIPTION_SELECT,
                                                      {{"m_subscription_select_id", subscriptionSelectId}});
    co_return ReadReply(reply, [](const Json& data) {
        const Json& type = data["subscription_select_type"];
        if (type.HasValue()) subscriptionSelectType = type.ToInt();
    });
}
