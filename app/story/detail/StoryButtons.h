// The three buttons under a story's summary: one to read, one to buy or go on, and one to keep or download the story.
#pragma once

#include "app/core/widgets/TitleButton.h"
#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"
#include "app/story/detail/StoryActions.h"

class StoryButtons : public Component {
public:
    /// The stories whose favourite flag the reader changed, with the new flag.
    OrderedMap<int, int> changeFavoriteDic;

    static void Describe(Binder<StoryButtons>& bind);

    void Fill(const MGstoryDto& master, const MTitleDto& title);

private:
    void SetReadButton(const MGstoryDto& master);
    Action ReadFirstChapter();
    void SetMainButton(const MGstoryDto& master, const MTitleDto& title);
    void ShowWait(const PlayLimitInfoDto& limit, const MTitleDto& title);
    void ShowPrice();
    void SetKeepButton(const MGstoryDto& master);
    void ShowFavorite(int favorite);

    Task OnFavoriteEvent(int favorite);
    void OnTapBulkEvent() const;
    void ChangeBestStoryIcon();
    void OnTapBestStory();
    void SelectBest(int rank);

    Ref<StoryActions> actions_;
    Ref<TitleButton> read_, main_, keep_;
    Row<GStoryInfoDto> story_;
    bool isTicketReading_ = false;
};
