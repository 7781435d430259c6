// The stars after a chapter: the reader sends a rating alone, or goes on to write a review with it.
#pragma once

#include "platform/core/Binder.h"

class Node;

class ReviewPopupContainer : public Component {
public:
    enum rating { RATING0, RATING1, RATING2, RATING3, RATING4, RATING5 };

    static void Describe(Binder<ReviewPopupContainer>& bind);

    void Show();
    void OnTapReviewButton(int star);
    void OnOkButton();
    void OnReviewWriteButton();

    bool isReview = false;
    rating ratingState = RATING5;

private:
    void SetReview();
    void SetReviewButtonColor();
    void SetOneReviewButtonColor(Node* target, rating targetRating);
    Task RatingRegistTask();
    void OnEditorDone(bool posted);
    void AfterEditor();

    bool isSending_ = false;
};
