// The monthly pass: its months, and the member story tickets that it gives each month.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

// What a ticket use answers.
enum Status { kUsed = 0, kNoTicketLeft = 1, kAcquired = 2, kNotOnPass = 3 };

// A story already owned costs no ticket: the reader may never have had the answer to the first use.
Object UseTicket(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    Field pass = call.reader["pass"];
    if (pass["months"].Int() < 1) throw ApiError("You have no Monthly Access Pass.");
    if (Owns(call, story)) return {{"status", kAcquired}};
    if (ItemOf(story) == 0) return {{"status", kNotOnPass}};
    if (pass["tickets"].Int() < 1) return {{"status", kNoTicketLeft}};
    pass["tickets"] -= 1;
    call.reader["ownedStories"][story.id] = true;
    return {{"status", kUsed}};
}

// A reader who never had a pass is sent nothing of one.
void AddToUser(Call& call, Field user) {
    const Field pass = call.reader["pass"];
    if (!pass.Exists()) return;
    user["subscription_continued_months"] = pass["months"].Int();
    user["new_subscription_continued_months"] = pass["newMonths"].Int();
    user["member_story_ticket"] = pass["tickets"].Int();
}

const Feature kPasses([](Routes& routes) {
    routes.Api("/api/post_ticket_use_api.php", UseTicket);
    routes.UserBlock(AddToUser);
});

}  // namespace
