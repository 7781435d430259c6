/*
 * Puts story captions into labels and has the absent ones fetched. The block first watches its
 * labels, then calls RequestMissing to send the gathered ids in one request, and polls Refresh
 * until the texts have come in.
 */
#include "app/home/blocks/BlockCaptions.h"

#include "app/data/home/HomeDao.h"
#include "app/home/data/HomeCaptionDao.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"

void BlockCaptions::Watch(Label& label, int gstoryId) {
    label.SetText(HomeDao::GetStoryCaption(gstoryId).value_or(""));
    label.GetNode().GetOrAdd<GstoryKeepClass>().gstoryId = gstoryId;
    labels_.emplace_back(Ref(label), gstoryId);
    // Id 0 is never asked for, and the set merges repeats: two labels of story 7 request it once.
    if (label.Text().empty() && gstoryId != 0) missing_.insert(gstoryId);
    isComplete_ = false;
}

void BlockCaptions::RequestMissing() {
    if (missing_.empty()) return;
    Json post = Json::Object();
    post.Set("gstory_id", std::vector<int>(missing_.begin(), missing_.end()));
    // The ids are already in the request, so a second call sends nothing until Watch adds more.
    missing_.clear();
    Scene::StartTask(HomeCaptionDao::Using(std::move(post)));
}

bool BlockCaptions::Refresh() {
    if (isComplete_) return true;
    isComplete_ = true;
    for (auto& [label, gstoryId] : labels_) {
        // A label destroyed in the meantime is skipped and does not hold up completion.
        if (!label) continue;
        std::string caption = HomeDao::GetStoryCaption(gstoryId).value_or("");
        if (caption.empty()) isComplete_ = false;
        if (label->Text() != caption) label->SetText(std::move(caption));
    }
    return isComplete_;
}
