/*
 * Fetches translated texts and finds them by the id of what they translate. Each call clears
 * isDone and the story caption, waits for the reply, and then replaces just the lists which that
 * reply carries, so calls for different types can follow one another. The lookups search those
 * shared lists from the front.
 */
#include "app/data/MTranslateDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

namespace {

Row<MTranslateDto> Find(const Rows<MTranslateDto>& list, int id) {
    return FirstRowWith(list, &MTranslateDto::linkPrimaryId, id);
}

// Gives none both for a missing row and for a null word; a word that came as an empty text is
// still returned.
std::optional<std::string> Word(const Rows<MTranslateDto>& list, int id) {
    Row<MTranslateDto> text = Find(list, id);
    return text && text->hasWord ? std::optional(text->word) : std::nullopt;
}

}  // namespace

void MTranslateDto::Read(const Json& row) {
    row.Required("m_translate_id", translateId);
    row.Required("language_code", languageCode);
    RequiredText(row, "word", word);
    // RequiredText has already turned a null into the empty text, so the difference has to be
    // taken from the raw member.
    hasWord = !row["word"].IsNull();
    row.Required("translation_type", translationType);
    row.Required("link_primary_id", linkPrimaryId);
}

TaskOf<bool> MTranslateDao::Using(Json sendDic) {
    isDone = false;
    gstoryCaptionList = nullptr;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_TRANSLATION, sendDic);
    // Reading stops at the first faulty list, and those before it stay replaced although the call
    // answers false.
    isDone = co_await ReadReplyOrRestart(reply, [](const Json& data) {
        data.Optional("title_caption", titleCaptionList);
        data.Optional("gstory_caption", gstoryCaptionList);
        data.Optional("myroom_chara_comment", charaCommentList);
        data.Optional("general_text", generalTextList);
        data.Optional("challenge_name", challengeNameList);
        data.Optional("challenge_details", challengeDetailsList);
        data.Optional("title_sub_category", titleSubCategoryList);
    });
    co_return isDone;
}

// Hands out the whole row, so a null word shows here as an empty text with hasWord false.
Row<MTranslateDto> MTranslateDao::GetDtoByTitleId(int titleId) {
    return Find(titleCaptionList, titleId);
}

Row<MTranslateDto> MTranslateDao::GetDtoByCommentId(int commentId) {
    return Find(charaCommentList, commentId);
}

std::optional<std::string> MTranslateDao::GetGeneralTextById(int id) {
    return Word(generalTextList, id);
}

std::optional<std::string> MTranslateDao::GetChallengeNameById(int id) {
    return Word(challengeNameList, id);
}

std::optional<std::string> MTranslateDao::GetChallengeDetailById(int id) {
    return Word(challengeDetailsList, id);
}

std::optional<std::string> MTranslateDao::GetTitleSubCategoryById(int id) {
    return Word(titleSubCategoryList, id);
}
