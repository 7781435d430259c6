// Which kinds of push notice the reader has switched on.
#include "sample/server/core/Feature.h"

namespace {

constexpr int kLastKind = 7;

void AddToUser(Call& call, Field user) {
    for (int kind = 1; kind <= kLastKind; ++kind) {
        user["u_push_notice_list"].Add(Object{{"m_push_notice_type_id", kind},
                                              {"title_id", 0},
                                              {"ignore_push_flag", call.reader["pushOff"][kind].Int()}});
    }
}

// Switches one kind on (0) or off (1).
Object Register(Call& call) {
    const int kind = call.Param("push_type").Int();
    if (kind < 1 || kind > kLastKind) throw ApiError("There is no such notice.");
    call.reader["pushOff"][kind] = call.Param("ignore_push_flag").Int() == 1 ? 1 : 0;
    return {};
}

const Feature kNotifications([](Routes& routes) {
    routes.Api("/api/push_regist_api.php", Register);
    routes.UserBlock(AddToUser);
});

}  // namespace
