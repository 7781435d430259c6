// Which kinds of push notice the reader has switched on, and for which titles.
#include "sample/server/core/Feature.h"

namespace {

constexpr int kAll = 1, kTitle = 3, kLastKind = 7;

constexpr const char* kRegister = "/api/push_regist_api.php";

Object NoticeRow(int kind, int titleId, int ignore) {
    return {{"m_push_notice_type_id", kind}, {"title_id", titleId}, {"ignore_push_flag", ignore}};
}

// The richer world answers a switch with the one row that changed, as a server that sends changes does.
void AddToUser(Call& call, Field user) {
    if (call.isRichWorld && call.path == kRegister) return;
    Field list = user["u_push_notice_list"];
    list = Array();  // sent even when empty, which masks the app's switches
    if (call.reader["pushNoticesNone"].Flag()) return;
    for (int kind = kAll; kind <= kLastKind; ++kind) {
        list.Add(NoticeRow(kind, 0, call.reader["pushOff"][kind].Int()));
    }
    for (const Title& title : call.catalogue.titles) {
        list.Add(NoticeRow(kTitle, title.id, call.reader["pushTitleOff"][title.id].Int()));
    }
}

Object RegisterPush(Call& call) {
    const int kind = call.Param("push_type").Int();
    const int titleId = call.Param("title_id").Int();
    const int ignore = call.Param("ignore_push_flag").Int();
    if (kind < kAll || kind > kLastKind || (ignore != 0 && ignore != 1)) throw ApiError("No such notice.");
    if (titleId == 0) {
        call.reader["pushOff"][kind] = ignore;
    } else {
        if (kind != kTitle) throw ApiError("Only stories have notices of their own.");
        call.reader["pushTitleOff"][call.catalogue.GetTitle(titleId).id] = ignore;
    }
    call.user["u_push_notice_list_update"] = Array{NoticeRow(kind, titleId, ignore)};
    return {};
}

const Feature kNotifications([](Routes& routes) {
    routes.Api(kRegister, RegisterPush);
    routes.UserBlock(AddToUser);
});

}  // namespace
