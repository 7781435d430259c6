// The bonus chance: after a gacha play, a reader without a monthly pass is offered free plays of that series for
// joining. The next home reply offers it, once; a reader who turns it down is not offered that series again.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Passes.h"

namespace {

View FiguresOf(const Call& call, int seriesId) {
    const View file = call.catalogue.File("bonuschance");
    const View series = file["series"][std::to_string(seriesId)];
    return series.Exists() ? series : file["default"];
}

Object GetBonusChance(Call& call) {
    const int seriesId = call.Param("m_gacha_series_id").Int();
    if (seriesId < 1) throw ApiError("There is no such event.");
    const View figures = FiguresOf(call, seriesId);
    return {{"bonus_free_play_count", figures["free_plays"].Int()}, {"bonus_heart_number", figures["hearts"].Int()}};
}

Object RejectBonusChance(Call& call) {
    const int seriesId = call.Param("m_gacha_series_id").Int();
    call.reader["bonusChance"]["rejected"][std::to_string(seriesId)] = call.now;
    call.reader["bonusChance"]["pending"].Remove();
    return {{"reject_flag", 1}};
}

// A play marks its series under "pending"; a member, or a series turned down, has no offer.
void AddToHome(Call& call, Field home) {
    Field pending = call.reader["bonusChance"]["pending"];
    const int seriesId = pending.Int();
    if (seriesId < 1) return;
    pending.Remove();
    if (IsPassMember(call) || call.reader["bonusChance"]["rejected"][std::to_string(seriesId)].Exists()) return;
    home["bonus_popup_display_gacha_id"] = seriesId;
    call.reader["bonusChance"]["offered"] = seriesId;
}

// The series whose bonus chance was last offered, which the app keeps for the plays it then makes.
void AddToUser(Call& call, Field user) {
    user["bonus_play_gacha_series_id"] = call.reader["bonusChance"]["offered"].Int();
}

const Feature kBonusChance([](Routes& routes) {
    routes.Api("/api/myroom_bonus_chance_api.php", GetBonusChance);
    routes.Api("/api/post_bonus_chance_reject_api.php", RejectBonusChance);
    routes.HomeBlock(AddToHome);
    routes.UserBlock(AddToUser);
});

}  // namespace
