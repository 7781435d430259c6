// The full list behind the home screen's recommendations: a row for each recommended review, with its story, stars,
// likes, the review folded to three lines, a way to read the story and a button that keeps it to read later. After a
// story started from here, the home screen opens the list again at that story. The changes to the read-later list
// pass to the home block when the popup closes.
//
//     HomeRecommendPopup::Open(layoutId);
#pragma once

#include <map>
#include <string>

#include "app/data/Row.h"
#include "platform/core/Binder.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedMap.h"

struct RecommendReviewListDto;

class HomeRecommendPopup : public Component {
public:
    static constexpr int DEFAULT_COMMENT_LINE = 3;
    static constexpr int DEFAULT_COMMENT_SIZE = 54;
    /// An unfolded comment takes taps over this width, about this x of its own.
    static constexpr float COMMENT_TAP_CENTER_X = 60, COMMENT_TAP_WIDTH = 457;

    static void Describe(Binder<HomeRecommendPopup>& bind);

    /// Puts a new popup on the stack for the home block of that layout row, whose label heads it.
    static HomeRecommendPopup& Open(int layoutId, Action close = {});

    void ShowPopup(std::string displayLabel);
    void OnCloseButton();
    void ShowPopupStoryDetail(int storyId, int reviewId, int revieType);
    void OnTapNextButton(Node& nextButton, Node& createObject, float height, int index);
    Task OnFavoriteEvent(int gstoryId);

    float scrollPanelDefaultPosY = 0;
    int movePositionY = 0;
    /// The read-later flag of every story changed while the popup is open, as the server last answered.
    OrderedMap<int, int> changeFavoriteDic;

private:
    Task BuildTask();
    void BuildRows();
    void BuildRow(Node& row, const RecommendReviewListDto& review, int index);
    void ShowFavorite(int gstoryId, int flag);
    void TakeDetailChanges();
    static Task AddReviewHistory(int storyId, int reviewId, int revieType);

    /// The flag each story's button shows now.
    std::map<int, int> favoriteFlags_;
    std::map<int, bool> isSending_;
};
