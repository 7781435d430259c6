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

    /// The heights of the read button, the buy or go-on button, and the row of the other two.
    struct Places {
        float read = kReadY, main = kMainY, row = kRowY;
        bool operator==(const Places&) const = default;
    };
    static Places PlacesFor(const PlayLimitInfoDto* limit, bool unlocksAllChoices);

    /// The chapter list gives the read button the chapter that it reads. A button that has a tap of its own, the
    /// discount set's, keeps that one alone, so that one tap does one thing.
    void BindRead(Action onTap);

private:
    static constexpr float kReadY = 100.3f, kMainY = 47.1f, kRowY = -5.4f;
    static constexpr float kMainShiftWhileWaiting = 7, kRowShiftWhileWaiting = 3;

    void PlaceButtons();
    void SetReadButton(const MGstoryDto& master);
    void SetMainButton(const MGstoryDto& master, const MTitleDto& title);
    void ShowWait(const PlayLimitInfoDto& limit, const MTitleDto& title);
    void ShowPrice();
    Task StartCouponTurn();
    void SetKeepButton(const MGstoryDto& master, const MTitleDto& title);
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
    TaskHandle couponTurn_;
};
