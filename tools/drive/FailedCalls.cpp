#include "tools/drive/FailedCalls.h"

#include <algorithm>
#include <vector>

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/scene/ScreenPanel.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "tools/drive/Journey.h"

namespace FailedCalls {
namespace {

/// A call whose last attempt failed, from the frame the reader was told until its retry is answered.
struct Failed {
    std::string apiPath;
    /// Null where the failure had no popup, and once the popup is gone.
    Ref<Node> notice;
    Ref<Node> popupBefore;
    bool showsIndicator = true;
    bool isRetrying = false;
};

bool isWatching = false;
bool isWatchingAll = false;
std::vector<Failed> calls;

std::vector<Failed>::iterator Latest(const std::string& apiPath) {
    const auto found = std::ranges::find(calls.rbegin(), calls.rend(), apiPath, &Failed::apiPath);
    return found == calls.rend() ? calls.end() : std::prev(found.base());
}

bool IsToldOf(const Failed& call) {
    if (call.notice && call.notice->IsActive()) return true;
    // A caller may tell the reader in a message of its own, as one does of an answer that was not the server's.
    const Node* top = CommonPopupManager::TopPopup();
    if (top && top != call.popupBefore.Get() && top->IsActive() && top->TryGet<MessagePopup>()) return true;
    // A call that shows no indicator leaves the screen as it was while its retry is on its way, as on its first
    // attempt.
    return call.isRetrying && !call.showsIndicator;
}

}  // namespace

void Watch(bool all) {
    isWatchingAll = isWatchingAll || all;
    if (std::exchange(isWatching, true)) return;
    CommonWebRequest::WatchFailures({
        .failed =
            [](const CommonWebRequest::FailureWatch::Failure& failure) {
                // The start scene shows nothing that a reply brought, and goes on from a failure with what is known.
                if (IsRunningScene(SceneName::TopScene)) return;
                // Without a notice of the wrapper's, the caller tells the reader in its own way, often in its page.
                if (!failure.notice && !isWatchingAll) return;
                const auto call = Latest(failure.apiPath);
                if (call != calls.end() && call->isRetrying) calls.erase(call);
                calls.push_back({failure.apiPath, failure.notice, failure.popupBefore, failure.showsIndicator});
            },
        .retrying =
            [](const std::string& apiPath) {
                if (const auto call = Latest(apiPath); call != calls.end()) call->isRetrying = true;
            },
        .answered =
            [](const std::string& apiPath) {
                if (const auto call = Latest(apiPath); call != calls.end()) calls.erase(call);
            },
    });
    // The scene that showed the failed call is gone, and what the next one shows is its own.
    Scene::Loaded().Add([](const std::string&) { calls.clear(); });
}

void CheckFrame() {
    if (calls.empty()) return;
    if (Scene::TryFind("LoadingPanel")) return;
    if (const auto* cover = Scene::FindComponent<ScreenPanel>(); cover && cover->IsCovering()) return;
    const auto untold = std::ranges::find_if_not(calls, IsToldOf);
    if (untold == calls.end()) return;
    const std::string path = untold->apiPath;
    calls.clear();
    throw std::runtime_error("stale shown as fresh: a frame was drawn after " + path +
                             " failed with neither its notice, the loading indicator nor the cover to the next scene");
}

}  // namespace FailedCalls
