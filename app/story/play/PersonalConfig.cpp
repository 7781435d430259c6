/*
 * Moves a chapter's progress and result between JSON, this object and other configurations.
 * `Parse`, `ToHash` and `Merge` each let the base class go first, then walk one shared table of
 * fields, and handle what lies outside the table by hand. `SetSelectPay` keeps the prices from a
 * story start, and the choice getters look them up by sheet number. The lists are held by shared
 * pointers, so a copy or a merge shares them rather than duplicating them.
 */
#include "app/story/play/PersonalConfig.h"

#include "app/data/Reply.h"
#include "engine/player/StoryHandler.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

using ScriptEngine::Config;
using ScriptEngine::StoryHandler;

namespace {

/// The fields that are written and merged as well as read, each with its key.
void ForEachKeptField(auto visit) {
    using P = PersonalConfig;
    // The member types differ (optional text, `Tribool`, `int`), so a visitor must be generic. A
    // line added here takes effect in `ToHash`, `Parse` and `Merge` at once, but not in
    // `ClearScenario`, which names its fields itself.
    visit("next_script_id", &P::NextScriptId);
    visit("next_scenario_id", &P::NextScenarioId);
    visit("next_genre_id", &P::NextGenreId);
    visit("next_gstory_type_id", &P::NextGstoryTypeId);
    visit("next_free_play_flag", &P::IsNextFreePlay);
    visit("clear_flag", &P::IsClear);
    visit("free_play_end_flag", &P::IsFreePlayEnd);
    visit("scenario_play_end_flag", &P::IsPlayEnd);
    visit("scenario_complete_end_flag", &P::IsCompleteEnd);
    visit("one_end_clear_flag", &P::IsOneEndClear);
    visit("popup_dialog_type", &P::IsPopupDialogType);
    visit("serial_gstory_flag", &P::IsSerialStory);
    visit("recommend_count", &P::RecommendCount);
    visit("next_popup_flag", &P::NextPopup);
    visit("gstory_popup_flag", &P::GstoryPopup);
    visit("rating_popup_flag", &P::RatingPopup);
    visit("title_id", &P::TitleId);
    visit("chapter_id", &P::ChapterId);
    visit("next_chapter_id", &P::NextChapterId);
    visit("m_scenario_id", &P::MScenarioId);
}

/// Passes over what is not a list, and over the items that cannot be read.
template <class T>
void Append(const Json& items, std::vector<T>& list) {
    // Items are added behind those already there and duplicates are kept: [10, 20] read twice
    // leaves 10, 20, 10, 20.
    if (!items.IsArray()) return;
    for (const Json& item : items.Items()) ReadReply(item, [&](const Json& row) { list.push_back(row.To<T>()); });
}

}  // namespace

std::shared_ptr<PersonalConfig> PersonalConfig::Current() {
    const Ref<StoryHandler> handler = StoryHandler::Singleton();
    // The cast also gives null when the engine runs on a configuration of another class.
    return handler ? std::dynamic_pointer_cast<PersonalConfig>(handler->GetConfig()) : nullptr;
}

std::string PersonalConfig::ToString() const {
    using ScriptEngine::EnumName;
    return Config::ToString() +
           Format("\tnext_type={0}, next_script={1}, next_scenario={2}\n", NextGstoryTypeId.value_or(""),
                  NextScriptId.value_or(""), NextScenarioId.value_or("")) +
           Format("\tclear={0}, free_play_end={1}, play_end={2}, complete_end={3}\n", EnumName(IsClear),
                  EnumName(IsFreePlayEnd), EnumName(IsPlayEnd), EnumName(IsCompleteEnd)) +
           Format("\tbgm={0}, score={1}/{2}, scorelist={3}\n", EnumName(EnableBgm), Score, BranchScore,
                  Text::Join(*ScoreBaseList, ",")) +
           Format("\trecommendCount={0}, ratingPopup={1}, nextPopup={2}, gstoryPopup={3}\n", RecommendCount,
                  RatingPopup, NextPopup, GstoryPopup) +
           Format("\ttitleId={0}, chapterId={1}, next_chapterId={2}, gstoryId={3}, mScenarioId={4}\n", TitleId,
                  ChapterId, NextChapterId, GstoryId, MScenarioId);
}

// Forgets what follows the script and how it ended. Scores, ids, the lists and the popup numbers
// declared in this class stay as they are.
void PersonalConfig::ClearScenario() {
    Config::ClearScenario();
    NextGstoryTypeId = NextScriptId = NextScenarioId = NextGenreId = std::nullopt;
    // `payment_user_flag` is static, so clearing one configuration resets it for all of them, and
    // `checkPaymentUser` then gives false until a later `Parse` sets it again.
    play_limit_popup_flag = IsNextFreePlay = IsClear = IsFreePlayEnd = IsPlayEnd = IsCompleteEnd = IsOneEndClear =
        payment_user_flag = IsSerialStory = Tribool::FALSE;
}

Json PersonalConfig::ToHash() const {
    Json dic = Config::ToHash();
    ForEachKeptField([&](const char* key, auto field) { AssignToDictionary(dic, key, this->*field); });
    // The base class may already have written the story's id under this key; its value then wins
    // over `GstoryId`. The test therefore has to come after `Config::ToHash`.
    if (!dic.Has(GSTORY_TYPE_PARAM())) AssignToDictionary(dic, GSTORY_TYPE_PARAM(), GstoryId);
    AssignToDictionary(dic, "score_base_list", Json(*ScoreBaseList));
    AssignToDictionary(dic, ERROR_PARAM, Error);
    return dic;
}

