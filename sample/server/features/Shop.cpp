// The shop's catalogue: packs of coins and hearts, reading tickets, help pages and the web store's sale. Nothing is
// sold here, so no balance changes; what a reader has bought of a limited pack still counts against its limit.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Passes.h"
#include "sample/server/features/Tickets.h"

namespace {

constexpr int64_t kHour = 3600;

// A pack as this reader sees it: how many more times its sale holds, and a limited offer's hours from the reader's
// first sight of it.
Json Pack(const Call& call, const View& item) {
    Json pack = item.Copy();
    Object& fields = pack.as_object();
    fields.erase("richWorld");
    const std::string productId = item["product_id"].Text();
    const int bought = call.reader["packsBought"][productId].Int();
    fields["limit_count"] = std::max(item["limit_count"].Int() - bought, 0);
    if (item["webview_page"].Exists()) fields["webview_page"] = call.site.origin + item["webview_page"].Text();
    const View limited = item["limited_item_info"];
    if (!item["is_limited_item"].Flag() || !limited.Exists()) return pack;
    Field firstSeen = call.reader["offersSeen"][productId];
    if (!firstSeen.Exists()) firstSeen = call.now;
    const int64_t end = firstSeen.Long() + limited["limited_hours"].Long() * kHour;
    if (end <= call.now || fields["limit_count"].to_number<int>() < 1) {
        fields["is_limited_item"] = false;
        fields["limited_item_info"] = nullptr;
        fields["limit_count"] = 0;
        fields["hidden"] = true;
        return pack;
    }
    fields["limited_item_info"] = Object{
        {"limited_item_caption", limited["limited_item_caption"].Text()},
        {"limited_item_image_file_name", call.catalogue.WeeklyCached(limited["limited_item_image_file_name"].Text())},
        {"limited_item_time", DateText(end)},
        {"limited_now_date_time", DateText(call.now)}};
    return pack;
}

// A pack marked `richWorld` is on sale in the richer world only.
Array Packs(const Call& call, const View& items) {
    Array packs;
    for (const View& item : items.Items()) {
        if (item["richWorld"].Flag() && !call.isRichWorld) continue;
        Json pack = Pack(call, item);
        if (!pack.as_object().contains("hidden")) packs.push_back(std::move(pack));
    }
    return packs;
}

// A ticket is on offer while none runs.
Array Tickets(const Call& call, const View& items) {
    Array tickets;
    for (const View& item : items.Items()) {
        Json ticket = item.Copy();
        Object& fields = ticket.as_object();
        fields["ticket_buy_flag"] = !IsTicketRunning(call);
        fields["unlimited_info_url"] = call.site.origin + item["unlimited_info_url"].Text();
        tickets.push_back(std::move(ticket));
    }
    return tickets;
}

bool IsSameDay(const std::string& a, const std::string& b) {
    return a.size() >= 10 && b.size() >= 10 && a.compare(0, 10, b, 0, 10) == 0;
}

Object GetShop(Call& call) {
    const View shop = call.catalogue.File("shop");
    const std::string now = DateText(call.now);
    Object data{{"point_item", Packs(call, shop["point_item"])},
                {"heart_item", Packs(call, shop["heart_item"])},
                {"unlimited_ticket_item", Tickets(call, shop["unlimited_ticket_item"])},
                {"unlimited_ticket_no_item", shop["unlimited_ticket_no_item"].Text()},
                {"month_total_payment", 0},
                {"now_datetime", now}};
    for (const auto& [key, path] : shop["urls"].Members()) data[key] = call.site.origin + path.Text();
    AddPassesToShop(call, data);

    // The web store's sale is told once a day, and no more once the reader has followed its link.
    const View appeal = shop["appeal"];
    const bool hasFollowed = call.params["push_hp_button_flag"].Text() == "1";
    const bool wasToldToday = IsSameDay(call.params["popup_display_date"].Text(), now);
    const bool isDue = appeal.Exists() && !hasFollowed && !wasToldToday;
    for (const char* key : {"sale_label", "hp_url_label", "sale_image"}) data[key] = appeal[key].Text();
    // The richer world's sale has its picture, and this month's spending comes as a text.
    if (call.isRichWorld) {
        data["sale_image"] = call.site.origin + "/" + call.catalogue.WeeklyCached("common/shop/web_store_sale.png");
        data["month_total_payment"] = "1200";
    }
    data["hp_url"] = call.site.origin + appeal["hp_url"].Text();
    data["appli_continue_flag"] = isDue;
    data["buy_price_flag"] = isDue;
    return data;
}

// Whether a sale runs, which lets the shop mark its tabs: the richer world runs one while a pack on sale may still be
// bought; the plain world runs none.
void AddToUser(Call& call, Field user) {
    const View shop = call.catalogue.File("shop");
    bool isSale = false;
    if (!call.isRichWorld) {
        user["sale_flag"] = false;
        return;
    }
    for (const auto& [list, sale] : {std::pair{"point_item", "sale_point"}, {"heart_item", "sale_heart"}}) {
        for (const View& pack : shop[list].Items()) {
            if (pack["richWorld"].Flag() && !call.isRichWorld) continue;
            const int left = pack["limit_count"].Int() - call.reader["packsBought"][pack["product_id"].Text()].Int();
            isSale = isSale || (pack[sale].Int() >= 1 && left >= 1);
        }
    }
    user["sale_flag"] = isSale;
}

const Feature kShop([](Routes& routes) {
    routes.Api("/api/get_shop_api.php", GetShop);
    routes.UserBlock(AddToUser);
});

}  // namespace
