// Missions, in catalogue/challenges.json. Their progress is read from what the other calls keep: chapters cleared,
// coins spent, days visited, roulette spins; a tap mission is done by the check call that names it. A mission is
// completed, and its reward put in the gift box, the first time a call finds it full. Completed missions count as
// new until the reader has seen the completed list; a beginner's mission, once completed, is named in the next reply.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Campaigns.h"
#include "sample/server/features/Roulette.h"

namespace {

// Each call first notes what it alone can know, such as today's visit or a tap, then runs Sweep,
// and only then builds its reply, so a mission filled by this very call is already completed in
// what it tells. Sweep asks Progress for the count of a mission's kind and leaves a lasting record
// under the reader's "missions". The lists, the two counters and the beginner flags are all read
// from that record, which also keeps a reward from being given twice.
constexpr int64_t kDay = 86400;

View Missions(const Call& call) {
    return call.catalogue.File("challenges")["missions"];
}

// Holds "cleared" by mission id (time and seen mark), "days" by day number, "tapped" by mission
// id, and "beginnerCleared" by name until it is told.
Field State(const Call& call) {
    return call.reader["missions"];
}

// The start belongs to the run and the end does not: with an end of 1000, a call at 999 finds it
// running and one at 1000 does not. Without an end it runs on.
bool IsRunning(const Call& call, View mission) {
    return mission["start"].Long() <= call.now && (!mission["end"].Exists() || call.now < mission["end"].Long());
}

// Counts the chapters first cleared or stamped at or after the mission's start. A title of 0 takes
// the stories of every title; otherwise a story counts only if the catalogue lists it in that
// title.
int Chapters(const Call& call, View mission) {
    const int64_t since = mission["start"].Long();
    const int title = mission["title"].Int();
    int count = 0;
    for (const auto& [storyId, story] : call.reader["stories"].Members()) {
        if (title != 0) {
            const int id = std::stoi(storyId);
            const auto inTitle = [&](const Title& candidate) {
                return candidate.id == title &&
                       std::ranges::any_of(candidate.stories, [&](const Story& each) { return each.id == id; });
            };
            if (!std::ranges::any_of(call.catalogue.titles, inTitle)) continue;
        }
        for (const auto& [chapter, at] : story["cleared"].Members()) count += at.Long() >= since ? 1 : 0;
    }
    return count;
}

// Dates are compared as text, which is right only while the ledger writes them in DateText's
// format. Free and charged coins both count: 30 and 20 add 50.
int SpentCoins(const Call& call, View mission) {
    const std::string since = DateText(mission["start"].Long());
    int spent = 0;
    for (View entry : call.reader["coinLedger"].Items()) {
        if (entry["type"].Int() == 1 && entry["date"].Text() >= since) {
            spent += entry["free_point"].Int() + entry["charge_point"].Int();
        }
    }
    return spent;
}

// The start is cut down to its whole day, so a visit earlier on the starting day counts too: a
// start of 869,000 gives day 10. A day is one key, so several visits in it count once.
int Logins(const Call& call, View mission) {
    const int64_t firstDay = mission["start"].Long() / kDay;
    int days = 0;
    for (const auto& [day, visited] : State(call)["days"].Members()) days += std::stoll(day) >= firstDay ? 1 : 0;
    return days;
}

int Progress(const Call& call, View mission) {
    const std::string kind = mission["count"].Text();
    const int id = mission["id"].Int();
    // A completed mission stays full, whatever its source would count now.
    if (State(call)["cleared"][id].Exists()) return mission["max"].Int();
    int count = 0;
    if (kind == "chapters") count = Chapters(call, mission);
    if (kind == "spentCoins") count = SpentCoins(call, mission);
    if (kind == "logins") count = Logins(call, mission);
    if (kind == "roulette") count = RouletteSpinsSince(call, mission["start"].Long());
    if (kind == "tap") count = State(call)["tapped"][id].Flag() ? 1 : 0;
    // Capped for display: 8 chapters of 5 read as 5. A kind not named above stays at 0. The max
    // must be above 0, or the first sweep finds the mission full.
    return std::min(count, mission["max"].Int());
}

// Completes every running mission that is full, once, and hands over its reward.
void Sweep(Call& call) {
    for (View mission : Missions(call).Items()) {
        const int id = mission["id"].Int();
        // The "cleared" entry is what makes the reward a single one. A mission that ends before a
        // sweep finds it full is not completed afterwards.
        if (!IsRunning(call, mission) || State(call)["cleared"][id].Exists()) continue;
        if (Progress(call, mission) < mission["max"].Int()) continue;
        State(call)["cleared"][id] = Object{{"at", call.now}, {"seen", false}};
        if (mission["beginner"].Exists()) State(call)["beginnerCleared"][mission["beginner"].Text()] = true;
        const int days = call.catalogue.File("challenges")["giftDays"].Int(30);
        const std::string from = "Mission: " + mission["name"].Text();
        // Coins and hearts go as separate gifts, so a mission with both puts two in the box, and
        // an amount of 0 puts none.
        for (const char* kind : {"coins", "hearts"}) {
            if (mission[kind].Int() <= 0) continue;
            const Json gift = Object{{"kind", kind}, {"amount", mission[kind].Int()}, {"days", days}};
            AddGift(call, gift, from);
        }
    }
}

// A beginner's mission that was completed is told once, by the next reply that tells of missions.
void TellBeginnerMissions(const Call& call, Field reply) {
    const Field cleared = State(call)["beginnerCleared"];
    if (cleared["story"].Flag()) reply["challenge_clear_flag_story"] = 1;
    if (cleared["special"].Flag()) reply["challenge_clear_flag_special"] = 1;
    if (cleared["exchange"].Flag()) reply["challenge_clear_flag_exchenge"] = 1;
    // Removed as a whole once read, so the next reply no longer carries the flags.
    cleared.Remove();
}

int ClearedCount(const Call& call) {
    return static_cast<int>(State(call)["cleared"].Members().size());
}

int NewCount(const Call& call) {
    int count = 0;
    for (const auto& [id, cleared] : State(call)["cleared"].Members()) count += cleared["seen"].Flag() ? 0 : 1;
    return count;
}

Json Jump(View mission) {
    const View jump = mission["jump"];
    if (!jump.Exists()) return nullptr;
    return Object{{"transition_type", jump["type"].Int()},
                  {"m_gstory_id", jump["story"].Int()},
                  {"m_title_id", jump["title"].Int()},
                  {"m_chara_id", jump["chara"].Int()},
                  {"explain_text", jump["explain"].Text()}};
}

Object Common(View mission) {
    return {{"m_challenge_id", mission["id"].Int()},          {"challenge_name", mission["name"].Text()},
            {"challenge_details", mission["details"].Text()}, {"add_point", mission["coins"].Int()},
            {"add_heart", mission["hearts"].Int()},           {"image_file_name", ""},
            {"label_message", mission["label"].Text()}};
}

Object ListMissions(Call& call) {
    Sweep(call);
    const bool limited = call.Param("challenge_type").Int() == 1;
    Array rows;
    for (View mission : Missions(call).Items()) {
        if (mission["limited"].Flag() != limited || !IsRunning(call, mission)) continue;
        // After the sweep, a running mission without this entry is still below its max, so the
        // rows hold unfinished missions only.
        if (State(call)["cleared"][mission["id"].Int()].Exists()) continue;
        Object row = Common(mission);
        row["start_date"] = DateText(mission["start"].Long());
        row["limit_time"] = mission["end"].Exists() ? Json(DateText(mission["end"].Long())) : Json(nullptr);
        row["max_clear_count"] = mission["max"].Int();
        row["now_clear_count"] = Progress(call, mission);
        row["transition_info"] = Jump(mission);
        rows.push_back(row);
    }
    return {{"challenge_list", rows},
            {"now_time", DateText(call.now)},
            {"clear_challenge_count", ClearedCount(call)},
            {"new_clear_challenge_count", NewCount(call)}};
}

// Newest first. Looking at the list is what makes them seen.
Object ListCleared(Call& call) {
    Sweep(call);
    std::vector<std::pair<int64_t, Object>> cleared;
    // Walks the catalogue without asking whether a mission still runs, so completed missions stay
    // listed after their end.
    for (View mission : Missions(call).Items()) {
        const View state = State(call)["cleared"][mission["id"].Int()];
        if (!state.Exists()) continue;
        Object row = Common(mission);
        row["challenge_status"] = state["seen"].Flag() ? 2 : 1;
        row["clear_date"] = DateText(state["at"].Long());
        cleared.emplace_back(state["at"].Long(), row);
    }
    // Missions completed in one sweep share the same time; the stable sort keeps them in catalogue
    // order.
    std::ranges::stable_sort(cleared, [](const auto& a, const auto& b) { return a.first > b.first; });
    const int fresh = NewCount(call);
    // Marked only after the rows and the count are taken; earlier, each row would have status 2
    // and the count would be 0.
    for (const auto& [id, state] : State(call)["cleared"].Members()) State(call)["cleared"][id]["seen"] = true;
    Array rows;
    for (auto& [at, row] : cleared) rows.push_back(row);
    return {{"clear_challenge_list", rows}, {"new_clear_challenge_count", fresh}};
}

// Without an id it only completes what the other calls have filled. With one it is the tap mission's confirmation.
Object CheckMissions(Call& call) {
    if (call.params["m_challenge_id"].Exists()) {
        const int id = call.params["m_challenge_id"].Int();
        // Kept in a local because the iterator found below points into it.
        const auto missions = Missions(call).Items();
        const auto mission = std::ranges::find_if(missions, [&](View each) { return each["id"].Int() == id; });
        if (mission == missions.end() || (*mission)["count"].Text() != "tap" || !IsRunning(call, *mission)) {
            throw ApiError("This mission is not available.");
        }
        // Set before the sweep, so this same call completes the mission. A tap counts as 1 at
        // most, so a tap mission needs a max of 1.
        State(call)["tapped"][id] = true;
    }
    Sweep(call);
    Json reply = Object{};
    TellBeginnerMissions(call, Field(reply));
    return reply.as_object();
}

void AddToHome(Call& call, Field home) {
    // Noted before the sweep, so that today's visit already counts for the login missions.
    State(call)["days"][call.now / kDay] = true;
    Sweep(call);
    // The newest start among the running missions, completed ones included; 0 means none is
    // running, and the date is then left out.
    int64_t latest = 0;
    for (View mission : Missions(call).Items()) {
        if (IsRunning(call, mission)) latest = std::max(latest, mission["start"].Long());
    }
    if (latest != 0) home["challenge_start_date"] = DateText(latest);
    home["challenge_clear_count"] = NewCount(call);
    TellBeginnerMissions(call, home);
}

const Feature kChallenges([](Routes& routes) {
    routes.Api("/api/get_challenge_list_api.php", ListMissions);
    routes.Api("/api/get_clear_challenge_list_api.php", ListCleared);
    routes.Api("/api/check_challenge_api.php", CheckMissions);
    routes.HomeBlock(AddToHome);
});

}  // namespace
