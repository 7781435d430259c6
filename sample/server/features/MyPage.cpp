// My page's link buttons, from catalogue/personal.json.
#include "sample/server/core/Feature.h"

namespace {

Object GetMyPage(Call& call) {
    const View links = call.catalogue.File("personal")["links"];
    Object list;
    for (const char* key : {"line", "site", "twitter"}) {
        list[std::string(key) + "_link_image"] = links[key]["image"].Text();
        list[std::string(key) + "_link_url"] = links[key]["url"].Text();
    }
    return {{"subscription_end_date", ""}, {"link_list", list}};
}

const Feature kMyPage([](Routes& routes) { routes.Api("/api/get_mypage_api.php", GetMyPage); });

}  // namespace
