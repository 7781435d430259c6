// The album's first page: a button for each title that has entries for the reader, newest or oldest first. A title
// opens its album in a popup; the scene comes back to it after a story detail or a movie.
#pragma once

#include "platform/core/Binder.h"

class LoadingPanel;

class AlbumListSceneController : public Component {
public:
    static void Describe(Binder<AlbumListSceneController>& bind);

    void OnTapTitle(int titleId);
    void OnChangePullDown();

    std::vector<std::string> sortNameList;
    int currentSortId = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task StartAlbum();
    void CreateTitleButton(int titleId);
    void OpenStoryDetailPopup();
    void OnAlbumClosed();

    Ref<Node> titleGrid_, titleButtonBase_;
    /// The scene's own indicator, which shades the titles behind an open album; the calls keep theirs.
    Ref<LoadingPanel> loadingPanel_;
    bool isStarted_ = false;
};
