// Opening and closing scripts: which one plays, and what follows it.
#include "sample/server/features/Reading.h"

#include "sample/server/core/Feature.h"
#include "sample/server/core/Fields.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Progress.h"
#include "sample/server/features/Waits.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int kStillPicture = 1;
constexpr int kPictureCard = 2, kStoryCard = 3;

bool MayRead(const Call& call, const Script& script) {
    return MayOpen(call, script.chapter) && (!script.IsEnding() || Progress(call, script.story).Ending() == script.id);
}

Script ReadableScript(const Call& call, int id) {
    Script script = Script::Get(call.catalogue, id);
    if (!MayRead(call, script)) throw ApiError("This chapter is not open yet.");
    return script;
}

int ResumedScript(const Call& call, const Story& story) {
    int position = Progress(call, story).Position();
    bool canGoOn = position && MayRead(call, Script::Get(call.catalogue, position));
    return canGoOn ? position : Script::OpeningOf(story.chapters.at(0));
}

// The screens that start a story send whichever id they have, and 0 for the others.
int WantedScript(const Call& call) {
    if (int id = call.params["scenario_id"].Int()) return id;
    if (int id = call.params["chapter_id"].Int()) return Script::OpeningOf(call.catalogue.GetChapter(id));
    if (int id = call.params["gstory_id"].Int()) return ResumedScript(call, call.catalogue.GetStory(id));
    return ResumedScript(call, call.catalogue.GetTitle(call.Param("title_id").Int()).stories.at(0));
}

const Chapter* NextChapter(const Script& script) {
    const std::vector<Chapter>& chapters = script.story.chapters;
    return script.chapter.number < std::ssize(chapters) ? &chapters[script.chapter.number] : nullptr;
}

bool LeadsToEnding(const Script& script) {
    return !script.IsEnding() && &script.chapter == &script.story.chapters.back() &&
           script.story.row["endings"].Exists();
}

Object With(Object reply, const Object& more) {
    reply.insert(more.begin(), more.end());
    return reply;
}

Object Identity(const Script& script) {
    return {{"title_id", script.title.id},
            {"title_name", script.title.name},
            {"gstory_id", script.story.id},
            {"chapter_id", script.chapter.id},
            {"chapter_no", script.chapter.number},
            {"chapter_name", script.chapter.name},
            {"play_mode", script.story.row["presentation"].Text() == "novel" ? 2 : 1}};
}

// A null score keeps the love meter away.
Object Meter(const Story& story, const Standing& standing) {
    View meter = story.row["meter"];
    return {{"score", meter.Exists() ? Json(standing.score) : Json()},
            {"branch_score", meter["goal"].Int(meter["max"].Int())},
            {"total_max_score", meter["max"].Int()},
            {"score_display_type", !meter.Exists()                  ? 0
                                   : meter["style"].Text() == "rod" ? 2
                                                                    : 1}};
}

// The rich world sends the play mode as text and the script as a number, and lists a zone twice, as a server that
// gives each ending's threshold may.
void ScriptInRicherForms(Object& reply) {
    reply["play_mode"] = std::to_string(reply["play_mode"].as_int64());
    reply["script_id"] = std::stoi(reply["script_id"].as_string().c_str());
    if (auto* zones = reply["score_base_list"].if_array(); zones && !zones->empty())
        zones->insert(zones->begin(), zones->front());
}

Object GetScript(Call& call) {
    const Script script = ReadableScript(call, WantedScript(call));
    // A chapter told otherwise than its story has a script of its own, under another name (`script` of its row).
    const View own = script.IsEnding() ? View() : script.chapter.row["script"];
    Object reply{{"scenario_id", script.id},
                 {"script_id", std::to_string(own.Exists() ? own.Int() : script.id)},
                 {"score_base_list", script.story.row["meter"]["zones"].Copy()}};
    reply = With(With(reply, Identity(script)), Meter(script.story, Progress(call, script.story).Before(script.id)));
    if (call.isRichWorld) ScriptInRicherForms(reply);
    return reply;
}

