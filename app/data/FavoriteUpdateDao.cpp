/*
 * Sends the request and returns the flag read from its reply, copying it into the shared
 * favoriteFlag only when the reply was readable, so a failed call changes neither.
 */
#include "app/data/FavoriteUpdateDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<std::optional<int>> FavoriteUpdateDao::Using(std::string url, Json sendDic) {
    auto answer = std::make_shared<std::optional<int>>();
    co_await CommonWebRequest::AsynchronousAPI(url, sendDic, {}, [answer](const std::optional<Json>& reply) {
        int flag = 0;
        if (ReadReply(reply, [&](const Json& data) { data.Required("favorite_flag", flag); })) *answer = flag;
    });
    if (*answer) favoriteFlag = **answer;
    co_return *answer;
}
