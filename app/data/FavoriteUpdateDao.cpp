#include "app/data/FavoriteUpdateDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<bool> FavoriteUpdateDao::Using(std::string url, Json sendDic) {
    const auto reply = co_await CommonWebRequest::Api(url, sendDic);
    co_return ReadReply(reply, [](const Json& data) { data.Required("favorite_flag", favoriteFlag); });
}

TaskOf<bool> FavoriteUpdateDao::UsingQuietly(std::string url, Json sendDic) {
    auto isRead = std::make_shared<bool>(false);
    co_await CommonWebRequest::AsynchronousAPI(url, sendDic, {}, [isRead](const std::optional<Json>& reply) {
        *isRead = ReadReply(reply, [](const Json& data) { data.Required("favorite_flag", favoriteFlag); });
    });
    co_return *isRead;
}
