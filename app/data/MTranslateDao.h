// Texts in the reader's language, by the id of what they translate. Where there is none, screens show the English.
#pragma once

#include <optional>
#include <string>

#include "app/data/Row.h"
#include "platform/core/Task.h"

struct MTranslateDto {
    void Read(const Json& row);

    int translateId = 0;
    int languageCode = 0;
    std::string word;
    bool hasWord = true;  // false for a null word, which the lookups by id give as none, so that screens show theirs
    int translationType = 0;
    int linkPrimaryId = 0;
};

class MTranslateDao {
public:
    static constexpr int TYPE_TITLE_CAPTION = 1, TYPE_GSTORY_CAPTION = 2, TYPE_MYROOM_CHARA_COMMENT = 3,
                         TYPE_GENERAL_TEXT = 4, TYPE_CHALLENGES_NAME = 5, TYPE_CHALLENGES_DETAILS = 6,
                         TYPE_TITLE_SUB_CATEGORY = 7;

    // Takes "language_code" and "translation_type"; for a story caption "id", for comments "id" and "level".
    static TaskOf<bool> Using(Json sendDic);

    static Row<MTranslateDto> GetDtoByTitleId(int titleId);
    static Row<MTranslateDto> GetDtoByCommentId(int commentId);
    static bool IsGeneralTextListSet() { return !generalTextList.empty(); }
    static std::optional<std::string> GetGeneralTextById(int id);
    static std::optional<std::string> GetChallengeNameById(int id);
    static std::optional<std::string> GetChallengeDetailById(int id);
    static std::optional<std::string> GetTitleSubCategoryById(int id);

    static inline bool isDone = false;
    // The one story caption of the last call.
    static inline Row<MTranslateDto> gstoryCaptionList;
    // Each stays until a reply replaces it.
    static inline Rows<MTranslateDto> titleCaptionList, charaCommentList, generalTextList, challengeNameList,
        challengeDetailsList, titleSubCategoryList;
};
