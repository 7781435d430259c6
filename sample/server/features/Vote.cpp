// The vote event of catalogue/vote.json: a popularity election of the titles' characters and of more candidates
// besides, each in the general ranking and in the division of his title. A reader gets the event's tickets once, on
// his first visit to its home, and may exchange hearts for more; a vote spends tickets, each counted as many times as
// the fever says, and a division vote also counts half in the general ranking. The counts belong to all readers.
//
// The phase and the fever can be set per reader: `set vote.phase 3`, `set vote.fever 3`. The phases are 0 ended,
// 1 voting and ranking open, 2 ranking closed, 3 voting closed, 4 both closed, 5 the event's announcement.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"
#include "sample/server/features/Wallet.h"

namespace {

View Event(const Call& call) {
    return call.catalogue.File("vote");
}

int EventId(const Call& call) {
    return Event(call)["id"].Int();
}

int Phase(const Call& call) {
    return call.reader["vote"]["phase"].Int(Event(call)["phase"].Int());
}

int Fever(const Call& call) {
    return std::max(1, call.reader["vote"]["fever"].Int(Event(call)["fever"].Int(1)));
}

bool VotingOpen(int phase) {
    return phase == 1 || phase == 2;
}

// The reader's part of the event.
Field Mine(const Call& call) {
    return call.reader["vote"]["events"][EventId(call)];
}

Field Tally(const Call& call) {
    return call.store.Shared()["vote"][EventId(call)];
}

struct Candidate {
    int id = 0;
    std::string name, picture, title;
    int titleId = 0, group = 0;
};

int GroupOfTitle(const Call& call, int titleId) {
    for (View group : Event(call)["groups"].Items()) {
        for (View title : group["titles"].Items())
            if (title.Int() == titleId) return group["id"].Int();
    }
    return 0;
}

// The titles' characters first, under their own ids, then as many more as the event names, who borrow their
// pictures.
std::vector<Candidate> Candidates(const Call& call) {
    std::vector<Candidate> list;
    for (const Title& title : call.catalogue.titles) {
        for (const Character& character : title.characters) {
            list.push_back({character.id, character.name,
                            title.domain + "/characters/" + character.row["key"].Text() + "_standing.png", title.name,
                            title.id, GroupOfTitle(call, title.id)});
        }
    }
    const size_t real = list.size();
    const auto names = Event(call)["names"].Items();
    for (size_t i = real; i < static_cast<size_t>(Event(call)["candidates"].Int()) && real > 0; ++i) {
        Candidate copy = list[i % real];
        copy.id = 1000 + static_cast<int>(i);
        copy.name = names.empty() ? "Candidate " + std::to_string(i + 1)
                                  : names[i % names.size()].Text() + " " + std::string(1, 'A' + i / names.size() % 26);
        list.push_back(copy);
    }
    return list;
}

const Candidate& FindCandidate(const std::vector<Candidate>& list, int id) {
    for (const Candidate& candidate : list)
        if (candidate.id == id) return candidate;
    throw ApiError("This character is not in the election.");
}

std::string GroupName(const Call& call, int group) {
    for (View entry : Event(call)["groups"].Items())
        if (entry["id"].Int() == group) return entry["name"].Text();
    return "";
}

// Other readers' votes, the same on every run, so that a reader's vote moves a character among the others.
int64_t Baseline(int candidateId, int group) {
    return (candidateId * 7919 + group * 104729) % 5000;
}

int64_t Votes(const Call& call, int candidateId, int group) {
    const Field counted = group == 0 ? Tally(call)["overall"][candidateId] : Tally(call)["groups"][group][candidateId];
    return Baseline(candidateId, group) + counted.Long();
}

// 1 for the most votes; ties go to the older candidate.
int Rank(const Call& call, const std::vector<Candidate>& list, int candidateId) {
    const int64_t votes = Votes(call, candidateId, 0);
    int rank = 1;
    for (const Candidate& other : list) {
        const int64_t theirs = Votes(call, other.id, 0);
        if (theirs > votes || (theirs == votes && other.id < candidateId)) ++rank;
    }
    return rank;
}

Object EventRecord(const Call& call, int granted) {
    View event = Event(call);
    return {{"active_status", Phase(call)},
            {"m_vote_id", EventId(call)},
            {"get_ticket_number", granted},
            {"vote_name", event["name"].Text()},
            {"image_file_name", event["picture"].Text()},
            {"ticket_name", event["ticketName"].Text()},
            {"background_color", event["color"].Text()},
            {"ticket_icon_file_name", event["ticketIcon"].Text()}};
}

void CheckEvent(const Call& call, const char* key) {
    const int asked = call.Param(key).Int();
    if (asked != 0 && asked != EventId(call)) throw ApiError("This vote has ended.");
}

void Ledger(const Call& call, const std::string& reason, int64_t change) {
    Mine(call)["ticketLedger"].Add(Object{{"reason", reason}, {"change", change}, {"at", call.now}});
}

Object GetHome(Call& call) {
    CheckEvent(call, "m_vote_id");
    View event = Event(call);
    Field mine = Mine(call);
    int granted = 0;
    if (!mine["granted"].Flag() && Phase(call) != 0 && Phase(call) != 4) {
        granted = event["grant"].Int();
        mine["granted"] = true;
        mine["tickets"] += granted;
        Ledger(call, "Sent for the event", granted);
    }
    Array banners = Each(event["banners"].Items(), [](View banner) {
        return Object{{"image_file_name", banner["picture"].Text()},
                      {"type", banner["type"].Int()},
                      {"data", banner["data"].Text()}};
    });
    Array news = Each(event["news"].Items(), [](View topic) {
        return Object{{"display_date", topic["date"].Text()},
                      {"topics_title", topic["title"].Text()},
                      {"link_url", topic["link"].Text()}};
    });
    Array help = Each(event["help"].Items(), [](View topic) {
        return Object{{"image_file_name", topic["picture"].Text()}, {"link_url", topic["link"].Text()}};
    });

    // The characters voted for, the latest first, each once.
    const std::vector<Candidate> list = Candidates(call);
    Array recent;
    std::vector<int> seen;
    const auto history = mine["history"].Items();
    for (auto vote = history.rbegin(); vote != history.rend(); ++vote) {
        const int id = (*vote)["chara"].Int();
        if (std::ranges::find(seen, id) != seen.end()) continue;
        seen.push_back(id);
        const Candidate& candidate = FindCandidate(list, id);
        int lastGroup = 0;
        for (auto earlier = vote; earlier != history.rend(); ++earlier) {
            if ((*earlier)["chara"].Int() == id && (*earlier)["group"].Int() != 0) {
                lastGroup = (*earlier)["group"].Int();
                break;
            }
        }
        recent.push_back(Object{{"image_file_name", candidate.picture},
                                {"chara_name", candidate.name},
                                {"chara_comment", event["comment"].Text()},
                                {"current_rank", Phase(call) == 2 ? 0 : Rank(call, list, id)},
                                {"chara_id", id},
                                {"last_m_vote_group_id", lastGroup != 0 ? lastGroup : candidate.group},
                                {"ambassador_flag", id == event["ambassador"].Int() ? 1 : 0}});
    }
    return {
        {"vote_event", EventRecord(call, granted)},
        {"banner_list", banners},
        {"news_topics_list", news},
        {"fever_info", Object{{"fever_odds", Fever(call)}, {"fever_image_file_name", event["feverPicture"].Text()}}},
        {"help_list", help},
        {"recently_vote_info_list", recent},
        {"image_info", Object{{"vote_button", ""},
                              {"ranking_button", ""},
                              {"exchange_button", ""},
                              {"vote_ticket_tap_button_image", ""},
                              {"vote_ticket_exchange_text_image", ""}}},
        {"total_ticket", mine["tickets"].Int()}};
}

Object GetTicketNumber(Call& call) {
    CheckEvent(call, "vote_id");
    return {{"ticket_count", Mine(call)["tickets"].Int()}};
}

Object SelectNumber(Call& call) {
    CheckEvent(call, "vote_id");
    const std::vector<Candidate> list = Candidates(call);
    const Candidate& candidate = FindCandidate(list, call.Param("vote_chara_id").Int());
    const int group = call.Param("group_id").Int();
    if (group != 0 && group != candidate.group) throw ApiError("He is not in that division.");
    return {{"active_status", Object{{"active_status", Phase(call)}, {"m_vote_id", EventId(call)}}},
            {"ticket_number", Mine(call)["tickets"].Int()},
            {"chara_img_url", candidate.picture},
            {"chara_name", candidate.name},
            {"chara_title", candidate.title},
            {"group_id", group},
            {"group_name", GroupName(call, group)},
            {"fever_odds", Fever(call)},
            {"fever_image_file_name", Event(call)["feverPicture"].Text()},
            {"image_file_name", Event(call)["ticketIcon"].Text()}};
}

// The outcome codes: 0 too few tickets, 1 counted, 2 the event has ended, 3 voting has closed.
Object PostVote(Call& call) {
    CheckEvent(call, "vote_id");
    const std::vector<Candidate> list = Candidates(call);
    const Candidate& candidate = FindCandidate(list, call.Param("vote_chara_id").Int());
    const int group = call.Param("group_id").Int();
    if (group != 0 && group != candidate.group) throw ApiError("He is not in that division.");
    const int tickets = call.Param("use_ticket").Int();
    const int phase = Phase(call);
    const Object refused{{"need_ticket", 0}, {"vote_status", 0}, {"group_id", group}, {"group_name", ""}};
    if (phase == 0) return {{"need_ticket", 0}, {"vote_status", 2}, {"group_id", group}, {"group_name", ""}};
    if (!VotingOpen(phase)) return {{"need_ticket", 0}, {"vote_status", 3}, {"group_id", group}, {"group_name", ""}};
    Field mine = Mine(call);
    if (tickets < 1 || tickets > mine["tickets"].Int()) return refused;

    // The rate is the service's own, whatever the app thought it was.
    const int64_t votes = int64_t{tickets} * Fever(call);
    mine["tickets"] -= tickets;
    Ledger(call, "Voted for " + candidate.name, -tickets);
    if (group == 0) {
        Tally(call)["overall"][candidate.id] += votes;
    } else {
        Tally(call)["groups"][group][candidate.id] += votes;
        Tally(call)["overall"][candidate.id] += votes / 2;
    }
    mine["history"].Add(
        Object{{"chara", candidate.id}, {"group", group}, {"tickets", tickets}, {"votes", votes}, {"at", call.now}});
    return {{"need_ticket", tickets}, {"vote_status", 1}, {"group_id", group}, {"group_name", GroupName(call, group)}};
}

Object TicketCheck(Call& call) {
    CheckEvent(call, "vote_id");
    return {{"exchange_ratio", Event(call)["exchangeRatio"].Int()},
            {"total_ticket", Mine(call)["tickets"].Int()},
            {"image_file_name", Event(call)["ticketIcon"].Text()},
            {"name", Event(call)["ticketName"].Text()},
            {"heart", call.reader["hearts"].Int() + call.reader["chargedHearts"].Int()},
            {"free_heart", call.reader["hearts"].Int()}};
}

Object Exchange(Call& call) {
    CheckEvent(call, "vote_id");
    if (!VotingOpen(Phase(call))) throw ApiError("Voting period has ended.");
    const int hearts = call.Param("use_heart").Int();
    if (hearts < 1 || hearts > 999) throw ApiError("There was a problem\nwith the number you entered.");
    // The tickets follow from the hearts at the event's rate; the app's figure is not taken on trust.
    const int tickets = hearts * Event(call)["exchangeRatio"].Int();
    if (!Spend(call, kHearts, hearts, "Vote tickets")) throw ApiError("You don't have enough Hearts.");
    Mine(call)["tickets"] += tickets;
    Ledger(call, "Exchanged for hearts", tickets);
    return {{"total_heart", call.reader["hearts"].Int() + call.reader["chargedHearts"].Int()},
            {"after_count", Mine(call)["tickets"].Int()}};
}

Object TutorialDone(Call& call) {
    CheckEvent(call, "vote_id");
    const int type = call.Param("tutorial_type").Int();
    if (type != 1 && type != 2) throw ApiError("There is no such tutorial.");
    if (!Mine(call)["tutorials"].Contains(Json(type))) Mine(call)["tutorials"].Add(type);
    return {{"update_result", 1}};
}

void AddToUser(Call& call, Field user) {
    Array shown;
    for (View type : Mine(call)["tutorials"].Items())
        shown.push_back(Object{{"m_vote_id", EventId(call)}, {"tutorial_type", type.Int()}});
    user["u_vote_tutorial"] = Json(shown);
}

void AddToHome(Call& call, Field home) {
    View event = Event(call);
    home["vote_event"] = Json(Object{
        {"active_status", Phase(call)},
        {"m_vote_id", EventId(call)},
        {"vote_name", event["name"].Text()},
        {"image_file_name", event["homeButton"].Text()},
        {"home_button_flag", 1},
        {"fever_info", Object{{"fever_odds", Fever(call)}, {"fever_image_file_name", event["feverPicture"].Text()}}}});
}

// The election's pages. A page token names one of a few fixed pages, never a path.
Response ShowCommon(Call& call) {
    const std::string token = call.params["tf"].Text();
    for (const char* page : {"welcome", "first_vote", "help"})
        if (token == page) return RenderPage(call, std::string("webview/vote_event/") + page);
    return RenderPage(call, "not_found");
}

Response ShowTopics(Call& call) {
    Array news = Each(Event(call)["news"].Items(), [](View topic) {
        return Object{{"date", topic["date"].Text().substr(0, 10)}, {"title", topic["title"].Text()}};
    });
    return RenderPage(call, "webview/vote_event/vote_topics", {{"news", news}});
}

Response ShowTicketHistory(Call& call) {
    Array entries;
    const auto ledger = Mine(call)["ticketLedger"].Items();
    for (auto entry = ledger.rbegin(); entry != ledger.rend(); ++entry) {
        const int64_t change = (*entry)["change"].Long();
        entries.push_back(Object{{"date", DateText((*entry)["at"].Long())},
                                 {"reason", (*entry)["reason"].Text()},
                                 {"change", (change > 0 ? "+" : "") + std::to_string(change)}});
    }
    return RenderPage(call, "webview/vote_event/vote_ticket_history",
                      {{"tickets", Mine(call)["tickets"].Int()}, {"entries", entries}});
}

Response ShowVoteHistory(Call& call) {
    const std::vector<Candidate> list = Candidates(call);
    Array entries;
    const auto history = Mine(call)["history"].Items();
    for (auto vote = history.rbegin(); vote != history.rend(); ++vote) {
        const int group = (*vote)["group"].Int();
        entries.push_back(Object{{"date", DateText((*vote)["at"].Long())},
                                 {"name", FindCandidate(list, (*vote)["chara"].Int()).name},
                                 {"ranking", group == 0 ? "General Ranking" : GroupName(call, group)},
                                 {"tickets", (*vote)["tickets"].Int()},
                                 {"votes", (*vote)["votes"].Long()}});
    }
    return RenderPage(call, "webview/vote_event/vote_history", {{"entries", entries}});
}

const Feature kVote([](Routes& routes) {
    routes.Api("/api/get_vote_home_api.php", GetHome);
    routes.Api("/api/get_vote_ticket_number_api.php", GetTicketNumber);
    routes.Api("/api/get_vote_select_number_api.php", SelectNumber);
    routes.Api("/api/post_vote_ticket_api.php", PostVote);
    routes.Api("/api/get_vote_ticket_check_api.php", TicketCheck);
    routes.Api("/api/use_vote_ticket_exchange_api.php", Exchange);
    routes.Api("/api/tutorial_vote_regist_api.php", TutorialDone);
    routes.Plain("/webview/vote_event/vote_common.php", ShowCommon);
    routes.Plain("/webview/vote_event/vote_topics.php", ShowTopics);
    routes.Plain("/webview/vote_event/vote_ticket_history.php", ShowTicketHistory);
    routes.Plain("/webview/vote_event/vote_history.php", ShowVoteHistory);
    routes.UserBlock(AddToUser);
    routes.HomeBlock(AddToHome);
});

}  // namespace
