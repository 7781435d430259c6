// Fetches every script of a story ahead of reading, into the cache that reading uses, and then keeps them there.
//
//     CommonPopupManager::ShowPopup<BulkStoryDownloadPanel>(path, reload).StartStoryDownload(gstoryId, titleId);
#pragma once

#include "platform/core/Binder.h"

class BulkStoryDownloadPanel : public Component {
public:
    static void Describe(Binder<BulkStoryDownloadPanel>& bind);

    void StartStoryDownload(int gstoryId, int titleId);

    /// Whether a script id from the server can name a file and an address.
    static bool IsScriptId(const std::string& scriptId);

private:
    void OnCreate() override;
    Task Using(int gstoryId, int titleId);
    void ShowProgress(int done, int total);
    void OnTapCancel() { isCancel_ = true; }

    bool isCancel_ = false;
};
