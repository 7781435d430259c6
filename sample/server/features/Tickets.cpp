#include "sample/server/features/Tickets.h"

#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

constexpr int kInUse = 1, kEnded = 2;
constexpr int kFreeTicket = 2;
constexpr int kHours = 1;

struct Ticket {
    Field State(const Call& call) const { return call.reader[key]; }
    bool IsUsed(const Call& call) const { return State(call)["usedAt"].Exists(); }
    int64_t EndsAt(const Call& call) const { return State(call)["usedAt"].Long() + kHours * 3600; }
    bool IsRunning(const Call& call) const { return IsUsed(call) && call.now < EndsAt(call); }

    Json Info(const Call& call) const {
        if (!IsUsed(call) || State(call)["endTold"].Long() == EndsAt(call)) return nullptr;
        Object info{{"ticket_name", name},
                    {"ticket_use_status", IsRunning(call) ? kInUse : kEnded},
                    {"limit_time", DateText(EndsAt(call))},
                    {"limit_time_interval", kHours},
                    {"now_time", DateText(call.now)}};
        // The sample has one ticket of each kind.
        info[isBeginners ? "m_get_item_id" : "m_unlimited_ticket_id"] = 1;
        return info;
    }

    const char *key, *replyKey, *name;
    bool isBeginners;
};

constexpr Ticket kUnlimited{"unlimitedTicket", "unlimited_ticket_info", "1 Hour Unlimited Reading", false};
constexpr Ticket kBeginner{"beginnerTicket", "used_beginner_ticket_data", "Beginner's Reading Hour", true};

// An end is told once. After that the ticket is an empty list, which makes the app drop it. A beginner's ticket that
// is held and not yet used is offered with the time left to use it.
void AddToUser(Call& call, Field user) {
    if (const int held = kBeginner.State(call)["held"].Int(); held != 0 && !kBeginner.IsUsed(call)) {
        const int64_t left = std::max<int64_t>(kBeginner.State(call)["expiresAt"].Long() - call.now, 0);
        user["beginner_ticket_data"] =
            Object{{"m_get_item_id", held}, {"hours", left / 3600}, {"minutes", left % 3600 / 60}};
    }
    const Field beginner = kBeginner.State(call);
    user["beginner_ticket_valid_flag"] =
        beginner["held"].Int() != 0 && !kBeginner.IsUsed(call) && beginner["expiresAt"].Long() > call.now;
    for (const Ticket& ticket : {kUnlimited, kBeginner}) {
        if (!ticket.IsUsed(call)) continue;
        const Json info = ticket.Info(call);
        user[ticket.replyKey] = info.is_null() ? Json(Array()) : info;
        if (!ticket.IsRunning(call)) ticket.State(call)["endTold"] = ticket.EndsAt(call);
    }
}

// The characters that the ticket's list gives a story: its own, or those of `ticketCharacters` (the richer world's
// stories of several characters, and one of none, which is sent as null).
Json CharactersOf(const Story& story) {
    if (!story.row["ticketCharacters"].Exists()) return Array{story.characterId};
    Array ids;
    for (View id : story.row["ticketCharacters"].Items()) ids.push_back(id.Int());
    return ids.empty() ? Json(nullptr) : Json(std::move(ids));
}

Object GetStories(Call& call) {
    Object stories;
    for (const Story& story : call.catalogue.GetTitle(call.Param("m_title_id").Int()).stories) {
        if (ItemOf(story) == 0) continue;
        stories[std::to_string(story.id)] = Object{{"m_gstory_id", story.id}, {"m_chara_id_list", CharactersOf(story)}};
    }
    return {{"unlimited_ticket_info", kUnlimited.Info(call)}, {"m_gstory_data_list", stories}};
}

Object GetTitles(Call& call) {
    return {{"unlimited_ticket_info", kUnlimited.Info(call)},
            {"m_title_id_list", Each(call.catalogue.titles, &Title::id)}};
}

Object GetHistory(Call& call) {
    Array history;
    if (kUnlimited.IsUsed(call)) {
        history.push_back(Object{{"type", kFreeTicket},
                                 {"name", kUnlimited.name},
                                 {"use_date", ShownDateText(kUnlimited.State(call)["usedAt"].Long())},
                                 {"limit_time_interval", kHours}});
    }
    return {{"u_unlimited_ticket_history", history}};
}

const Feature kTickets([](Routes& routes) {
    routes.Api("/api/get_unlimited_ticket_story_list_api.php", GetStories);
    routes.Api("/api/get_unlimited_ticket_title_list_api.php", GetTitles);
    routes.Api("/api/get_unlimited_ticket_history_api.php", GetHistory);
    routes.Api("/api/get_unlimited_ticket_update_api.php", [](Call&) { return Object(); });  // for the user block
    routes.UserBlock(AddToUser);
});

}  // namespace

// Only the ticket that the reader holds can be used, and only once.
Object UseBeginnerTicket(Call& call) {
    const Field state = kBeginner.State(call);
    if (state["held"].Int() == 0 || state["held"].Int() != call.Param("ticket_m_get_item_id").Int()) {
        throw ApiError("This ticket is not yours to use.");
    }
    if (kBeginner.IsUsed(call) || state["expiresAt"].Long() <= call.now) return {{"exchange_result", false}};
    state["usedAt"] = call.now;
    return {{"exchange_result", true}};
}

bool IsTicketRunning(const Call& call) {
    return kUnlimited.IsRunning(call) || kBeginner.IsRunning(call);
}
