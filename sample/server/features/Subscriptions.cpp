// The monthly pass: its history, and the kind of monthly bonus that a member of the custom pass chose.
#include "sample/server/core/Feature.h"

namespace {

Object GetHistory(Call& call) {
    Array history;
    const auto rows = call.reader["passLedger"].Items();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // On a reader's date, which the app shows as it comes.
        Json entry = row->Copy();
        if (const auto* date = entry.as_object().if_contains("date"); date && date->is_string()) {
            entry.as_object()["date"] = ShownDateText(std::string_view(date->as_string()));
        }
        history.push_back(std::move(entry));
    }
    return {{"u_subscription_history", history}};
}

// The choice is one of the shop's bonuses, by its id; the member receives its kind from the next month on.
Object SelectBonus(Call& call) {
    const int entry = call.Param("m_subscription_select_id").Int();
    Field pass = call.reader["pass"];
    if (pass["newMonths"].Int() < 1) throw ApiError("Only members of the Custom Monthly Access Pass choose a bonus.");
    for (const View& bonus : call.catalogue.File("shop")["passes"]["bonuses"].Items()) {
        if (bonus["subscription_select_id"].Int() != entry) continue;
        const int kind = bonus["type"].Int();
        pass["bonusKind"] = kind;
        return {{"subscription_select_type", kind}};
    }
    throw ApiError("There is no such bonus.");
}

const Feature kSubscriptions([](Routes& routes) {
    routes.Api("/api/get_subscription_history_api.php", GetHistory);
    routes.Api("/api/post_subscription_select_api.php", SelectBonus);
});

}  // namespace
