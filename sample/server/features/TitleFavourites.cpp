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

const Feature kTitleFavourites([](Routes& routes) {
    routes.Api("/api/title_favorite_api.php", ToggleFavourite);
    routes.UserBlock(AddToUser);
});

}  // namespace
