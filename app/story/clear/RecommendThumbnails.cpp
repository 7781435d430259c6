/*
 * Reads a recommendation reply into ids and captions, and turns the ids into tappable thumbnails
 * cloned from a template in the panel. The containers keep the RecommendList, since a tap hands
 * back only a story id and the caption has to be looked up then.
 */
#include "app/story/clear/RecommendThumbnails.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "platform/core/Color.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace {

constexpr Color kStoryNameColor = Color::Rgb(0x0E143A);

void HideWhenShown(Picture& picture, std::string url, Node& loading) {
    LazyLoadTexture::Show(picture, std::move(url), [mark = Ref<Node>(&loading)](const TexturePtr&) {
        if (mark) mark->SetActive(false);
    });
}

}  // namespace

void RecommendList::Read(const Json& data, const char* idKey, const char* captionKey) {
    std::vector<int> read;
    if (data[idKey].IsArray()) {
        for (const Json& id : data[idKey].Items()) read.push_back(id.ToInt());
    }
    // Set even when the list is empty, so that ids without a value still means that no reply was
    // read.
    ids = std::move(read);
    if (!data[captionKey].IsObject()) return;
    for (const auto& [key, caption] : data[captionKey].Members()) {
        // JSON keys are text, so "12" becomes 12; a key that is not a number is skipped. Captions
        // are added to those already held.
        if (const std::optional<int> id = Text::TryParseInt(key)) captions[*id] = caption.ToString();
    }
}

std::string RecommendList::CaptionOf(int gstoryId) const {
    const auto found = captions.find(gstoryId);
    return found == captions.end() ? "" : found->second;
}

int RecommendThumbnails::Create(Node& panel, const std::vector<int>& ids, std::function<void(int)> onTap) {
    Node& grid = panel.Find("Table");
    Node& base = grid.Find("ThumbnailButtonBase");
    int made = 0;
    for (const int id : ids) {
        // Counts thumbnails made, not ids seen: from 7, 8, 9, 10 with 8 unknown, it makes 7, 9 and
        // 10.
        if (made == MAX_COUNT) break;
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(id);
        const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : Row<MTitleDto>();
        if (!title) continue;
        Node& thumbnail = base.Clone(grid);
        thumbnail.scale = {1, 1};
        thumbnail.name = std::to_string(id);
        HideWhenShown(thumbnail.Find<Picture>("ThumbnailTexture"), story->ImgUrl(),
                      thumbnail.Find("ThumbnailTexture/Loading"));
        LazyLoadTexture::Show(thumbnail.Find<Picture>("TitleTexture"), title->ImgUrl());
        Label& name = thumbnail.Find<Label>("StoryLabel");
        name.SetText(story->name.value_or(""));
        name.color = kStoryNameColor;
        // Both are captured by value, as the tap comes long after this loop has ended.
        thumbnail.Get<Button>().onTap.Set([onTap, id] { onTap(id); });
        // A clone of a template that an earlier call hid starts out hidden too, so each one is
        // switched on.
        thumbnail.SetActive(true);
        ++made;
    }
    base.SetActive(false);
    grid.Get<Grid>().Reposition();
    return made;
}

void RecommendThumbnails::OpenDetail(int gstoryId, const std::string& caption) {
    OpenRecommendDetail(gstoryId, caption);
}
