// My page's link buttons, from catalogue/personal.json.
#include "sample/server/core/Feature.h"

namespace {

// Reads only the catalogue, so each reader gets the same three links; a new one needs its own
// image and url pair here.
Object GetMyPage(Call& call) {
    const View links = call.catalogue.File("personal")["links"];
    const Object list{
        {"line_link_image", links["line"]["image"].Text()},       {"line_link_url", links["line"]["url"].Text()},
        {"site_link_image", links["site"]["image"].Text()},       {"site_link_url", links["site"]["url"].Text()},
        {"twitter_link_image", links["twitter"]["image"].Text()}, {"twitter_link_url", links["twitter"]["url"].Text()}};
    // The date is sent empty whether or not the reader holds a pass.
    return {{"subscription_end_date", ""}, {"link_list", list}};
}

const Feature kMyPage([](Routes& routes) { routes.Api("/api/get_mypage_api.php", GetMyPage); });

}  // namespace
