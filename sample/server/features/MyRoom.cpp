// The reader's rooms of catalogue/myroom.json. A member, or a reader within the trial that the first visit starts,
// keeps one character's room at a time: he is tapped for points, levels up as they fill each level's bar, takes a
// break after so many scoring taps, and sends message stories as his level grows. Each character keeps his own
// level, score and messages. Replies of the room's calls carry "myroom_data"; its one-shot flags (the level-up and
// the welcome story) are sent as 1 once and as 0 after.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"
#include "sample/server/features/Closet.h"
#include "sample/server/features/Gacha.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Titles.h"

namespace {

constexpr int kRoomGenre = 9;
enum Status { kPlaying = 0, kMember = 1, kNoMember = 2, kTrialEnd = 3, kLapsedWithinAMonth = 4, kLapsedLonger = 5 };
enum Popup { kNoPopup = 0, kTrialEndPopup = 1, kResetAhead = 2, kResetDone = 3, kTrialFirst = 4 };
constexpr int64_t kMonth = 30 * int64_t{86400};
enum MessageState { kWaiting = 0, kPlayed = 1, kSkipped = 2 };

View Rooms(const Call& call) {
    return call.catalogue.File("myroom");
}

Field Room(const Call& call) {
    return call.reader["myroom"];
}

Field Keeping(const Call& call, int charaId) {
    return Room(call)["charas"][charaId];
}

bool IsMember(const Call& call) {
    return call.reader["pass"]["months"].Int() > 0 || call.reader["pass"]["newMonths"].Int() > 0;
}

// The trial starts at the first visit of a reader without the pass.
int64_t TrialEnd(const Call& call) {
    Field room = Room(call);
    if (!room["trialEnd"].Exists() && !IsMember(call))
        room["trialEnd"] = call.now + Rooms(call)["trial"]["days"].Int(14) * int64_t{86400};
    return room["trialEnd"].Long();
}

// When the pass of a former member lapsed (`pass.endedAt`, Unix seconds); 0 while she holds one or never held one.
// Such a reader has no trial: her room waits for her a month, and then loses its affection.
int64_t Lapsed(const Call& call) {
    return IsMember(call) ? 0 : call.reader["pass"]["endedAt"].Long();
}

bool MayEnter(const Call& call) {
    if (IsMember(call)) return true;
    return Lapsed(call) == 0 && call.now < TrialEnd(call);
}

int Status(const Call& call) {
    if (const int64_t lapsed = Lapsed(call)) return call.now < lapsed + kMonth ? kLapsedWithinAMonth : kLapsedLonger;
    if (!MayEnter(call)) return kTrialEnd;
    if (Room(call)["current"].Int() == 0) return IsMember(call) ? kMember : kNoMember;
    return kPlaying;
}

int LevelMax(View person) {
    return static_cast<int>(person["levels"].Items().size()) + 1;
}

int ScoreMax(View person, int level) {
    const auto levels = person["levels"].Items();
    return level >= 1 && level <= static_cast<int>(levels.size()) ? levels[level - 1].Int() : 0;
}

int Level(Field keeping) {
    return std::max(1, keeping["level"].Int());
}

int64_t BreakLeft(const Call& call, Field keeping) {
    return std::max<int64_t>(0, keeping["breakEnd"].Long() - call.now);
}

std::string Clock(int64_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// The first message that his level has brought and the reader has not answered.
int WaitingMessage(const Call& call, View person) {
    Field keeping = Keeping(call, person["id"].Int());
    if (!keeping["welcomed"].Flag()) return 0;
    for (View message : person["messages"].Items()) {
        if (Level(keeping) < message["level"].Int()) continue;
        if (!keeping["messages"][message["id"].Int()].Exists()) return message["id"].Int();
    }
    return 0;
}

View MessageOf(View person, int storyId) {
    for (View message : person["messages"].Items())
        if (message["id"].Int() == storyId) return message;
    throw ApiError("There is no such message.");
}

// The one-shot flags are taken by the calls that act on them, the room's top call and the tap; any other reply (the
// closet's, the candies', a key's) tells them as they stand, and the room's next start still finds them.
Object CharaInfo(Call& call, View person, bool takesOneShots) {
    const int charaId = person["id"].Int();
    Field keeping = Keeping(call, charaId);
    const int level = Level(keeping);
    const std::string key = person["key"].Text();
    const ClosetLook look = LookOf(call, charaId);
    Object info{{"m_title_id", person["title"].Int()},
                {"m_chara_id", charaId},
                {"m_myroom_chara_dress_id", look.dressId},
                {"level", level},
                {"level_max", LevelMax(person)},
                {"score_now", keeping["score"].Int()},
                {"score_max", ScoreMax(person, level)},
                {"limit_time", Clock(BreakLeft(call, keeping))},
                {"until_the_break", Rooms(call)["tapsPerBreak"].Int() - keeping["taps"].Int()},
                {"until_the_break_max", Rooms(call)["tapsPerBreak"].Int()},
                {"bg_file_name", look.background},
                {"bgm", look.music},
                {"room_name", person["room"].Text()},
                {"memory_new_flag", keeping["memoryNew"].Int()},
                {"closet_new_flag", keeping["closetNew"].Int()},
                {"first_gstory_id", person["welcome"].Int()},
                {"story_new_flag", keeping["storyNew"].Int()},
                {"reward_remaining_count", ClipsLeft(call, charaId)},
                {"lite_flag", person["lite"].Flag() ? 1 : 0}};
    // Sent once, then as 0: the level-up and what it brought.
    info["notice_flag"] = keeping["levelUp"].Flag() ? 1 : 0;
    if (keeping["levelUp"].Flag()) {
        info["release_category_list"] = keeping["released"].Copy();
        info["release_gstory_id"] = keeping["releasedStory"].Int();
        if (takesOneShots) keeping["levelUp"] = false;
    } else {
        info["release_category_list"] = Array{};
        info["release_gstory_id"] = 0;
    }
    info["first_flag"] = keeping["welcomed"].Flag() || person["welcome"].Int() == 0 ? 0 : 1;
    if (takesOneShots) keeping["welcomed"] = true;

    const int waiting = WaitingMessage(call, person);
    info["compel_message_flag"] = waiting != 0;
    info["compel_message_id"] = waiting;
    info["compel_message_popup_title"] = waiting ? MessageOf(person, waiting)["title"].Text() : "";
    info["compel_message_popup_sentence"] = waiting ? MessageOf(person, waiting)["sentence"].Text() : "";
    info["compel_message_memory_flag"] = 0;
    return info;
}

// His faces in the outfit he wears.
Array Faces(const Call& call, View person) {
    const std::string pictures = LookOf(call, person["id"].Int()).pictures;
    Array faces;
    for (auto [face, expression] : Rooms(call)["faces"].Members())
        faces.push_back(Object{{"face_type", std::stoi(face)}, {"img", pictures + "/face" + face + ".png"}});
    return faces;
}

// What the dialogue packs he has on say.
Array Comments(const Call& call, View person) {
    Array comments;
    for (View comment : LookOf(call, person["id"].Int()).comments) {
        const bool hasVoice = !comment["voice"].Text().empty();
        comments.push_back(Object{
            {"comment_id", comment["id"].Int()},
            {"face_type", comment["face"].Int()},
            {"comment", comment["text"].Text()},
            {"voice_file", hasVoice ? "myroom/" + person["key"].Text() + "_" + comment["id"].Text() + ".mp3?v=1" : ""},
            {"start_time", comment["start"].Text()},
            {"end_time", comment["end"].Text()}});
    }
    return comments;
}

Array Banners(const Call& call) {
    Array banners;
    for (View banner : Rooms(call)["banners"].Items())
        banners.push_back(Object{{"banner_id", banner["id"].Int()},
                                 {"img", call.catalogue.WeeklyCached(banner["picture"].Text())},
                                 {"type", banner["type"].Int()},
                                 {"data", banner["data"].Text()}});
    return banners;
}

// A month after a pass lapsed every character's level and score start again; what was won stays.
void ResetIfLapsedLong(const Call& call) {
    const int64_t lapsed = Lapsed(call);
    Field room = Room(call);
    if (lapsed == 0 || call.now < lapsed + kMonth || room["resetAt"].Long() >= lapsed + kMonth) return;
    for (const auto& member : room["charas"].Members()) {
        Field chara = room["charas"][member.first];
        for (const char* key : {"level", "score", "taps", "breakEnd", "levelUp"}) chara[key].Remove();
    }
    room["resetAt"] = lapsed + kMonth;
    room["resetTold"] = false;
}

Object EntrancePopup(const Call& call) {
    if (IsMember(call)) {
        // Back with a pass after the reset: told once, at the room's next top call.
        const bool isBack = Room(call)["resetAt"].Exists() && !Room(call)["resetTold"].Flag();
        return Object{{"popup_status", isBack ? kResetDone : kNoPopup}};
    }
    if (const int64_t lapsed = Lapsed(call)) {
        if (call.now >= lapsed + kMonth) return Object{{"popup_status", kNoPopup}};
        return Object{{"date", DateText(lapsed + kMonth)}, {"popup_status", kResetAhead}};
    }
    const View trial = Rooms(call)["trial"];
    return {{"date", DateText(TrialEnd(call))},
            {"popup_status", MayEnter(call) ? kTrialFirst : kTrialEndPopup},
            {"trial_name", trial["name"].Text()},
            {"notice_flag", MayEnter(call) ? 1 : 0},
            {"trial_id", trial["id"].Int()}};
}

bool OthersWaiting(const Call& call, int current) {
    for (View person : Rooms(call)["characters"].Items())
        if (person["id"].Int() != current && WaitingMessage(call, person) != 0) return true;
    return false;
}

// The whole room, as the top call and every call that changes it answer.
Object RoomData(Call& call, bool takesOneShots) {
    ResetIfLapsedLong(call);
    const int current = Room(call)["current"].Int();
    const std::string freeStart = GachaFreeStart(call);
    Object room{{"myroom_status", Status(call)},
                {"entrance_popup", EntrancePopup(call)},
                {"free_gacha_flag", !freeStart.empty()},
                {"free_gacha_start_date", freeStart},
                {"gacha_played_flag", HasPlayedGacha(call) ? 1 : 0},
                {"others_compel_message_flag", OthersWaiting(call, current) ? 1 : 0},
                {"banner_list", Banners(call)}};
    if (takesOneShots && IsMember(call) && Room(call)["resetAt"].Exists()) Room(call)["resetTold"] = true;
    if (current != 0 && Status(call) == kPlaying) {
        View person = RoomCharacter(call, current);
        room["chara_info"] = CharaInfo(call, person, takesOneShots);
        room["chara_image_list"] = Faces(call, person);
        room["comment_list"] = Comments(call, person);
    } else {
        // The entrance has no character's room to name.
        room["chara_info"] = Object{{"room_name", "VIP Room"}};
    }
    return room;
}

Object Top(Call& call) {
    return {{"myroom_data", RoomData(call, true)}};
}

View Current(const Call& call) {
    if (Status(call) != kPlaying) throw ApiError("Your VIP Room is closed.");
    return RoomCharacter(call, Room(call)["current"].Int());
}

// One scoring tap. Taps during a break or at the top level score nothing.
Object Appeal(Call& call) {
    View person = Current(call);
    const int charaId = person["id"].Int();
    if (call.Param("chara_id").Int() != charaId) throw ApiError("He is not in your room now.");
    Field keeping = Keeping(call, charaId);
    const int level = Level(keeping);
    if (BreakLeft(call, keeping) == 0 && level < LevelMax(person)) {
        const int points = Rooms(call)["pointsPerTap"].Int(10);
        keeping["total"] += points;
        keeping["score"] += points;
        if (keeping["score"].Int() >= ScoreMax(person, level)) {
            keeping["score"] -= ScoreMax(person, level);
            keeping["level"] = level + 1;
            if (level + 1 == LevelMax(person)) keeping["score"] = 0;
            keeping["levelUp"] = true;
            const std::string next = std::to_string(level + 1);
            keeping["released"] = person["releases"][next].Exists() ? person["releases"][next].Copy() : Json(Array{});
            const int story = person["levelStories"][next].Int();
            keeping["releasedStory"] = story;
            if (story != 0) keeping["memoryNew"] = 1;
        }
        keeping["taps"] += 1;
        if (keeping["taps"].Int() >= Rooms(call)["tapsPerBreak"].Int()) {
            keeping["taps"] = 0;
            keeping["breakEnd"] = call.now + Rooms(call)["breakSeconds"].Int(3600);
        }
    }
    return Top(call);
}

// A character change (the character alone), or the closet's choice for his room.
Object Setting(Call& call) {
    const int charaId = call.Param("chara_id").Int();
    View person = RoomCharacter(call, charaId);
    if (!MayEnter(call)) throw ApiError("Your VIP Room is closed.");
    if (!IsRoomCharaOpen(call, person)) throw ApiError("Unlock him with a room key first.");
    if (!call.params["setting_type"].Exists()) {
        // The room is reloaded for him: his welcome and level-up are kept for its top call.
        Room(call)["current"] = charaId;
        return {{"setting_result", 1}};
    } else {
        ApplyClosetSetting(call, charaId);
    }
    Object reply{{"myroom_data", RoomData(call, false)}};
    reply["setting_result"] = 1;
    return reply;
}

// Played from its popup (0), skipped (1) or played from the memories (2).
Object AnswerMessage(Call& call) {
    View person = Current(call);
    const int storyId = call.Param("m_gstory_id").Int();
    MessageOf(person, storyId);
    const int type = call.Param("play_message_type").Int();
    Field keeping = Keeping(call, person["id"].Int());
    keeping["messages"][storyId] = type == 1 ? kSkipped : kPlayed;
    if (!keeping["messageDates"][storyId].Exists()) keeping["messageDates"][storyId] = call.now;
    return {};
}

// His levels so far and the points of each.
Response ShowScoreHistory(Call& call) {
    View person = RoomCharacter(call, call.Param("charaid").Int());
    Field keeping = Keeping(call, person["id"].Int());
    Array levels;
    for (int level = 1; const View& points : person["levels"].Items()) {
        levels.push_back(
            Object{{"level", level}, {"points", points.Int()}, {"state", Level(keeping) > level ? ": reached" : ""}});
        ++level;
    }
    return RenderPage(call, "webview/myroom_score_history",
                      {{"name", call.catalogue.GetCharacter(person["id"].Int()).name},
                       {"level", Level(keeping)},
                       {"total", keeping["total"].Int()},
                       {"levels", levels}});
}

void AddToMaster(Call& call, Field master) {
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.roomStories) {
            Object row = StoryRow(story);
            row["geid"] = kRoomGenre;
            master["m_gstory"][story.id].Merge(row);
            if (story.row["presentation"].Text() == "novel")
                master["m_novel"].Add(Object{{"nid", story.id}, {"ngsid", story.id}, {"sgsid", story.id}});
        }
    }
    master["m_genre"].Add(Object{{"id", kRoomGenre}, {"type", kRoomGenre}, {"sort", kRoomGenre}});
}

const Feature kMyRoom([](Routes& routes) {
    routes.Api("/api/myroom_top_api.php", Top);
    routes.Api("/api/myroom_appeal_api.php", Appeal);
    routes.Api("/api/myroom_setting_api.php", Setting);
    routes.Api("/api/post_compel_message_api.php", AnswerMessage);
    routes.Plain("/webview/myroom_score_history.php", ShowScoreHistory);
    routes.MasterBlock(AddToMaster);
});

}  // namespace

View RoomCharacter(const Call& call, int charaId) {
    for (View person : Rooms(call)["characters"].Items())
        if (person["id"].Int() == charaId) return person;
    throw ApiError("There is no such room.");
}

Field RoomKeeping(const Call& call, int charaId) {
    return Keeping(call, charaId);
}

int RoomLevel(Field keeping) {
    return Level(keeping);
}

bool IsRoomCharaOpen(const Call& call, View person) {
    return person["open"].Flag() || Keeping(call, person["id"].Int())["unlocked"].Flag();
}

int RoomWaitingMessage(const Call& call, View person) {
    return WaitingMessage(call, person);
}

Object MyRoomReply(Call& call) {
    return RoomData(call, false);
}

bool MyRoomIsOpen(const Call& call) {
    return MayEnter(call);
}
