// Campaigns, whose gifts a reader receives once on the campaign's page, and the gift box, where coins, hearts and
// stories given by friends wait until their deadline. They are in catalogue/campaigns.json.
#include "sample/server/features/Campaigns.h"

#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Wallet.h"

namespace {

Object CampaignRow(const Call& call, View campaign);

constexpr int64_t kDay = 24 * 3600, kWeek = 7 * kDay;
// Sent where there is no date to give: for a campaign not yet received, and as the start of the
// beginner's ticket.
constexpr const char* kNoDate = "0000-00-00 00:00:00";

// Values of `gifts_acquired_status`, chosen at the end of ReceiveGifts.
enum Outcome { kNothing = 0, kReceived = 2, kOverCap = 3, kExpired = 4 };
// The `item_type` of a story, next to the 1 for coins and the 2 for hearts in GiftList.
constexpr int kStoryGift = 3;
constexpr int kBeginnerTicketCoupon = 4;

View Campaigns(const Call& call) {
    return call.catalogue.File("campaigns");
}

// Counts days from the start of the current week, so the catalogue's campaigns come round again
// each week without new dates. The whole-number division drops the part of the week gone by: at
// 1'700'000'000 the week began at 1'699'488'000, and day 2 is 1'699'660'800. Weeks are counted
// from time 0, a Thursday in UTC, so they turn on Thursdays and not on Mondays.
int64_t WeekDay(const Call& call, View days) {
    return (call.now / kWeek) * kWeek + days.Long() * kDay;
}

// Both ends count: a campaign still runs in the very second of its end.
bool IsRunning(const Call& call, View campaign) {
    return WeekDay(call, campaign["startDays"]) <= call.now && call.now <= WeekDay(call, campaign["endDays"]);
}

// Throws on an unknown id, so ShowCampaign can use the result unchecked.
View FindCampaign(const Call& call, int id) {
    for (View campaign : Campaigns(call)["campaigns"].Items()) {
        if (campaign["id"].Int() == id) return campaign;
    }
    throw ApiError("There is no such campaign.");
}

// The welcome gifts go through AddGift like those of a campaign, so they too have a deadline and
// must be fetched from the box.
void AddToNewReader(Call& call, Field) {
    for (View gift : Campaigns(call)["welcomeGifts"].Items()) AddGift(call, gift, gift["from"].Text());
}

// Gives "1 Coin" or "20 Hearts". Whatever is not coins is called hearts, which is why GiftList
// takes stories aside before it comes here.
std::string GiftName(View gift) {
    const int amount = gift["amount"].Int();
    const std::string unit = gift["kind"].Text() == "coins" ? " Coin" : " Heart";
    return std::to_string(amount) + unit + (amount == 1 ? "" : "s");
}

// A story that a friend gave, with its cover for an icon.
Object StoryGiftRow(const Call& call, View gift) {
    // Needs the gift's `story` id, a field that AddGift does not write.
    const Story& story = call.catalogue.GetStory(gift["story"].Int());
    const Title& title = call.catalogue.GetTitle(story.titleId);
    return {{"u_stock_id", gift["id"].Int()},
            {"receive_end_date", DateText(gift["deadline"].Long())},
            {"item_type", kStoryGift},
            {"icon_file_path",
             call.catalogue.WeeklyCached(title.Path("stories/" + std::to_string(story.id) + "/cover.jpg"))},
            {"item_name", "“" + story.name + "”"},
            {"send_info", gift["from"].Text()}};
}

// Only hides the gifts that are past their deadline; they stay in the reader's document until
// ReceiveGifts is asked for them. A gift can still be had in the second of its deadline, as the
// test there has it too.
Array GiftList(const Call& call) {
    Array list;
    for (View gift : call.reader["gifts"].Items()) {
        // A gift whose deadline passed is gone from the box.
        if (gift["deadline"].Long() < call.now) continue;
        if (gift["kind"].Text() == "story") {
            list.push_back(StoryGiftRow(call, gift));
            continue;
        }
        list.push_back(Object{
            {"u_stock_id", gift["id"].Int()},
            {"receive_end_date", DateText(gift["deadline"].Long())},
            {"item_type", gift["kind"].Text() == "coins" ? 1 : 2},
            {"icon_file_path",
             call.catalogue.WeeklyCached("common/gift/" +
                                         std::string(gift["kind"].Text() == "coins" ? "coin" : "heart") + ".png")},
            {"item_name", GiftName(gift)},
            {"send_info", gift["from"].Text()}});
    }
    return list;
}

// Hands over the gifts of those ids that can still be had and fit under the balance caps; the rest stay.
Object ReceiveGifts(Call& call) {
    std::vector<int> wanted;
    // `rest` is a view into this string, so the text must be held in a variable that outlives the
    // loop.
    std::string ids = call.params["u_stock_id"].Text();
    for (std::string_view rest = ids; !rest.empty();) {
        const std::string word = TakeWord(rest, ',');
        // Empty words are skipped, so "3,,5," asks for 3 and 5. A word that does not begin with a
        // number makes std::stoi throw, before any gift is touched.
        if (!word.empty()) wanted.push_back(std::stoi(word));
    }
    const View caps = Campaigns(call)["caps"];
    int coins = 0, hearts = 0, stories = 0;
    bool expired = false, overCap = false;
    // What stays is gathered here as copies and replaces the box after the loop, so the list is
    // not changed while it is walked.
    Array kept;
    for (View gift : call.reader["gifts"].Items()) {
        const bool isWanted = std::ranges::find(wanted, gift["id"].Int()) != wanted.end();
        if (!isWanted) {
            kept.push_back(gift.Copy());
            continue;
        }
        // Not put in `kept`: a gift asked for too late leaves the box for good.
        if (gift["deadline"].Long() < call.now) {
            expired = true;
            continue;
        }
        // A story has no cap to pass; it is counted only so that the outcome says something was
        // received.
        if (gift["kind"].Text() == "story") {
            call.reader["ownedStories"][gift["story"].Int()] = true;
            ++stories;
            continue;
        }
        const bool isCoins = gift["kind"].Text() == "coins";
        const Currency currency = isCoins ? kCoins : kHearts;
        // Free and bought money count together towards the cap. The balance is read for each gift,
        // so that those granted earlier in the same call weigh in.
        const int balance = call.reader[currency.free].Int() + call.reader[currency.bought].Int();
        // A gift is taken whole or not at all. With a cap of 100 and a balance of 90, a gift of 10
        // is granted and one of 11 stays, though a smaller one after it may still fit.
        if (balance + gift["amount"].Int() > caps[isCoins ? "coins" : "hearts"].Int()) {
            overCap = true;
            kept.push_back(gift.Copy());
            continue;
        }
        Grant(call, currency, gift["amount"].Int(), 0, gift["from"].Text("Gift box"));
        (isCoins ? coins : hearts) += gift["amount"].Int();
    }
    // Must come before the reply is built, since GiftList reads the box again to show what is
    // left.
    call.reader["gifts"] = kept;
    // The first case that holds wins: one gift received hides that others were late or over the
    // cap, and a late one hides those over the cap. Ids that match no gift end as kNothing.
    const int outcome = wanted.empty()                 ? kNothing
                        : coins + hearts + stories > 0 ? kReceived
                        : expired                      ? kExpired
                        : overCap                      ? kOverCap
                                                       : kNothing;
    return {{"gift_box_list", GiftList(call)},
            {"gifts_acquired_status", outcome},
            {"acquired_points_count", coins},
            {"acquired_hearts_count", hearts}};
}

Object CampaignRow(const Call& call, View campaign) {
    // Holds the time at which ShowCampaign handed the gifts over, and does not exist before that.
    const Field received = call.reader["campaigns"][campaign["id"].Int()];
    return {{"campaign_id", campaign["id"].Int()},
            {"title_id", campaign["title"].Int()},
            {"name", campaign["name"].Text()},
            {"enable_flag", IsRunning(call, campaign) ? 1 : 0},
            {"release_flag", received.Exists() ? 1 : 0},
            {"start_date", DateText(WeekDay(call, campaign["startDays"]))},
            {"end_date", DateText(WeekDay(call, campaign["endDays"]))},
            {"get_date", received.Exists() ? DateText(received.Long()) : kNoDate}};
}

// Each coupon as received some days ago by the catalogue, the beginner's ticket while it can be used.
Array CouponList(const Call& call) {
    Array list;
    for (const auto& [id, count] : call.reader["coupons"].Members()) {
        // A coupon that is used up may still have its entry, with a count of 0.
        if (count.Int() < 1) continue;
        const View coupon = call.catalogue.File("coupons")[id];
        const CouponTerms terms = TermsOf(call, coupon);
        // The reader's document has a single date for all coupons; once it is there it stands in
        // every row, in place of the catalogue's `got` days before now.
        const std::string received = call.reader["couponLatestDate"].Exists()
                                         ? call.reader["couponLatestDate"].Text()
                                         : DateText(call.now - coupon["got"].Long() * kDay);
        list.push_back(Object{{"m_get_item_id", std::stoi(id)},
                              {"count", count.Int()},
                              {"get_latest_date", received},
                              {"name", coupon["name"].Text()},
                              {"start_date", terms.start},
                              {"end_date", terms.end},
                              {"coupon_type", std::max<int>(coupon["type"].Int(), 1)},
                              {"caption", coupon["caption"].Text(coupon["name"].Text())},
                              {"image_url", terms.image}});
    }
    // The ticket is kept apart from the coupons and has no count, so its row is made by hand: it
    // must be held, not yet used and not expired. Its date of receipt is given as one day before
    // it expires.
    const View ticket = call.reader["beginnerTicket"];
    if (ticket["held"].Int() != 0 && !ticket["usedAt"].Exists() && ticket["expiresAt"].Long() > call.now) {
        list.push_back(Object{{"m_get_item_id", ticket["held"].Int()},
                              {"count", 1},
                              {"get_latest_date", DateText(ticket["expiresAt"].Long() - kDay)},
                              {"name", "FREE 1 Hour Unlimited Reading Ticket"},
                              {"start_date", kNoDate},
                              {"end_date", DateText(ticket["expiresAt"].Long())},
                              {"coupon_type", kBeginnerTicketCoupon},
                              {"caption", "Read every story that is for sale, free for an hour."},
                              {"image_url", "home/clock.png"}});
    }
    return list;
}

Object GetCampaignTitles(Call& call) {
    Object data{{"campaign_list", CampaignList(call)}, {"coupon_list", CouponList(call)}};
    // AddGift sets this time, so the field is left out for a reader who was not given anything
    // through it.
    if (call.reader["giftsLatest"].Exists()) data["ustock_latest_date"] = DateText(call.reader["giftsLatest"].Long());
    return data;
}

// The campaign's page. A reader receives its gifts once, while it runs.
Response ShowCampaign(Call& call) {
    const View campaign = FindCampaign(call, call.Param("ca").Int());
    // A Field writes through to the reader's document, so the assignment below records the receipt
    // there, and the later Exists() calls see it.
    const Field received = call.reader["campaigns"][campaign["id"].Int()];
    const bool isRunning = IsRunning(call, campaign);
    // Opening the page is not enough; the request must also carry `receive`. The time recorded
    // here is what stops a second request from adding the gifts again. They go to the gift box,
    // not to the balance.
    if (!received.Exists() && isRunning && call.params["receive"].Flag()) {
        received = call.now;
        call.reader["campaignsLatest"] = call.now;
        for (View gift : campaign["gifts"].Items()) AddGift(call, gift, campaign["name"].Text());
    }
    const Title& title = call.catalogue.GetTitle(campaign["title"].Int());
    const Array gifts = Each(campaign["gifts"].Items(), [](View gift) { return Json(GiftName(gift)); });
    const bool isOpen = !received.Exists() && isRunning;
    // The page gets a one-element array for yes and an empty one for no. Of `open`, `received` and
    // `over` exactly one is filled: not received and running, received, or not received and not
    // running. A title without stories sends story 0, as front() must not be called on an empty
    // list.
    return RenderPage(call, "webview/campaign_item",
                      {{"name", campaign["name"].Text()},
                       {"caption", campaign["caption"].Text()},
                       {"title", title.name},
                       {"titleId", title.id},
                       {"story", title.stories.empty() ? 0 : title.stories.front().id},
                       {"picture", "/" + title.Path("banner.jpg")},
                       {"gifts", gifts},
                       {"until", DateText(WeekDay(call, campaign["endDays"])).substr(0, 10)},
                       {"open", isOpen ? Array{Json(true)} : Array()},
                       {"received", received.Exists() ? Array{Json(DateText(received.Long()))} : Array()},
                       {"over", !isRunning && !received.Exists() ? Array{Json(true)} : Array()}});
}

void AddToUser(Call& call, Field user) {
    // The later of the last gift added and the last campaign received; 0 means there was neither,
    // and the field is left out.
    const int64_t latest = std::max(call.reader["giftsLatest"].Long(), call.reader["campaignsLatest"].Long());
    if (latest != 0) user["present_latest_date"] = DateText(latest);
    if (call.reader["couponLatestDate"].Exists()) user["coupon_latest_date"] = call.reader["couponLatestDate"].Text();
}

// The promotional movie, while its switch is on.
void AddToMaster(Call& call, Field master) {
    // The catalogue's switch is only the default: a reader's own setting, on or off, goes before
    // it.
    const bool isOn = call.catalogue.File("switches")["appealMovie"]["on"].Flag();
    if (!call.reader["switches"]["appealMovie"].Flag(isOn)) return;
    master["appeal_movie"] = Array{Campaigns(call)["appealMovie"].Copy()};
}

const Feature kCampaigns([](Routes& routes) {
    routes.Api("/api/get_campaign_title_api.php", GetCampaignTitles);
    routes.Api("/api/stock_receive_api.php", ReceiveGifts);
    routes.Plain("/webview/campaign_item.php", ShowCampaign);
    routes.NewReader(AddToNewReader);
    routes.UserBlock(AddToUser);
    routes.MasterBlock(AddToMaster);
});

}  // namespace

