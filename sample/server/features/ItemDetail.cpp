// The detail of one item by its get-item id: a story (100000 + its id) from the titles, a closet item from
// catalogue/closet.json, anything else from catalogue/items.json.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Closet.h"

namespace {

constexpr int kStoryType = 1;

Object GetItemDetail(Call& call) {
    const int id = call.Param("m_get_item_id").Int();
    if (id > kStoryItems && id < kChapterItems) {
        const Story& story = call.catalogue.GetStory(id - kStoryItems);
        return {{"item_name", story.name}, {"item_image", ""},        {"item_details", story.row["caption"].Text()},
                {"item_type", kStoryType}, {"m_gstory_id", story.id}, {"download_file_name", ""}};
    }
    for (View item : call.catalogue.File("items")["items"].Items()) {
        if (item["id"].Int() != id) continue;
        return {{"item_name", item["name"].Text()},
                {"item_image", item["image"].Text()},
                {"item_details", item["details"].Text()},
                {"item_type", item["type"].Int()},
                {"m_gstory_id", 0},
                {"download_file_name", item["file"].Text()}};
    }
    if (std::optional<Object> item = ClosetItemDetail(call, id)) return std::move(*item);
    throw ApiError("There is no such item.");
}

const Feature kItemDetail([](Routes& routes) { routes.Api("/api/get_item_detail_api.php", GetItemDetail); });

}  // namespace
