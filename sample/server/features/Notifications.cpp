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

const Feature kNotifications([](Routes& routes) { routes.UserBlock(AddToUser); });

}  // namespace
