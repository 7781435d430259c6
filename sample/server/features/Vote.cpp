// The vote event of catalogue/vote.json: a popularity election of the titles' characters and of more candidates
// besides, each in the general ranking and in the division of his title. A reader gets the event's tickets once, on
// his first visit to its home before voting has closed, and may exchange hearts for more; a vote spends tickets, each
// counted as many times as the fever says, and a division vote also counts half in the general ranking. The counts
// belong to all readers.
//
// The phases are 0 ended, 1 voting and ranking open, 2 ranking closed, 3 voting closed, 4 both closed, 5 the event's
// announcement. They follow the event's schedule on the service's clock; the phase and the fever can also be set per
// reader: `set vote.phase 3`, `set vote.fever 3`.
//
// The office lists every candidate with his title and division. The ranking is worked out afresh at every call and
// stamped with the hour it stands for; the rank before is the one of the hour before, when the other readers had cast
// fewer votes. The ambassador stands outside the ranks.
#include <algorithm>
#include <cstdio>

#include "sample/server/features/Vote.h"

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

// The phase that the event's schedule gives for now, unless one is set for the reader.
int Phase(const Call& call) {
    int phase = Event(call)["phase"].Int();
    for (View step : Event(call)["schedule"].Items())
        if (call.now >= step["from"].Long()) phase = step["phase"].Int();
    return call.reader["vote"]["phase"].Int(phase);
}

int Fever(const Call& call) {
    return std::max(1, call.reader["vote"]["fever"].Int(Event(call)["fever"].Int(1)));
}

constexpr int kAnnouncement = 5;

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
    std::string name, picture, title, released;
    int titleId = 0, group = 0;
};

int GroupOfTitle(const Call& call, int titleId) {
    for (View group : Event(call)["groups"].Items()) {
        for (View title : group["titles"].Items())
            if (title.Int() == titleId) return group["id"].Int();
    }
    return 0;
}

// The titles' characters first, under their own ids, then as many more as the event names, each with a first name
// and a surname of its lists and a portrait of his own (the content's vote recipe draws one for each id), who borrow
// their titles.
std::vector<Candidate> Candidates(const Call& call) {
    std::vector<Candidate> list;
    for (const Title& title : call.catalogue.titles) {
        for (const Character& character : title.characters) {
            list.push_back({character.id, character.name,
                            title.domain + "/characters/" + character.row["key"].Text() + "_standing.png", title.name,
                            title.row["releaseDate"].Text(), title.id, GroupOfTitle(call, title.id)});
        }
    }
    const size_t real = list.size();
    const auto names = Event(call)["names"].Items();
    const auto surnames = Event(call)["surnames"].Items();
    for (size_t i = real; i < static_cast<size_t>(Event(call)["candidates"].Int()) && real > 0; ++i) {
        Candidate copy = list[i % real];
        copy.id = 1000 + static_cast<int>(i);
        if (names.empty()) {
            copy.name = "Candidate " + std::to_string(i + 1);
        } else {
            copy.name = names[i % names.size()].Text();
            if (!surnames.empty()) copy.name += " " + surnames[i / names.size() % surnames.size()].Text();
        }
        copy.picture = "vote/candidates/" + std::to_string(copy.id) + ".png";
        // Every few share a day, so that the order of equal dates shows.
        const int day = static_cast<int>(i / 3);
        char date[24];
        std::snprintf(date, sizeof date, "2025-%02d-%02d 00:00:00", 1 + day % 12, 1 + day / 12 % 28);
        copy.released = date;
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

bool IsAmbassador(const Call& call, int candidateId) {
    return candidateId == Event(call)["ambassador"].Int();
}

// The hours since the election began, which the ranking is stamped with.
int64_t Hour(const Call& call) {
    return std::max<int64_t>(0, (call.now - Event(call)["start"].Long()) / 3600);
}

// Other readers' votes, the same on every run, so that a reader's vote moves a character among the others. They come
// in all the time, each candidate at a pace of his own and more in some hours than in others, so that neighbours
// change places.
int64_t Baseline(int candidateId, int group, int64_t hour) {
    const int64_t pace = 100 + (candidateId * 31 + group * 17) % 23;
    const int64_t burst = (candidateId * 7919 + group * 104729 + hour * 15485863) % 100;
    return (candidateId * 7919 + group * 104729) % 5000 + pace * hour + burst;
}

Field Counted(Field tally, int candidateId, int group) {
    return group == 0 ? tally["overall"][candidateId] : tally["groups"][group][candidateId];
}

// The votes of the readers of this service: those of the present hour count from the next.
Field ThisHour(const Call& call) {
    return Tally(call)["thisHour"];
}

// At the present hour, or at the one before, when the votes cast since had not come in.
int64_t Votes(const Call& call, int candidateId, int group, int64_t hour) {
    int64_t counted = Counted(Tally(call), candidateId, group).Long();
    if (hour < Hour(call) && ThisHour(call)["hour"].Long(-1) == Hour(call))
        counted -= Counted(ThisHour(call), candidateId, group).Long();
    return Baseline(candidateId, group, hour) + counted;
}

void Count(const Call& call, int candidateId, int group, int64_t votes) {
    if (ThisHour(call)["hour"].Long(-1) != Hour(call)) ThisHour(call) = Object{{"hour", Hour(call)}};
    for (Field tally : {Tally(call), ThisHour(call)}) Counted(tally, candidateId, group) += votes;
}

// The candidates of a ranking with their votes at that hour, the most votes first; ties go to the older candidate.
// The ambassador is not ranked.
std::vector<std::pair<int64_t, const Candidate*>> Standings(const Call& call, const std::vector<Candidate>& list,
                                                            int group, int64_t hour) {
    std::vector<std::pair<int64_t, const Candidate*>> standings;
    for (const Candidate& candidate : list) {
        if (IsAmbassador(call, candidate.id) || (group != 0 && candidate.group != group)) continue;
        standings.emplace_back(Votes(call, candidate.id, group, hour), &candidate);
    }
    std::ranges::sort(standings, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
    });
    return standings;
}

// 1 for the most votes in the general ranking, 0 for the ambassador.
int Rank(const Call& call, const std::vector<Candidate>& list, int candidateId) {
    const auto standings = Standings(call, list, 0, Hour(call));
    for (size_t i = 0; i < standings.size(); ++i)
        if (standings[i].second->id == candidateId) return static_cast<int>(i + 1);
    return 0;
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
            {"ticket_icon_file_name", call.catalogue.WeeklyCached(event["ticketIcon"].Text())}};
}