void PersonalConfig::Parse(const Json& dic) {
    // Leaves before the base class reads anything, so a reply that is not an object resets no
    // number.
    if (!dic.IsObject()) return;
    Config::Parse(dic);
    ForEachKeptField([&](const char* key, auto field) { AssignFromDictionary(dic, key, this->*field); });
    // An absent score becomes `kNoScore` and not 0, as 0 is a score that can be shown. A reply
    // with neither key leaves `Score` at `kNoScore` and `BranchScore` at 9.
    AssignFromDictionary(dic, "score", Score, kNoScore);
    AssignFromDictionary(dic, "branch_score", BranchScore, kDefaultBranchScore);
    AssignFromDictionary(dic, "total_max_score", TotalMaxScore);
    // Appends to the list itself and not to a copy, so every clone that shares the pointer sees
    // the new marks.
    Append(dic["score_base_list"], *ScoreBaseList);
    AssignFromDictionary(dic, GSTORY_TYPE_PARAM(), GstoryId);
    AssignFromDictionary(dic, "add_heart_number", AddHeartNumber);
    Append(dic["release_album"], *AlbumCgList);
    AssignFromDictionary(dic, "secret_alert_flag", IsSecretAlert);
    AssignFromDictionary(dic, "secret_alert_gstory_type_id", SecretAlertGstoryTypeId);
    AssignFromDictionary(dic, "end_tips_display_flag", IsEndTipsDisplay);
    AssignFromDictionary(dic, "clear_dialog_type", ClearDialogNumber);
    AssignFromDictionary(dic, "secret_dialog_type", SecretDialogNumber);
    AssignFromDictionary(dic, "play_limit_popup_flag", play_limit_popup_flag);
    AssignFromDictionary(dic, "payment_user_flag", payment_user_flag);
}

void PersonalConfig::Merge(const Config& other) {
    Config::Merge(other);
    const auto* b = dynamic_cast<const PersonalConfig*>(&other);
    // A plain engine configuration has nothing more to give; only the base part is merged then.
    if (!b) return;
    ForEachKeptField([&](const char*, auto field) { MergeField(this->*field, b->*field); });
    MergeField(GstoryId, b->GstoryId);
    // Takes over the pointer, so both objects use one list from here on. The list and the two
    // scores replace the old ones unconditionally: a `kNoScore` in `b` also overwrites a real
    // score.
    ScoreBaseList = b->ScoreBaseList;
    Score = b->Score;
    BranchScore = b->BranchScore;
}

bool PersonalConfig::IsNextParametersValid() const {
    // A script that ends the story needs no successor. Otherwise both the story and the script
    // must be named; the scenario is not looked at. Story "12" without a script is thus valid only
    // when `IsClear` or `IsPlayEnd` is true.
    return IsGoingToFinish() || (!NextGstoryTypeId.value_or("").empty() && !NextScriptId.value_or("").empty());
}

int PersonalConfig::NextStory() const {
    // "12" gives 12, while null and the empty text give 0, so a caller cannot tell a missing story
    // from "0".
    return Text::TryParseInt(NextGstoryTypeId.value_or("")).value_or(0);
}

int PersonalConfig::NextScenario() const {
    return Text::TryParseInt(NextScenarioId.value_or("")).value_or(0);
}

void PersonalConfig::SetSelectPay(const Json& dic) {
    IsSelectPayExist = SelectPayData::checkExist(dic);
    // A new object is filled and then swapped in, because clones may still hold the old one. It is
    // set even when the reply has no list, so a `SelectPay` that is not null does not mean that
    // there are prices; `IsSelectPayExist` tells that.
    auto data = std::make_shared<SelectPayData>();
    data->DicToObj(dic);
    SelectPay = data;
}

std::optional<SelectPayData::selectorData> PersonalConfig::GetChoiceData(int sheet_id) const {
    // The order matters, as each test guards the next: no reply yet, a reply without a list, a
    // sheet that is not in it. `at` below would throw for a missing sheet.
    if (!SelectPay || !SelectPay->scenario_choice_list || !SelectPay->scenario_choice_list->contains(sheet_id)) {
        return std::nullopt;
    }
    return SelectPay->scenario_choice_list->at(sheet_id);
}

std::optional<SelectPayData::selectorData> PersonalConfig::GetCurrentChoiceData() const {
    // Needs a running engine: the handler is used here without the null test that `Current` makes.
    return GetChoiceData(StoryHandler::Singleton()->Player.CurrentSheetNumber());
}

std::vector<std::optional<SelectPayData::choiceData>> PersonalConfig::GetCurrentChoiceList(int choice_max) const {
    std::vector<std::optional<SelectPayData::choiceData>> list;
    if (const auto selector = GetCurrentChoiceData()) {
        // The entry at position i is choice i + 1, and a choice without data still takes its place
        // as an empty entry. With `choice_max` 3 and data for choices 1 and 3, the list is data,
        // nothing, data.
        for (int number = 1; number <= choice_max; ++number) list.push_back(selector->GetChoice(number));
    }
    return list;
}