// The sample stories are in English only.
Object GetTranslatedScript(Call& call) {
    return {{"translated_domain", ""}, {"translated_file_path", call.Param("src_file_path").Text()}};
}

Object FollowingScripts(const Call& call, const Script& script) {
    Object ids;
    auto add = [&](int id) { ids[std::to_string(id)] = std::to_string(id); };
    if (LeadsToEnding(script)) {
        for (const View& ending : script.story.row["endings"].Items()) add(ending["script"].Int());
    } else if (const Chapter* next = NextChapter(script); next && MayOpen(call, *next)) {
        add(Script::OpeningOf(*next));
    }
    return ids;
}

Object StartScript(Call& call) {
    const Script script = RequestedScript(call);
    Progress(call, script.story).Start(script);
    Object reply{{"contents_name", script.title.name},
                 {"story_name", script.story.name},
                 {"m_scenario_id", script.id},
                 {"now_gstory_id", script.story.id},
                 {"story_type_id", script.story.row["storyType"].Int()},
                 {"chapter_story_type_id", script.ChapterStoryType()},
                 {"following_next_script_id", FollowingScripts(call, script)}};
    return With(With(reply, Identity(script)), PaidChoices(call, script));
}

// The app keeps a flag that a reply leaves out and resets such a number, so every reply names them all.
Object PlainEnd(const Script& script) {
    Object reply{{"title_id", script.title.id},
                 {"gstory_type_id", script.story.id},
                 {"next_gstory_type_id", script.story.id},
                 {"chapter_id", script.chapter.id},
                 {"m_scenario_id", script.id},
                 {"next_script_id", ""},
                 {"secret_alert_gstory_type_id", ""},
                 {"release_album", Array()}};
    for (const char* key :
         {"next_scenario_id",   "next_chapter_id",        "next_free_play_flag",        "clear_flag",
          "free_play_end_flag", "scenario_play_end_flag", "scenario_complete_end_flag", "one_end_clear_flag",
          "secret_alert_flag",  "end_tips_display_flag",  "clear_dialog_type",          "secret_dialog_type",
          "popup_dialog_type",  "recommend_count",        "rating_popup_flag",          "next_popup_flag",
          "gstory_popup_flag",  "add_heart_number",       "serial_gstory_flag",         "play_limit_popup_flag",
          "payment_user_flag"}) {
        reply[key] = 0;
    }
    return reply;
}

// Reading goes straight on unless the chapter is locked. Then the app offers the way to open it.
void GoOn(Call& call, const Script& next, Object& reply) {
    Progress(call, next.story).MoveTo(next.id);
    reply["next_scenario_id"] = next.id;
    reply["next_chapter_id"] = next.chapter.id;
    if (MayOpen(call, next.chapter)) {
        reply["next_script_id"] = std::to_string(next.id);
        return;
    }
    reply["scenario_play_end_flag"] = reply["free_play_end_flag"] = 1;
    reply[next.story.sold == "wait" ? "play_limit_popup_flag" : "gstory_popup_flag"] = 1;
}

// A chapter of a free offer ends there: the reader goes back to the offer for the next.
bool IsOfOffer(const Call& call) {
    return call.path == "/api/story_end_daily_free_api.php" || call.path == "/api/story_end_random_free_api.php";
}

// The view that plays a chapter plays the next one too, so a chapter told otherwise (a chat after a novel's chapter)
// is not gone on to: the reading ends before it, and the clear screen opens it in its own view.
bool IsToldOtherwise(const Call& call, const Script& script, const Chapter& next) {
    return Script::Get(call.catalogue, Script::OpeningOf(next)).ChapterStoryType() != script.ChapterStoryType();
}

void StopBefore(Call& call, const Script& next, Object& reply) {
    Progress(call, next.story).MoveTo(next.id);
    reply["next_scenario_id"] = next.id;
    reply["next_chapter_id"] = next.chapter.id;
    reply["scenario_play_end_flag"] = 1;
}

