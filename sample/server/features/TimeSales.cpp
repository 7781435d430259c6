// A story offered to one reader for less until a deadline.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

// In the richer world the catalogue's scheduled sales (`timeSales` of offers.json, Unix seconds) are offered to each
// reader who has no sale of her own while they run, as she next calls.
void StartScheduledSale(const Call& call) {
    if (!call.isRichWorld || call.reader["timeSale"].Exists()) return;
    for (View sale : call.catalogue.File("offers")["timeSales"].Items()) {
        if (call.now < sale["from"].Long() || call.now >= sale["until"].Long()) continue;
        call.reader["timeSale"] = Object{{"story", sale["story"].Int()},
                                         {"price", sale["price"].Int()},
                                         {"endsAt", sale["until"].Long()},
                                         {"after", sale["after"].Text()}};
        return;
    }
}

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
            {"story_coupon_list", StoryCoupons(call)}};
}

Object MarkShown(Call& call) {
    if (call.Param("m_gstory_id").Int() != call.reader["timeSale"]["story"].Int()) throw ApiError("No such sale");
    call.reader["timeSale"]["shown"] = true;
    return {};
}

// The home's sale button, and the end to which the home counts down before it asks again.
void AddToHome(Call& call, Field home) {
    StartScheduledSale(call);
    const View sale = call.reader["timeSale"];
    if (!IsOnTimeSale(call, sale["story"].Int())) return;
    home["time_sale_button_image"] = call.catalogue.WeeklyCached("common/home/time_sale.png");
    home["sale_time_limit"] = DateText(sale["endsAt"].Long());
    home["sale_time_limit_now"] = DateText(call.now);
}

// An empty list tells the app that a sale it knows of has ended.
void AddToUser(Call& call, Field user) {
    StartScheduledSale(call);
    const View sale = call.reader["timeSale"];
    user["time_sale_list"] = Array();
    if (!IsOnTimeSale(call, sale["story"].Int())) return;
    user["time_sale_list"].Add(Object{{"gstory_id", sale["story"].Int()}, {"sale_epn", sale["price"].Int()}});
}

const Feature kTimeSales([](Routes& routes) {
    routes.Api("/api/user_time_sale_api.php", GetSale);
    routes.Api("/api/user_time_sale_popup_flag_change_api.php", MarkShown);
    routes.UserBlock(AddToUser);
    routes.HomeBlock(AddToHome);
});

}  // namespace
