/*
 * Posts the candy check and keeps the last readable answer in static members, which all callers
 * share. Using must have been awaited before CoffeeCheckData is of use.
 */
#include "app/myroom/MyRoomCoffeeCheckDao.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/myroom/MyRoomRecordFields.h"
#include "framework/Debug.h"

using MyRoomRecordFields::Number;
using MyRoomRecordFields::Text;

void MyRoomCoffeeCheckDao::CoffeeCheckDto::Read(const Json& data) {
    getItemId = Number(data, "m_get_item_id");
    exchangeGetItemId = Number(data, "m_exchange_get_item_id");
    exchangeFlag = Number(data, "exchange_flag");
    point = Number(data, "point");
    coffeeCount = Number(data, "coffee_count");
    limitTime = Text(data, "limit_time");
    usableFlag = Number(data, "usable_flag");
}

Task MyRoomCoffeeCheckDao::Using(std::string url, Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(url, std::move(sendDic));
    if (!reply || !reply->IsObject()) co_return;
    try {
        // The reply is converted in full before it is assigned, so an exception leaves the earlier
        // data whole.
        coffeeCheckData = reply->To<CoffeeCheckDto>();
        // Not cleared by a later failed call: it tells that some check was read, not that the last
        // one was.
        isDone = true;
    } catch (const JsonError& error) {
        Debug::LogException(error);
    }
}

const std::optional<MyRoomCoffeeCheckDao::CoffeeCheckDto>& MyRoomCoffeeCheckDao::CoffeeCheckData() {
    if (!isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return coffeeCheckData;
}