void GiveAlbumPicture(Call& call, const Script& script, Object& reply) {
    const Progress progress(call, script.story);
    bool isBestEnding = BestEnding(script.story)["script"].Int(script.id) == script.id;
    if (!isBestEnding || progress.HasAlbumPicture()) return;
    progress.GiveAlbumPicture();
    reply["release_album"] = Array{AlbumEntry(call, script.story)};
    reply["clear_dialog_type"] = kPictureCard;
}

void ReleaseSecrets(Call& call, const Script& script, Object& reply) {
    const Progress progress(call, script.story);
    for (const Chapter& secret : script.story.secretChapters) {
        if (progress.IsReleased(secret) || !progress.Total().Reaches(secret.row)) continue;
        progress.Release(secret);
        reply["secret_dialog_type"] = kStoryCard;
        reply["clear_dialog_type"] = 0;  // the app shows one card, and would prefer this one
        call.user["is_secret_chapter_release"] = 1;
        call.user["secret_chapter_first_scenario"] =
            Object{{"m_scenario_id", Script::OpeningOf(secret)}, {"chapter_story_type", script.ChapterStoryType()}};
    }
}

// What a campaign gives at a story's next end, once: hearts (`endGains.STORY.hearts`) and a coupon
// (`endGains.STORY.coupon`, its id), both the reader's before the reply tells of them.
void GiveEndGains(const Call& call, const Script& script, Object& reply) {
    Field gains = call.reader["endGains"][std::to_string(script.story.id)];
    if (!gains.Exists()) return;
    if (const int hearts = gains["hearts"].Int(); hearts > 0) {
        Grant(call, kHearts, hearts, 0, "At the end of " + script.story.name);
        reply["add_heart_number"] = hearts;
    }
    if (const int coupon = gains["coupon"].Int(); coupon > 0) {
        call.reader["coupons"][std::to_string(coupon)] += 1;
        const View terms = call.catalogue.File("coupons")[std::to_string(coupon)];
        reply["get_coupon_data"] = Array{Object{{"m_get_item_id", coupon},
                                                {"coupon_type", std::max<int>(terms["type"].Int(), 1)},
                                                {"condition_type", "reading"},
                                                {"coupon_name", terms["name"].Text()},
                                                {"count", 1}}};
    }
    gains.Remove();
}

// In the richer world the affection that a finished story brought its character is told at the next home start.
void NoteAffection(const Call& call, const Script& script) {
    if (!call.isRichWorld || !script.story.row["meter"].Exists()) return;
    call.reader["affectionNotice"] = Object{{"chara", script.story.characterId},
                                            {"story", script.story.id},
                                            {"score", Progress(call, script.story).Before(script.id + 1).score}};
}

// Told once; the richer world says so with a null when there is nothing to tell.
void AddAffectionNotice(Call& call, Field home) {
    Field notice = call.reader["affectionNotice"];
    if (notice.Exists()) {
        home["notice_data"] = Object{{"m_chara_id", notice["chara"].Int()},
                                     {"m_gstory_id", notice["story"].Int()},
                                     {"score", notice["score"].Int()}};
        notice.Remove();
    } else if (call.isRichWorld && !home["notice_data"].Exists()) {
        home["notice_data"] = nullptr;
    }
}

