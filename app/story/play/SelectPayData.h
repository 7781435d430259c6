// What the choices of one script cost, as the reply to its start gives it.
#pragma once

#include <map>
#include <optional>

#include "platform/data/Json.h"

struct SelectPayData {
    struct choiceData {
        enum class E_ExChangedFlg { not_exchanged, exchanged };

        void Read(const Json& row);
        bool IsBought() const { return is_exchange == E_ExChangedFlg::exchanged; }

        int choice_answer = 0;  // counted from 1
        int heart_number = 0;   // 0 or less is free
        E_ExChangedFlg is_exchange = E_ExChangedFlg::not_exchanged;
        int after_sale_heart_number = -1;  // negative without a sale
    };

    struct selectorData {
        void Read(const Json& row);
        std::optional<choiceData> GetChoice(int choice_index) const;  // counted from 1

        int sheet_id = 0;
        std::vector<choiceData> choice_list;
    };

    struct selectorTutorialData {
        void Read(const Json& row);

        int sheet_id = 0;
        int add_heart_number = 0;     // the gift that pays for the choice
        int force_choice_answer = 0;  // the only choice that can be taken, counted from 1
    };

    static bool checkExist(const Json& dic) { return dic.Has("scenario_choice_list"); }

    /// Passes over whatever is of the wrong kind.
    void DicToObj(const Json& dic);

    std::optional<std::map<int, selectorData>> scenario_choice_list;  // by sheet; none when the reply had no list
    std::optional<selectorTutorialData> scenario_choice_tutorial;
    bool scenario_choice_story_flag = false;
    /// The story has a special ending of this name, which lies so many points away.
    bool scenario_choice_score_flag = false;
    std::string scenario_choice_story_end_name;
    int scenario_choice_score = 0;
};
