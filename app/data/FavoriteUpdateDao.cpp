#include "app/data/FavoriteUpdateDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<bool> FavoriteUpdateDao::Using(std::string url, Json sendDic, bool loading) {
    const auto reply = co_await CommonWebRequest::Api(url, sendDic, loading);
    co_return ReadReply(reply, [](const Json& data) { data.Required("favorite_flag", favoriteFlag); });
}
