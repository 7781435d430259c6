// The titles that the reader has starred.
#include "sample/server/core/Feature.h"

namespace {

// The app sends the state that it shows, so the same request twice has the same outcome.
Object ToggleFavourite(Call& call) {
    const Title& title = call.catalogue.GetTitle(call.Param("title_id").Int());
    const int flag = call.Param("favorite_flag").Flag() ? 0 : 1;
    call.reader["favouriteTitles"][title.id] = flag;
    return {{"title_id", title.id}, {"favorite_flag", flag}};
}

void AddToUser(Call& call, Field user) {
    for (const Title& title : call.catalogue.titles) {
        user["title_favorite_list"][title.id] = call.reader["favouriteTitles"][title.id].Flag() ? 1 : 0;
    }
}

// In the richer world the home offers the list of starred titles when one of them has news: a title released since
// the list was last offered, or for a reader never offered it, any starred title.
void AddFavouritesNews(Call& call, Field home) {
    if (!call.isRichWorld || home["favorite_title_popup_flag"].Exists()) return;
    Field offeredAt = call.reader["favouritesOfferedAt"];
    const std::string since = offeredAt.Exists() ? DateText(offeredAt.Long()) : "";
    bool hasNews = false;
    for (const Title& title : call.catalogue.titles) {
        hasNews |= call.reader["favouriteTitles"][title.id].Flag() && title.row["releaseDate"].Text() > since;
    }
    home["favorite_title_popup_flag"] = hasNews;
    if (hasNews) offeredAt = call.now;
}

const Feature kTitleFavourites([](Routes& routes) {
    routes.Api("/api/title_favorite_api.php", ToggleFavourite);
    routes.UserBlock(AddToUser);
    routes.HomeBlock(AddFavouritesNews);
});

}  // namespace
