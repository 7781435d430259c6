// What every list of readers' reviews fills alike on a review's card: its stars, the heart beside its like count,
// which makes room for the count's digits, the like button's colours and what a like call's answer changes, and the
// cover over a spoiler or a review under investigation. Where the lists differ on purpose, they pass the difference.
#pragma once

#include "app/core/config/KestleConfig.h"

class Label;
class Node;

namespace ReviewCard {

/// Units the heart moves left: 8 for each digit of the count after the first. A count below one moves it as
/// `digitsWhenNone` digits would, one in most lists.
float LikeIconShift(int likeCount, int digitsWhenNone = 1);
void ShiftLikeIcon(Node& icon, int likeCount, int digitsWhenNone = 1);

/// "Like 12".
void ShowLikeCount(Label& label, int likeCount);

/// The five stars of "ReviewPanel" filled up to a rating.
void ShowStars(Node& panel, double score);

/// The like button, "Like" in pink once liked, else gray: its "Label" and its "Icon", and the button's own picture
/// where `withButton`. A page that has colours of its own passes them.
void TintLike(Node& like, bool isLiked, bool withButton, const Color& pink = KestleConfig::COLOR_PINK,
              const Color& gray = KestleConfig::COLOR_GRAY);

/// What the answer of a like call changes: the flag turns over and the count follows it, never below zero.
void ToggleLike(int& likeFlag, int& likeCount);

/// A spoiler, or a review under investigation (report status 2), which outweighs it, shows the matching one of
/// the covers "Judge" and "Spoil" of `covers` with its message. Tells whether the review is covered.
bool ShowCover(Node& covers, int spoilFlag, int reportStatus);

}  // namespace ReviewCard
