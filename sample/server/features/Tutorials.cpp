// First-time hints, the introduction slides and the title finder.
#include <algorithm>

#include "sample/server/core/Feature.h"

namespace {

constexpr int kLastTutorial = 27;

Object TutorialRow(int titleId, int tutorialId, int flag) {
    return {{"title_id", titleId}, {"tutorial_id", tutorialId}, {"display_flag", flag}};
}

Object RegisterTutorial(Call& call) {
    int titleId = call.Param("title_id").Int(), tutorialId = call.Param("tutorial_id").Int();
    int flag = call.Param("display_flag").Int();
    call.reader["tutorials"][titleId][tutorialId] = flag;
    call.user["u_tutorial_update"] = TutorialRow(titleId, tutorialId, flag);
    return {{"display_flag", flag}};
}

void AddToUser(Call& call, Field user) {
    Array rows;
    for (const auto& [titleId, flags] : call.reader["tutorials"].Members()) {
        for (const auto& [id, flag] : flags.Members()) {
            rows.push_back(TutorialRow(std::stoi(titleId), std::stoi(id), flag.Int()));
        }
    }
    // A hint that the reader's own record names keeps that state.
    const auto isOwn = [&](int titleId, int id) { return call.reader["tutorials"][titleId][id].Exists(); };
    for (int id = 1; id <= kLastTutorial && call.reader["tutorialsDone"].Flag(); ++id) {
        if (!isOwn(0, id)) rows.push_back(TutorialRow(0, id, 1));
        for (const Title& title : call.catalogue.titles) {
            if (!isOwn(title.id, id)) rows.push_back(TutorialRow(title.id, id, 1));
        }
    }
    user["u_tutorial"] = rows;

    Object dates;
    for (const auto& [titleId, at] : call.reader["tutorialTitleDates"].Members()) dates[titleId] = DateText(at.Long());
    // The richer world sends an empty record as an empty list, as some servers do.
    if (!dates.empty()) {
        user["show_tutorial_title_list"] = std::move(dates);
    } else if (call.isRichWorld) {
        user["show_tutorial_title_list"] = Array();
    }

    // A starter pack bought calls off the reminder of its last day, once.
    const View starter = call.catalogue.File("tutorials")["reminders"]["starterPack"];
    Field told = call.reader["reminderCalledOff"];
    if (call.reader["packsBought"][starter["product"].Text()].Int() > 0 && !told.Flag()) {
        user["cancel_limited_id"] = starter["limitedItemId"].Int();
        told = 1;
    }
}

Object GetIntroduction(Call& call) {
    View slides = call.catalogue.File("tutorials")["introductions"][call.Param("tutorial_type").Int()];
    return {{"tutorial_info_list", Each(slides.Items(), [](View path) {
                 return Object{{"item_file_name", path.Text()}};
             })}};
}

Object GetTitleQuestion(Call& call) {
    View question = call.catalogue.File("tutorials")["questions"][call.params["m_title_recommend_question_id"].Int(1)];
    if (!question.Exists()) throw ApiError("There is no such question.");
    Array answers = Each(question["answers"].Items(), [&](View answer) {
        int titleId = answer["title"].Int();
        return Object{{"answer_image_name", answer["picture"].Text()},
                      {"next_m_title_recommend_question_id", answer["next"].Int()},
                      {"title_id", titleId},
                      {"title_caption", titleId ? call.catalogue.GetTitle(titleId).row["description"].Text() : ""}};
    });
    return {{"title_recommend_info", Object{{"display_message", question["text"].Text()}, {"question_list", answers}}}};
}

constexpr int64_t kHour = 3600;

// Seconds from now to the last day of a limited pack's offer, which runs its hours from the reader's first sight of it
// as the shop counts them; 0 once it is bought, over, or no longer has a day to run.
int64_t UntilLastDay(const Call& call, View reminder) {
    const std::string product = reminder["product"].Text();
    if (call.reader["packsBought"][product].Int() > 0) return 0;
    const View shop = call.catalogue.File("shop");
    for (const char* list : {"point_item", "heart_item"}) {
        for (View item : shop[list].Items()) {
            if (item["product_id"].Text() != product) continue;
            Field firstSeen = call.reader["offersSeen"][product];
            if (!firstSeen.Exists()) firstSeen = call.now;
            const int64_t hours = item["limited_item_info"]["limited_hours"].Long() - reminder["hoursBeforeEnd"].Long();
            return std::max<int64_t>(firstSeen.Long() + hours * kHour - call.now, 0);
        }
    }
    return 0;
}

// In the richer world the list of first titles also brings the reminders of the beginner's offers: the last days of
// the starter packs of coins and of hearts (the app books only the first of the two), and the beginner's reading
// tickets still to come. `beginnerPushes` lays single cases over them, each key as the list sends it, null among them.
void AddReminders(const Call& call, Object& reply) {
    if (call.isRichWorld) {
        const View reminders = call.catalogue.File("tutorials")["reminders"];
        if (const int64_t wait = UntilLastDay(call, reminders["starterPack"]); wait > 0) {
            reply["local_push"] =
                Object{{"limited_item_id", reminders["starterPack"]["limitedItemId"].Int()}, {"push_time", wait}};
        }
        if (const int64_t wait = UntilLastDay(call, reminders["heartPack"]); wait > 0) {
            reply["local_push_heart"] = Object{{"push_time", wait}};
        }
        const View tickets = reminders["beginnerTickets"];
        const auto push = [&](const char* hours) {
            return Object{{"m_get_item_id", tickets["item"].Int()}, {"push_time", tickets[hours].Long() * kHour}};
        };
        reply["local_push_beginner_ticket"] = Object{{"beginner_ticket_push", push("secondAfterHours")},
                                                     {"beginner_ticket_next_push", push("thirdAfterHours")}};
    }
    for (const auto& [key, value] : call.reader["beginnerPushes"].Members()) reply[key] = value.Copy();
}

// Every title may be a reader's first; none has an app of its own installed here, so all are recommended.
Object GetTutorialTitles(Call& call) {
    Object titles;
    for (int number = 0; const Title& title : call.catalogue.titles) {
        ++number;
        // The day the list first showed the title, from which its page counts before it puts its guide first.
        if (Field shown = call.reader["tutorialTitleDates"][title.id]; !shown.Exists()) shown = call.now;
        titles[std::to_string(number)] = Object{{"m_title_id", title.id},
                                                {"caption", title.row["tagline"].Text()},
                                                {"sort_number", number},
                                                {"display_flag", 1},
                                                {"active_scheme_name", "amberwick." + title.domain}};
    }
    Object reply{{"tutorial_title_list", titles},
                 {"beginner_flag", call.reader["beginner"].Int()},
                 {"forced_play_story_flag", 0},
                 {"forced_play_story_title_id", 0}};
    AddReminders(call, reply);
    return reply;
}

const Feature kTutorials([](Routes& routes) {
    routes.Api("/api/tutorial_regist_api.php", RegisterTutorial);
    routes.Api("/api/get_tutorial_introduction_api.php", GetIntroduction);
    routes.Api("/api/get_title_recommend_api.php", GetTitleQuestion);
    routes.Api("/api/get_tutorial_title_list_api.php", GetTutorialTitles);
    routes.UserBlock(AddToUser);
});

}  // namespace
