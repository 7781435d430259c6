// First-time hints, the introduction slides and the title finder.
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

constexpr int kPrologueLayout = 3;

// Every title may be a reader's first; none has an app of its own installed here, so all are recommended.
Object GetTutorialTitles(Call& call) {
    Object titles;
    for (int number = 0; const Title& title : call.catalogue.titles) {
        ++number;
        titles[std::to_string(number)] = Object{{"m_title_id", title.id},
                                                {"caption", title.row["tagline"].Text()},
                                                {"sort_number", number},
                                                {"display_flag", 1},
                                                {"active_scheme_name", "amberwick." + title.domain}};
    }
    return {{"tutorial_title_list", titles},
            {"beginner_flag", call.reader["beginner"].Int()},
            {"forced_play_story_flag", 0},
            {"forced_play_story_title_id", 0}};
}

// A title's prologue is its first story.
void AddPrologues(Call& call, Field master) {
    for (const Title& title : call.catalogue.titles) {
        master["m_title_layout"].Add(Object{{"tid", title.id},
                                            {"type", kPrologueLayout},
                                            {"name", "Prologue"},
                                            {"img", "banner.jpg"},
                                            {"file", std::to_string(title.stories.at(0).id)}});
    }
}

const Feature kTutorials([](Routes& routes) {
    routes.Api("/api/tutorial_regist_api.php", RegisterTutorial);
    routes.Api("/api/get_tutorial_introduction_api.php", GetIntroduction);
    routes.Api("/api/get_title_recommend_api.php", GetTitleQuestion);
    routes.Api("/api/get_tutorial_title_list_api.php", GetTutorialTitles);
    routes.UserBlock(AddToUser);
    routes.MasterBlock(AddPrologues);
});

}  // namespace
