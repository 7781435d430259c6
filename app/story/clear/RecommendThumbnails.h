// The up to three recommended stories that several offers after a chapter show, and the reply they come in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/data/Json.h"

struct RecommendList {
    /// Absent when there was no reply. An id list that the reply lacks reads as empty.
    std::optional<std::vector<int>> ids;
    std::map<int, std::string> captions;

    /// `captionKey` is read only when it holds an object of story ids (as text) to captions.
    void Read(const Json& data, const char* idKey, const char* captionKey);
    std::string CaptionOf(int gstoryId) const;
};

namespace RecommendThumbnails {

inline constexpr int MAX_COUNT = 3;

/// Clones `panel`'s "Table/ThumbnailButtonBase" for the first ids whose story and title the master tables know, and
/// hides the template. A tap on a thumbnail calls `onTap` with its story id. Gives how many it made.
int Create(Node& panel, const std::vector<int>& ids, std::function<void(int)> onTap);

/// The recommended story's own popup, upright in the upright clear scene, over whatever is open.
void OpenDetail(int gstoryId, const std::string& caption);

}  // namespace RecommendThumbnails
