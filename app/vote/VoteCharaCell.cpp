/*
 * Holds the drawing rules that the vote home and the comment popup share for a character's card.
 * Fill writes the texts, starts the picture through ShowPicture, and either hands the vote actions
 * to the two buttons or shuts them through Close. The picture arrives later, and its size is
 * worked out by SizeOf only then. Fill never undoes what it changes on a row, such as a moved rank
 * label or a greyed button, so it needs a fresh clone, which both callers make.
 */
#include "app/vote/VoteCharaCell.h"

#include <cmath>

#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "app/data/UserDao.h"
#include "app/vote/VoteMessage.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/draw/TypedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Where the rank's label stands when it shows no rank.
constexpr Vec2 kUnrankedAt{69, -6};

}  // namespace

// With square 120 and narrow 100, a 200 by 200 picture becomes 120 by 120. One of 300 by 400 has
// the ratio 0.75 and becomes 100 by 133.
Vec2 VoteCharaCell::SizeOf(Vec2 own, int square, int narrow) {
    const double ratio = static_cast<double>(own.x) / own.y;
    if (ratio >= 1) return {static_cast<float>(square), static_cast<float>(square)};
    return {static_cast<float>(narrow), static_cast<float>(std::nearbyint(narrow / ratio))};
}

void VoteCharaCell::ShowPicture(Picture& picture, const std::string& url, int square, int narrow) {
    // The row may be destroyed before the texture arrives, so the callback holds a Ref and checks
    // it instead of keeping the reference.
    LazyLoadTexture::Show(picture, url, [ref = Ref<Picture>(picture), square, narrow](const TexturePtr& texture) {
        if (!texture || texture->Height() == 0 || !ref) return;
        // By the picture's own proportions, which one decoded smaller keeps.
        const Vec2 size = SizeOf(texture->OwnSize(), square, narrow);
        ref->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        TweenAlpha::Begin(ref->GetNode(), 1, 0.25f).Restart(0, 1);
    });
}

void VoteCharaCell::Close(Node& button, bool isGrey) {
    // An empty action replaces the handler, and the press effect goes off where the button has
    // one. Greying needs a Sprite on the button node itself.
    button.Get<Button>().onTap.Set({});
    if (auto* press = button.TryGet<ButtonActionManager>()) press->SetEnabled(false);
    if (isGrey) button.Get<Sprite>().color = kGrey;
}

void VoteCharaCell::Fill(Node& row, const VoteCharaCard& card, bool voteActive, bool rankingActive, Action voteTotal,
                         Action voteGroup) {
    auto& rank = row.Find<Label>("RankSprite/RankLabel");
    // A rank is written only for a ranked character while the ranking is open. Otherwise a dash
    // takes its place, and the label moves.
    if (card.currentRank != 0 && rankingActive) {
        rank.SetText(Format(Message::VoteRankLabel, card.currentRank));
    } else {
        rank.SetText("-");
        rank.GetNode().position = kUnrankedAt;
    }
    row.Find<Label>("RankSprite/CharaNameLabel").SetText(card.name);
    ShowPicture(row.Find<Picture>("Texture"), card.imgUrl, 120, 100);
    const std::string heroine =
        UserDao::firstName.empty() ? Message::VoteCharaCommentLabel : Markup::Literal(UserDao::firstName);
    row.Find<Label>("CommentBlloon/CommentLabel").SetText(Text::Replace(card.comment, "【ヒロイン】", heroine));
    Node& total = row.Find("VoteTotalButton");
    Node& group = row.Find("VoteGroupButton");
    total.Find<Label>("Label").SetText(Message::TotalVoteLabel);
    group.Find<Label>("Label").SetText(Message::GroupVoteLabel);
    if (voteActive) {
        total.Get<Button>().onTap.Set(std::move(voteTotal));
        // A group id of 0 means there is no division to vote in: no action is bound, and the
        // button is hidden below whether voting is open or not.
        if (card.lastVoteGroupId != 0) group.Get<Button>().onTap.Set(std::move(voteGroup));
    } else {
        Close(total, true);
        Close(group, true);
    }
    group.SetActive(card.lastVoteGroupId != 0);
}
