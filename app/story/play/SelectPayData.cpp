/*
 * Turns the reply to a story start into typed records. `DicToObj` is the way in: it reads the
 * top-level values, then the selectors, each of which reads its own choices, and last the
 * tutorial. Numbers go through `IntAt` and lists through `RecordsOf`, which settle what absent or
 * unfit data becomes.
 */
#include "app/story/play/SelectPayData.h"

#include "engine/Config.h"

namespace {

int IntAt(const Json& dic, std::string_view key, int absent = 0) {
    int value = 0;
    ScriptEngine::Config::AssignFromDictionary(dic, key, value, absent);
    return value;
}

// What is not a list gives no records, and rows that are not objects are dropped: an object, a 5
// and an object give two records.
template <class Record>
std::vector<Record> RecordsOf(const Json& list) {
    std::vector<Record> records;
    if (!list.IsArray()) return records;
    for (const Json& row : list.Items()) {
        if (row.IsObject()) records.push_back(row.To<Record>());
    }
    return records;
}

}  // namespace

void SelectPayData::choiceData::Read(const Json& row) {
    choice_answer = IntAt(row, "choice_answer");
    heart_number = IntAt(row, "heart_number");
    // The default is -1 because 0 would read as a sale price of nothing.
    after_sale_heart_number = IntAt(row, "after_sale_heart_number", -1);
    if (IntAt(row, "is_exchange") == 1) is_exchange = E_ExChangedFlg::exchanged;
}

void SelectPayData::selectorData::Read(const Json& row) {
    sheet_id = IntAt(row, "sheet_id");
    choice_list = RecordsOf<choiceData>(row["choice_list"]);
}

// Searches by `choice_answer`, not by position, so the rows may come in any order or with gaps.
// The first match wins.
std::optional<SelectPayData::choiceData> SelectPayData::selectorData::GetChoice(int choice_index) const {
    const auto found = std::ranges::find(choice_list, choice_index, &choiceData::choice_answer);
    return found == choice_list.end() ? std::nullopt : std::optional(*found);
}

void SelectPayData::selectorTutorialData::Read(const Json& row) {
    sheet_id = IntAt(row, "sheet_id");
    add_heart_number = IntAt(row, "add_heart_number");
    force_choice_answer = IntAt(row, "force_choice_answer");
}

void SelectPayData::DicToObj(const Json& dic) {
    // Both flags tell only that the key is there; its value is not read.
    scenario_choice_story_flag = dic.Has("scenario_choice_story_flag");
    scenario_choice_score_flag = dic.Has("scenario_choice_score_flag");
    scenario_choice_story_end_name = dic.Get("scenario_choice_story_end_name", "");
    scenario_choice_score = IntAt(dic, "scenario_choice_score");
    if (checkExist(dic)) {
        // Made before the rows are read, so a list without usable rows gives an empty map, not
        // none.
        scenario_choice_list.emplace();
        for (const selectorData& selector : RecordsOf<selectorData>(dic["scenario_choice_list"])) {
            // `emplace` keeps the first selector of a sheet and ignores later ones with the same
            // number.
            scenario_choice_list->emplace(selector.sheet_id, selector);
        }
    } else {
        scenario_choice_list.reset();
    }
    // Without a tutorial in the reply, the field keeps what it had. `SetSelectPay` fills a new
    // object each time, so nothing is carried over there.
    if (const Json& tutorial = dic["scenario_choice_tutorial"]; tutorial.IsObject()) {
        scenario_choice_tutorial = tutorial.To<selectorTutorialData>();
    }
}
