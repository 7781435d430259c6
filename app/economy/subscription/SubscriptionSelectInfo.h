// One monthly bonus that a member of the custom pass can receive: coins, hearts, or half of each. The shop's pass
// tab, the plan page and the bonus choice all write its texts the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

class Node;

struct SubscriptionSelectInfo {
    /// The kinds of bonus; any other number is no kind.
    enum Type { Point = 1, Half = 2, Heart = 3 };

    /// Every key that is absent reads as 0.
    static SubscriptionSelectInfo Read(const Json& record);
    static std::vector<SubscriptionSelectInfo> ReadAll(const std::vector<Json>& records);

    int Coins() const { return chargePoint + FreeCoins(); }
    int FreeCoins() const { return freePoint + bonusPoint; }
    int Hearts() const { return chargeHeart + FreeHearts(); }
    int FreeHearts() const { return freeHeart + bonusHeart; }
    bool IsKind() const { return type >= Point && type <= Heart; }

    /// "120coins", "60coins+6♥", "12♥"; empty for no kind.
    std::string ItemText() const;
    /// The paid and free parts of it.
    std::string DetailText() const;
    /// The picture's part that shows this kind: "IconPoint", "IconHalf" or "IconHeart".
    const char* IconName() const;
    /// The member's button for this kind: "PointSelectButton" and so on.
    const char* ButtonName() const;

    /// The name of a kind in the two confirmations, empty for a number that is no kind.
    /// The choice confirmation's names: none for a value that is no kind.
    static std::string KindName(int type);
    /// The change confirmation's: any value that is neither points nor half and half is hearts.
    static std::string ChangeKindName(int type);

    int subscriptionSelectId = 0, type = 0;
    int chargePoint = 0, freePoint = 0, bonusPoint = 0;
    int chargeHeart = 0, freeHeart = 0, bonusHeart = 0;
};

/// The custom pass's picture in a pass container's row "30_BuyNewPlan": its background, the three kinds' marks, the
/// head and the caution.
void PaintNewPlanRow(Node& row);
/// Writes each bonus's item and detail under the picture's part of its kind; a later bonus of a kind wins.
void WriteBonusTexts(Node& texture, const std::vector<SubscriptionSelectInfo>& bonuses);
