/*
 * Fills the shared parts of a review card from plain values, keeping no state of its own. Callers
 * hold the flag and count: ToggleLike changes them in place, and the card shows the change only
 * when the drawing functions are called again.
 */
#include "app/core/widgets/ReviewCard.h"

#include <cmath>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/widgets/RatingStars.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

namespace ReviewCard {

namespace {

constexpr float kLikeIconStep = 8;
constexpr int kFlagOn = 1, kFlagOff = 0, kReportStatusJudge = 2;

}  // namespace

float LikeIconShift(int likeCount, int digitsWhenNone) {
    // A count of 12 gives floor(1.08) = 1 and a shift of 8; 100 gives 2 and 16. Counts below one
    // are kept from log10, which has no finite value for them.
    const int digits = likeCount < 1 ? digitsWhenNone : static_cast<int>(std::floor(std::log10(likeCount)));
    return kLikeIconStep * static_cast<float>(digits);
}

void ShiftLikeIcon(Node& icon, int likeCount, int digitsWhenNone) {
    // The shift is taken from the icon's present place, so a second call moves it further left.
    icon.position.x -= LikeIconShift(likeCount, digitsWhenNone);
}

void ShowLikeCount(Label& label, int likeCount) {
    label.SetText(Format(Message::ReviewLike, likeCount));
}

void ShowStars(Node& panel, double score) {
    // A row of stars that keeps its own score fills itself from it each frame, so the score goes to it.
    if (auto* stars = panel.TryGet<RatingStars>()) return stars->SetScore(score);
    RatingStars::Fill(panel, score);
}

void TintLike(Node& like, bool isLiked, bool withButton, const Color& pink, const Color& gray) {
    const Color color = isLiked ? pink : gray;
    if (withButton) like.Get<Widget>().color = color;
    auto& label = like.Find<Label>("Label");
    label.SetText(Message::Like);
    label.color = color;
    like.Find<Widget>("Icon").color = color;
}

void ToggleLike(int& likeFlag, int& likeCount) {
    const bool wasLiked = likeFlag == kFlagOn;
    likeFlag = wasLiked ? kFlagOff : kFlagOn;
    // Unliking at a count of 0 would give -1, so the count stays 0 while the flag still turns off.
    if (const int count = likeCount + (wasLiked ? -1 : 1); count >= 0) likeCount = count;
}

bool ShowCover(Node& covers, int spoilFlag, int reportStatus) {
    const bool isJudged = reportStatus == kReportStatusJudge;
    if (spoilFlag != kFlagOn && !isJudged) return false;
    // Only the matching cover is switched on; the other is left as it was.
    Node& cover = covers.Find(isJudged ? "Judge" : "Spoil");
    cover.SetActive(true);
    cover.Find<Label>("Label").SetText(isJudged ? Message::StoryReviewJudgeMessage : Message::StoryReviewSpoilMessage);
    return true;
}

}  // namespace ReviewCard
