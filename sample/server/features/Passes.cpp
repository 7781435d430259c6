// The monthly passes: the regular pass, whose members receive story tickets each month, and the custom pass, whose
// members receive a monthly bonus of the kind they chose. Each counts its months and has its next renewal.
#include "sample/server/features/Passes.h"

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

constexpr int64_t kMonth = 30 * 86400;

// What a ticket use answers.
enum Status { kUsed = 0, kNoTicketLeft = 1, kAcquired = 2, kNotOnPass = 3 };

// A story already owned costs no ticket: the reader may never have had the answer to the first use.
Object UseTicket(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    Field pass = call.reader["pass"];
    if (pass["months"].Int() < 1) throw ApiError("You have no Monthly Access Pass.");
    if (Owns(call, story)) return {{"status", kAcquired}};
    if (ItemOf(story) == 0 || IsOffPass(story)) return {{"status", kNotOnPass}};
    if (pass["tickets"].Int() < 1) return {{"status", kNoTicketLeft}};
    pass["tickets"] -= 1;
    call.reader["ownedStories"][story.id] = true;
    return {{"status", kUsed}};
}

// The next renewal of a pass held, fixed when it is first asked for.
std::string Renewal(const Call& call, bool isHeld, const char* key) {
    if (!isHeld) return "";
    Field renewal = call.reader["pass"][key];
    if (!renewal.Exists()) renewal = call.now + kMonth;
    return DateText(renewal.Long());
}

// A reader who never had a pass is sent nothing of one.
void AddToUser(Call& call, Field user) {
    const Field pass = call.reader["pass"];
    if (!pass.Exists()) return;
    user["subscription_continued_months"] = pass["months"].Int();
    user["new_subscription_continued_months"] = pass["newMonths"].Int();
    user["member_story_ticket"] = pass["tickets"].Int();
}

// The plans that the reader may still take: those she does not hold.
void AddPlansToUser(Call& call, Field user) {
    const View pass = call.reader["pass"];
    Array plans;
    for (const View& plan : call.catalogue.File("shop")["passes"]["plans"].Items()) {
        const bool isHeld = pass[plan["type"].Int() == 2 ? "newMonths" : "months"].Int() >= 1;
        if (!isHeld) plans.push_back(Json(plan["product_id"].Text()));
    }
    user["enable_subscription"] = std::move(plans);
}

// The pass's page is offered at the home screen to a reader who holds neither pass, when "passAppeal" asks for it; the
// app shows it once.
void AddToHome(Call& call, Field home) {
    const View pass = call.reader["pass"];
    if (!call.reader["passAppeal"].Flag() || pass["months"].Int() >= 1 || pass["newMonths"].Int() >= 1) return;
    home["subscription_appeal_popup"] = call.site.origin + "/webview/subscription_appeal.php";
}

const Feature kPasses([](Routes& routes) {
    routes.Api("/api/post_ticket_use_api.php", UseTicket);
    routes.UserBlock(AddToUser);
    routes.UserBlock(AddPlansToUser);
    routes.HomeBlock(AddToHome);
});

}  // namespace

bool IsPassMember(const Call& call) {
    const View pass = call.reader["pass"];
    return pass["months"].Int() >= 1 || pass["newMonths"].Int() >= 1;
}

void AddPassesToShop(const Call& call, Object& shop) {
    const View plans = call.catalogue.File("shop")["passes"];
    const View pass = call.reader["pass"];
    const bool isRegular = pass["months"].Int() >= 1, isCustom = pass["newMonths"].Int() >= 1;
    shop["subscribe_item"] = plans["plans"].Copy();
    shop["new_subscription_select_info"] = plans["bonuses"].Copy();
    shop["subscribe_select"] = isCustom ? pass["bonusKind"].Int() : 0;
    shop["subscription_end_date"] = Renewal(call, isRegular, "renewal");
    shop["new_subscription_end_date"] = Renewal(call, isCustom, "newRenewal");
    // Tickets left at the renewal lapse with it.
    shop["invalid_member_ticket"] = isRegular ? pass["tickets"].Int() : 0;
    shop["continued_bonus"] = isCustom && pass["newMonths"].Int() >= plans["loyaltyMonths"].Int() ? 1 : 0;
    shop["subscription_start_date"] = isRegular ? DateText(call.now - pass["months"].Int() * kMonth) : "";
    shop["new_subscription_start_date"] = isCustom ? DateText(call.now - pass["newMonths"].Int() * kMonth) : "";
    shop["new_subscribe_announce_image"] = "";
    shop["plan_info_img"] = "";
    if (!call.isRichWorld) return;
    // The richer world has the passes' pictures, counts written as texts, and a regular plan that leaves its kind
    // unsaid, as the first plans did.
    shop["new_subscribe_announce_image"] = call.catalogue.WeeklyCached("common/shop/custom_pass_announce.png");
    shop["plan_info_img"] = call.catalogue.WeeklyCached("common/shop/regular_pass_plan.png");
    shop["invalid_member_ticket"] = std::to_string(isRegular ? pass["tickets"].Int() : 0);
    for (Json& plan : shop["subscribe_item"].as_array()) {
        if (plan.as_object()["type"] == 1) plan.as_object().erase("type");
    }
}