void Finish(Call& call, const Script& script, Object& reply) {
    NoteAffection(call, script);
    Progress(call, script.story).MoveTo(0);
    reply["clear_flag"] = reply["scenario_play_end_flag"] = 1;
    if (script.chapter.isSecret) return;
    reply["rating_popup_flag"] = Progress(call, script.story).IsFinished() ? 0 : 1;
    GiveAlbumPicture(call, script, reply);
    GiveEndGains(call, script, reply);
    ReleaseSecrets(call, script, reply);
    // A story may lead on to another, whose first episode is offered.
    if (const View next = script.story.row["nextStory"]; next.Exists()) {
        const Story& story = call.catalogue.GetStory(next.Int());
        reply["next_popup_flag"] = 1;
        reply["next_gstory_type_id"] = story.id;
        reply["next_scenario_id"] = Script::OpeningOf(story.chapters.at(0));
    }
    // The next story of a series is sold at the end of the one before.
    if (const View next = script.story.row["series"]; next.Exists()) {
        const Story& story = call.catalogue.GetStory(next.Int());
        reply["serial_gstory_flag"] = 1;
        reply["next_gstory_type_id"] = story.id;
        reply["next_chapter_id"] = story.chapters.at(0).id;
    }
}

// A reader who chose to read on without being asked pays for a waiting chapter at its start.
void ReadOnWithoutWaiting(Call& call, const Chapter& next, Object& reply) {
    if (!ReleaseNow(call, next)) return;
    reply["next_script_id"] = std::to_string(Script::OpeningOf(next));
    reply["scenario_play_end_flag"] = reply["free_play_end_flag"] = reply["play_limit_popup_flag"] = 0;
}

Object EndScript(Call& call) {
    const Script script = RequestedScript(call);
    const Progress progress(call, script.story);
    progress.ForgetAnswers(script);
    // Each choice made, by its sheet: {"SHEET": NUMBER}.
    const View answers = call.params["choice_answer"];
    if (answers.Exists() && !answers.Copy().is_object()) throw ApiError("The choices could not be read.");
    for (const auto& [sheet, number] : answers.Members()) {
        int sheetId = 0, chosen = 0;
        try {
            sheetId = IdText(sheet);
            chosen = number.Int();
        } catch (const std::exception&) {
            throw ApiError("The choices could not be read.");
        }
        progress.Answer(script, sheetId, chosen);
    }

    Object reply = PlainEnd(script);
    if (LeadsToEnding(script)) {
        GoOn(call, Script::Get(call.catalogue, progress.Ending()), reply);
    } else {
        if (const Chapter* next = NextChapter(script);
            next && (IsOfOffer(call) || IsToldOtherwise(call, script, *next))) {
            StopBefore(call, Script::Get(call.catalogue, Script::OpeningOf(*next)), reply);
        } else if (next) {
            GoOn(call, Script::Get(call.catalogue, Script::OpeningOf(*next)), reply);
        } else {
            Finish(call, script, reply);
        }
        progress.Clear(script.chapter);
        const Chapter* next = NextChapter(script);
        if (next && call.params["story_skip_flag"].Int() == 1 && reply["play_limit_popup_flag"].as_int64() == 1) {
            ReadOnWithoutWaiting(call, *next, reply);
        }
    }
    return With(reply, Meter(script.story, progress.Before(script.id + 1)));
}

const Feature kReading([](Routes& routes) {
    routes.Api("/api/get_script_api.php", GetScript);
    routes.Api("/api/get_translate_script_api.php", GetTranslatedScript);
    routes.Api("/api/story_start_api.php", StartScript);
    routes.Api("/api/story_end_api.php", EndScript);
    routes.Api("/api/story_end_daily_free_api.php", EndScript);
    routes.Api("/api/story_end_random_free_api.php", EndScript);
    routes.HomeBlock(AddAffectionNotice);
});

}  // namespace

Script RequestedScript(const Call& call) {
    return ReadableScript(call, call.Param("scenario_id").Int());
}

Object AlbumEntry(const Call& call, const Story& story) {
    std::string picture =
        call.catalogue.GetTitle(story.titleId).Path("stories/" + std::to_string(story.id) + "/still.jpg");
    return {{"m_album_id", story.id},
            {"m_gstory_id", story.id},
            {"release_flag", Progress(call, story).HasAlbumPicture() ? 1 : 0},
            {"album_type", kStillPicture},
            {"thumbnail_file_name", call.catalogue.WeeklyCached(picture)},
            {"download_file_name", picture},
            {"secret_flag", 0}};
}
