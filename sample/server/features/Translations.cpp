// French and German texts, from catalogue/translations/.
#include "sample/server/core/Feature.h"

namespace {

// Answers one call with the texts of a language and a kind, read from that language's catalogue
// file. GetTranslation checks the kind before Rows looks it up, and Rows turns each entry of the
// section into a row.
constexpr int kStoryCaption = 2, kChallengeName = 5, kChallengeDetails = 6;

const std::map<int, std::string> kLanguages = {{1, "fr"}, {2, "de"}};
const std::map<int, std::string> kKinds = {
    {1, "title_caption"},     {kStoryCaption, "gstory_caption"},  {3, "myroom_chara_comment"},
    {4, "general_text"},      {kChallengeName, "challenge_name"}, {kChallengeDetails, "challenge_details"},
    {7, "title_sub_category"}};

// An unknown language gives an empty list, but an unknown kind would make at() throw, so callers
// check it first.
Array Rows(Call& call, int language, int kind) {
    if (!kLanguages.contains(language)) return {};
    View texts = call.catalogue.File("translations/" + kLanguages.at(language))[kKinds.at(kind)];
    return Each(texts.Members(), [&](const auto& text) {
        int id = std::stoi(text.first);
        // Text 12 of kind 2 in language 1 becomes 1221. The ids stay distinct only while kinds and
        // languages are single digits.
        return Object{{"m_translate_id", id * 100 + kind * 10 + language},
                      {"language_code", language},
                      {"word", text.second.Text()},
                      {"translation_type", kind},
                      {"link_primary_id", id}};
    });
}

Object GetTranslation(Call& call) {
    int language = call.Param("language_code").Int();
    int kind = call.Param("translation_type").Int();
    if (!kKinds.contains(kind)) throw ApiError("There is no such kind of translation.");

    Object data;
    if (kind == kStoryCaption) {
        // A story caption is sent as a single row, not a list, and its key is left out when no row
        // has the requested id.
        for (const Json& row : Rows(call, language, kind)) {
            if (View(row)["link_primary_id"].Int() == call.Param("id").Int()) data[kKinds.at(kind)] = row;
        }
        return data;
    }
    data[kKinds.at(kind)] = Rows(call, language, kind);
    // The challenge list asks once and shows both.
    if (kind == kChallengeName) data[kKinds.at(kChallengeDetails)] = Rows(call, language, kChallengeDetails);
    return data;
}

const Feature kTranslations([](Routes& routes) { routes.Api("/api/get_translation_api.php", GetTranslation); });

}  // namespace
