// A story offered to one reader for less until a deadline.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

Object GetSale(Call& call) {
    const View sale = call.reader["timeSale"];
    if (!IsOnTimeSale(call, sale["story"].Int())) return {{"time_sale_data", Object{{"gstory_id", 0}}}};
    const Story& story = call.catalogue.GetStory(sale["story"].Int());
    return {{"time_sale_data", Object{{"gstory_id", story.id},
                                      {"title_id", story.titleId},
                                      {"time_sale_limit", DateText(sale["endsAt"].Long())},
                                      {"now_time", DateText(call.now)},
                                      {"chapter_name", sale["after"].Text()},
                                      {"gstory_name", story.name},
                                      {"auto_popup_flag", sale["shown"].Flag()}}},
            {"story_coupon_list", Object()}};
}

Object MarkShown(Call& call) {
    if (call.Param("m_gstory_id").Int() != call.reader["timeSale"]["story"].Int()) throw ApiError("No such sale");
    call.reader["timeSale"]["shown"] = true;
    return {};
}

void AddToUser(Call& call, Field user) {
    const View sale = call.reader["timeSale"];
    if (!IsOnTimeSale(call, sale["story"].Int())) return;
    user["time_sale_list"].Add(Object{{"gstory_id", sale["story"].Int()}, {"sale_epn", sale["price"].Int()}});
}

const Feature kTimeSales([](Routes& routes) {
    routes.Api("/api/user_time_sale_api.php", GetSale);
    routes.Api("/api/user_time_sale_popup_flag_change_api.php", MarkShown);
    routes.UserBlock(AddToUser);
});

}  // namespace
