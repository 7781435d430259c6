// The calls of the start screen, and the configuration that they bring.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Campaigns.h"

namespace {

Object CheckPlayStatus(Call& call) {
    // The refusal text decides alone: empty lets the reader play, anything else sets play_flag to
    // 0 and is sent as the message.
    std::string refusal = call.reader["refusal"].Text();
    return {{"play_flag", refusal.empty() ? 1 : 0},
            {"android_play_check_flag", 1},
            {"message", refusal},
            {"android_age_signal_check_flag", call.reader["ageCheck"].Int()}};
}

Object Top(Call& call) {
    return {{"movie_flag", call.reader["openingMovie"].Int(1)}, {"campaign_list", CampaignList(call)}};
}

void AddToConfig(Call& call, Field config) {
    // The file is merged first, so that the two values set below replace any of the same name in
    // it.
    config.Merge(call.catalogue.File("configuration").Copy());
    config["src_domain"] = call.site.origin + "/";
    config["m_policy_version"] = call.reader["policyVersion"].Text("1");
}

void AddToUser(Call& call, Field user) {
    user["now_datetime"] = DateText(call.now);
    user["player_type"] = call.reader["playerType"].Int(1);
    user["user_install_type"] = call.reader["installType"].Int(1);
}

void AddSwitches(Call& call, Field master) {
    for (const auto& [name, row] : call.catalogue.File("switches").Members()) {
        // The reader's own switch is asked first, with the catalogue's `on` as the value to fall
        // back on. A row with `sub` goes to m_function_s and carries both numbers; one without
        // goes to m_function_l with `main` alone.
        Object entry{{"m_function_l_id", row["main"].Int()},
                     {"enable_flag", call.reader["switches"][name].Flag(row["on"].Flag())}};
        if (row["sub"].Exists()) entry["m_function_s_id"] = row["sub"].Int();
        master[row["sub"].Exists() ? "m_function_s" : "m_function_l"].Add(entry);
    }
}

const Feature kStartUp([](Routes& routes) {
    routes.Api("/api/check_play_status_api.php", CheckPlayStatus, {.anyone = true, .quiet = true});
    routes.Api("/api/comeback_bonus_regist_api.php", Acknowledge);
    routes.Api("/api/user_api.php", Acknowledge, {.config = true});
    routes.Api("/api/top_api.php", Top, {.quiet = true, .master = true});
    routes.ConfigBlock(AddToConfig);
    routes.UserBlock(AddToUser);
    routes.MasterBlock(AddSwitches);
});

}  // namespace