void CheckEvent(const Call& call, const char* key) {
    const int asked = call.Param(key).Int();
    if (asked != 0 && asked != EventId(call)) throw ApiError("This vote has ended.");
}

void Ledger(const Call& call, const std::string& reason, int64_t change) {
    Mine(call)["ticketLedger"].Add(Object{{"reason", reason}, {"change", change}, {"at", call.now}});
}

struct VotedFor {
    Candidate candidate;
    int group, rank;
};

// The characters the reader voted for, the latest first, each once, with the division he was voted for in last (his
// own when only in the general ranking) and his general rank while the ranking is open.
std::vector<VotedFor> RecentVotes(const Call& call) {
    const std::vector<Candidate> list = Candidates(call);
    std::vector<VotedFor> recent;
    const auto history = Mine(call)["history"].Items();
    for (auto vote = history.rbegin(); vote != history.rend(); ++vote) {
        const int id = (*vote)["chara"].Int();
        if (std::ranges::any_of(recent, [&](const VotedFor& v) { return v.candidate.id == id; })) continue;
        const Candidate& candidate = FindCandidate(list, id);
        int lastGroup = 0;
        for (auto earlier = vote; earlier != history.rend(); ++earlier) {
            if ((*earlier)["chara"].Int() == id && (*earlier)["group"].Int() != 0) {
                lastGroup = (*earlier)["group"].Int();
                break;
            }
        }
        const bool ranked = Phase(call) == 1 || Phase(call) == 3;
        recent.push_back({candidate, lastGroup != 0 ? lastGroup : candidate.group, ranked ? Rank(call, list, id) : 0});
    }
    return recent;
}

