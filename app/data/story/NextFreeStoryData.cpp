/*
 * Keeps one offer under a single preferences key, so storing a new one replaces the last. Load
 * hands the stored text to Parse, which gives nothing for a text it cannot take apart.
 */
#include "app/data/story/NextFreeStoryData.h"

#include "app/core/config/PrefsDataKey.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"

using namespace Tarnix;

void NextFreeStoryData::Store() const {
    TXPermanentData::SetDataArray(PrefsDataKey::NEXT_FREE_STORY_DATA,
                                  {std::to_string(gstoryId), std::to_string(scenarioId), storyName, storyImage});
}

std::optional<NextFreeStoryData> NextFreeStoryData::Load() {
    return Parse(TXPermanentData::GetData(PrefsDataKey::NEXT_FREE_STORY_DATA));
}

std::optional<NextFreeStoryData> NextFreeStoryData::Parse(const std::string& stored) {
    const std::vector<std::string> items = Text::Split(stored, ',');
    if (items.size() < 4) return std::nullopt;
    const std::optional<int> gstoryId = Text::TryParseInt(items[0]);
    const std::optional<int> scenarioId = Text::TryParseInt(items[1]);
    if (!gstoryId || !scenarioId) return std::nullopt;
    // "12,34,A,B,x.png" splits into five items: the name is items 2 and 3, joined again as "A,B",
    // and the address is "x.png". The size check above guarantees at least one item for the name.
    const std::vector<std::string> name(items.begin() + 2, items.end() - 1);
    return NextFreeStoryData{*gstoryId, *scenarioId, Text::Join(name, ","), items.back()};
}

void NextFreeStoryData::Delete() {
    TXPermanentData::Delete(PrefsDataKey::NEXT_FREE_STORY_DATA);
}
