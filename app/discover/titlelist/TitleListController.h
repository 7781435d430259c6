// The footer's title list: a row of genres, which are the server's search tags, over the titles that the chosen genre
// lists, in the server's order. The genre of all titles lists them in a compact form.
#pragma once

#include <map>

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class ScrollView;

class TitleListController : public Component {
public:
    static constexpr int genreAllId = 31;
    static constexpr int kAllRowHeight = 150, kRowHeight = 283;
    static constexpr int kManyGenres = 12;
    static constexpr float kManyGenresRowHeight = 55;

    static void Describe(Binder<TitleListController>& bind);
    static Ref<TitleListController> Singleton() { return Scene::Single<TitleListController>(); }

    Task OnTapGenre(int genreId);
    void OnTapTitle(int titleId);
    Task OnTopLinkButton();

    bool isGenreTap = false;
    bool isGenreAllFlag = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task SetGenreButton();
    Task CreateGenreButton(int tagId, std::string name);
    void FlipLook(Node& button);
    Task CreateTitleGrid(Rows<MTitleDto> list);
    void CreateTitleButton(const MTitleDto& title);
    void GridSort(const Rows<MTitleDto>& list);

    Ref<Node> mGenreButtonBase, mGenreGrid, mTitleListGrid, mContentsButtonBase, mContentsButtonAllBase, mComingSoon,
        topLinkButton, selectGenreButton;
    Ref<ScrollView> mScrollPanel, mGenreScrollPanel;
    std::vector<Ref<Node>> destroyButtonList;
    float mScrollBarValueBase = 0;
};
