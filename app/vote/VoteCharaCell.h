// What the vote's screens share: a character's picture sized by its shape, buttons that are closed, and a card with
// his rank, name, his word for the reader and a vote button for each ranking.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Node.h"

class Picture;

struct VoteCharaCard {
    int charaId = 0;
    std::string name, comment, imgUrl;
    int currentRank = 0;      // 0: not ranked
    int lastVoteGroupId = 0;  // 0: no division button
};

namespace VoteCharaCell {

/// `square` by `square` when it is at least as wide as high, else `narrow` wide at its own shape; faded in.
void ShowPicture(Picture& picture, const std::string& url, int square, int narrow);
/// The size a picture of those proportions is shown at: a square one edge wide when it is not taller than wide, else
/// `narrow` wide and as tall as its shape asks, to the nearest whole unit (halves to even).
Vec2 SizeOf(Vec2 own, int square, int narrow);
/// A button that does nothing, and if asked looks it.
void Close(Node& button, bool isGrey);
/// Fills a card; each vote button calls its action while voting is open, and the division button shows only for a
/// character with a division.
void Fill(Node& row, const VoteCharaCard& card, bool voteActive, bool rankingActive, Action voteTotal,
          Action voteGroup);

}  // namespace VoteCharaCell