Object GetHome(Call& call) {
    CheckEvent(call, "m_vote_id");
    View event = Event(call);
    Field mine = Mine(call);
    int granted = 0;
    // The event's tickets come once, to be spent while voting is open: a first visit once it has closed gets none.
    if (!mine["granted"].Flag() && (VotingOpen(Phase(call)) || Phase(call) == kAnnouncement)) {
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

    Array recent;
    for (const VotedFor& voted : RecentVotes(call)) {
        recent.push_back(Object{{"image_file_name", voted.candidate.picture},
                                {"chara_name", voted.candidate.name},
                                {"chara_comment", event["comment"].Text()},
                                {"current_rank", voted.rank},
                                {"chara_id", voted.candidate.id},
                                {"last_m_vote_group_id", voted.group},
                                {"ambassador_flag", IsAmbassador(call, voted.candidate.id) ? 1 : 0}});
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
    Object reply{{"active_status", Object{{"active_status", Phase(call)}, {"m_vote_id", EventId(call)}}},
                 {"ticket_number", Mine(call)["tickets"].Int()},
                 {"chara_img_url", candidate.picture},
                 {"chara_name", candidate.name},
                 {"chara_title", candidate.title},
                 {"group_id", group},
                 {"group_name", GroupName(call, group)},
                 {"image_file_name", call.catalogue.WeeklyCached(Event(call)["ticketIcon"].Text())}};
    // Without a fever, the rich world leaves the fever's keys out, as a server may.
    if (!call.isRichWorld || Fever(call) != 1) {
        reply.emplace("fever_odds", Fever(call));
        reply.emplace("fever_image_file_name", Event(call)["feverPicture"].Text());
    }
    return reply;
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
    Count(call, candidate.id, group, votes);
    if (group != 0) Count(call, candidate.id, 0, votes / 2);
    mine["history"].Add(
        Object{{"chara", candidate.id}, {"group", group}, {"tickets", tickets}, {"votes", votes}, {"at", call.now}});
    return {{"need_ticket", tickets}, {"vote_status", 1}, {"group_id", group}, {"group_name", GroupName(call, group)}};
}

// The exchange's rate and the reader's balances; of the hearts, `heart` is the bought and `free_heart` the free ones.
Object TicketCheck(Call& call) {
    CheckEvent(call, "vote_id");
    return {{"exchange_ratio", Event(call)["exchangeRatio"].Int()},
            {"total_ticket", Mine(call)["tickets"].Int()},
            {"image_file_name", call.catalogue.WeeklyCached(Event(call)["ticketIcon"].Text())},
            {"name", Event(call)["ticketName"].Text()},
            {"heart", call.reader["chargedHearts"].Int()},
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
    // The office's link to how voting works.
    if (token == "vote_howto") return RenderPage(call, "webview/vote_event/help");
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

Object EventSummary(const Call& call) {
    return {{"active_status", Phase(call)},
            {"m_vote_id", EventId(call)},
            {"vote_name", Event(call)["name"].Text()},
            {"image_file_name", Event(call)["picture"].Text()}};
}

// Every character the reader voted for, with his word for her.
Object GetComments(Call& call) {
    CheckEvent(call, "vote_id");
    Array comments;
    for (const VotedFor& voted : RecentVotes(call)) {
        comments.push_back(Object{{"chara_id", voted.candidate.id},
                                  {"chara_name", voted.candidate.name},
                                  // This call names a picture by its whole path.
                                  {"image_file_name", "titles/" + voted.candidate.picture},
                                  {"chara_comment", Event(call)["comment"].Text()},
                                  {"current_rank", voted.rank},
                                  {"last_m_vote_group_id", voted.group},
                                  {"ambassador_flag", IsAmbassador(call, voted.candidate.id) ? 1 : 0}});
    }
    return {{"active_status", EventSummary(call)}, {"vote_chara_comment_list", comments}};
}

Object GroupRecord(View group) {
    return {{"m_vote_group_id", group["id"].Int()},
            {"group_name", group["name"].Text()},
            {"details", group["details"].Text()},
            {"description", group["description"].Text()}};
}

// The whole list of candidates, which the app filters, sorts and pages itself.
Object GetOffice(Call& call) {
    Object titles;
    for (const Title& title : call.catalogue.titles)
        titles[std::to_string(title.id)] = Object{{"title_name", title.name}};
    Object groups;
    for (View group : Event(call)["groups"].Items()) groups[std::to_string(group["id"].Int())] = GroupRecord(group);
    Array candidates = Each(Candidates(call), [&](const Candidate& candidate) {
        return Object{{"chara_id", candidate.id},
                      {"ambassador_flag", IsAmbassador(call, candidate.id) ? 1 : 0},
                      {"m_vote_title_id_list", Array{candidate.titleId}},
                      {"chara_name", candidate.name},
                      {"release_date", candidate.released},
                      {"image_file_name", candidate.picture},
                      {"m_vote_group_id_list", candidate.group != 0 ? Array{candidate.group} : Array{}}};
    });
    return {{"m_vote_title_list", titles},
            {"vote_info_list", candidates},
            {"m_vote_group_info", groups},
            {"vote_event", Object{{"active_status", Phase(call)}, {"m_vote_id", EventId(call)}}}};
}

// One ranking: its rows in order, each with the rank of the hour before. The ambassador heads the general one.
Array RankingRows(const Call& call, const std::vector<Candidate>& list, int group) {
    const int64_t hour = Hour(call);
    const auto now = Standings(call, list, group, hour);
    const auto before = Standings(call, list, group, hour - 1);
    Array rows;
    const auto row = [&](const Candidate& candidate, int rank, int previous, int64_t votes, bool ambassador) {
        rows.push_back(Object{{"current_rank", rank},
                              {"previous_rank", previous},
                              {"m_vote_id", EventId(call)},
                              {"m_vote_chara_id", candidate.id},
                              {"m_vote_group_id", group},
                              {"m_vote_title_id", candidate.titleId},
                              {"summary_total_count", votes},
                              {"ambassador_flag", ambassador ? 1 : 0}});
    };
    if (group == 0) {
        for (const Candidate& candidate : list)
            if (IsAmbassador(call, candidate.id)) row(candidate, 0, 0, Votes(call, candidate.id, 0, hour), true);
    }
    for (size_t i = 0; i < now.size(); ++i) {
        int previous = 0;
        // Before the first hour there was no ranking.
        for (size_t j = 0; j < before.size() && hour > 0; ++j)
            if (before[j].second->id == now[i].second->id) previous = static_cast<int>(j + 1);
        row(*now[i].second, static_cast<int>(i + 1), previous, now[i].first, false);
    }
    return rows;
}

Object GetRanking(Call& call) {
    const int phase = Phase(call);
    Object reply{{"active_status", phase},
                 {"m_vote_id", EventId(call)},
                 {"latest_update_date", DateText(Event(call)["start"].Long() + Hour(call) * 3600)}};
    // Closed or ended rankings are not shown.
    if (phase == 0 || phase == 2 || phase == 4) return reply;
    const std::vector<Candidate> list = Candidates(call);
    Object characters;
    for (const Candidate& candidate : list) {
        characters[std::to_string(candidate.id)] =
            Object{{"m_vote_chara_id", candidate.id}, {"m_vote_id", EventId(call)},
                   {"chara_name", candidate.name},    {"image_file_name", candidate.picture},
                   {"sort_number", candidate.id},     {"ambassador_flag", IsAmbassador(call, candidate.id) ? 1 : 0}};
    }
    Object groups, groupRanking;
    int order = 0;
    for (View group : Event(call)["groups"].Items()) {
        Object record = GroupRecord(group);
        record["m_vote_id"] = EventId(call);
        record["sort_number"] = ++order;
        groups[std::to_string(group["id"].Int())] = record;
        groupRanking[std::to_string(group["id"].Int())] = RankingRows(call, list, group["id"].Int());
    }
    Object titles;
    for (const Title& title : call.catalogue.titles) {
        titles[std::to_string(title.id)] = Object{{"m_vote_title_id", title.id},
                                                  {"m_vote_id", EventId(call)},
                                                  {"vote_title_name", title.name},
                                                  {"sort_number", title.id}};
    }
    reply["m_vote_chara"] = characters;
    reply["m_vote_group"] = groups;
    reply["m_vote_title"] = titles;
    reply["total_ranking"] = RankingRows(call, list, 0);
    reply["group_ranking"] = groupRanking;
    return reply;
}

}  // namespace

// Tickets won with a purchase: the catalogue's `purchaseTickets` in the richer world, or the reader's own
// `vote.purchaseTickets`, while voting is open.
Object WinVoteTickets(const Call& call) {
    const int tickets =
        call.reader["vote"]["purchaseTickets"].Int(call.isRichWorld ? Event(call)["purchaseTickets"].Int() : 0);
    if (tickets < 1 || !VotingOpen(Phase(call))) return {};
    Mine(call)["tickets"] += tickets;
    Ledger(call, "Won with a purchase", tickets);
    const std::string name = Event(call)["ticketName"].Text();
    return {{"ticket_name", tickets == 1 ? name : name + "s"}, {"ticket_number", tickets}};
}

namespace {

const Feature kVote([](Routes& routes) {
    routes.Api("/api/get_vote_home_api.php", GetHome);
    routes.Api("/api/get_vote_chara_comment_api.php", GetComments);
    routes.Api("/api/get_vote_office_api.php", GetOffice);
    routes.Api("/api/get_vote_ranking_api.php", GetRanking);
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
