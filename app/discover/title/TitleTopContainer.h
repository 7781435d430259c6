// The top tab of a title's page: the way to start or go on reading, the title's pages, movie and pictures, its
// credits, and the star in the tab strip that keeps the title among the reader's favourites.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "app/data/master/TitlePageTables.h"
#include "platform/core/Binder.h"

class TitleTopContainer : public Component {
public:
    static constexpr int FAVORITE_ON = 1, FAVORITE_OFF = 0;

    static void Describe(Binder<TitleTopContainer>& bind);

    void OnTapObject(int index);
    void OnTapContinue();
    void OnTapFavoriteButton();

    int favorite = FAVORITE_OFF;
    bool isDone = false;

protected:
    /// It builds itself the first time it is shown.
    void OnEnable() override;

private:
    void Build();
    void CreateContinueButton();
    void CreatePrologueButton(int index, const MTitleLayoutDto& row);
    void CreateDetail(Node& grid, int index, const MTitleLayoutDto& row, bool isSwipeable);
    void CreateFavoriteButton();
    /// The addresses of the pictures that the picture viewer pages through, and where the row at `index` is among them.
    std::vector<std::string> DetailPictures(int index, int& position) const;
    void ShowStar();
    Task FavoriteTask();
    Node& FavoriteButton() const;

    bool isBuilt_ = false;
    int titleId_ = 1;
    Row<MTitleDto> mMTitleDto;
    Rows<MTitleLayoutDto> mTitlePageDtoList;
    int mContinueScenarioId = 0, mContinueGstoryId = 0, mContinueStoryTypeId = 0, mContinueChapterStoryTypeId = 0;
};
