// The skins of the frame, from catalogue/personal.json. Which one the reader wears stays on the device.
#include "sample/server/core/Feature.h"

namespace {

Object GetSkins(Call& call) {
    Object skins;
    for (const View& skin : call.catalogue.File("personal")["skins"].Items()) {
        skins["skin_" + std::to_string(skin["id"].Int())] =
            Object{{"m_skin_id", skin["id"].Int()},
                   {"name", skin["name"].Text()},
                   {"image_file_name", call.catalogue.WeeklyCached(skin["image"].Text())},
                   {"menu_color", skin["color"].Text()},
                   {"sort_number", skin["sort"].Int()}};
    }
    return {{"skin", skins}};
}

const Feature kSkins([](Routes& routes) { routes.Api("/api/get_skin_api.php", GetSkins); });

}  // namespace