// Campaigns that are not running are listed too, with `enable_flag` 0. A title without campaigns
// has no key.
Object CampaignList(const Call& call) {
    Object byTitle;
    for (View campaign : Campaigns(call)["campaigns"].Items()) {
        const std::string title = std::to_string(campaign["title"].Int());
        // The array must be there before as_array is called on it below.
        if (!byTitle.contains(title)) byTitle[title] = Array();
        byTitle[title].as_array().push_back(CampaignRow(call, campaign));
    }
    return byTitle;
}

std::string CampaignLatestDate(const Call& call) {
    int64_t latest = 0;
    for (View campaign : Campaigns(call)["campaigns"].Items()) {
        // The start is reckoned within the current week, so the date moves on when the week turns,
        // even if the catalogue stays as it is.
        if (IsRunning(call, campaign)) latest = std::max(latest, WeekDay(call, campaign["startDays"]));
    }
    return latest == 0 ? std::string() : DateText(latest);
}

void AddGift(Call& call, View gift, const std::string& from) {
    // The first id is 1. The counter is kept apart from the list, so an id is not used again after
    // its gift has left the box, and ReceiveGifts can go by it.
    const int id = call.reader["nextGiftId"].Int(1);
    call.reader["nextGiftId"] = id + 1;
    // The deadline runs from this moment: a gift with 7 days can be had for 604800 seconds.
    call.reader["gifts"].Add(Object{{"id", id},
                                    {"kind", gift["kind"].Text()},
                                    {"amount", gift["amount"].Int()},
                                    {"from", from},
                                    {"deadline", call.now + gift["days"].Long() * 24 * 3600},
                                    {"addedAt", call.now}});
    call.reader["giftsLatest"] = call.now;
}
