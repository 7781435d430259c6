/*
 * Turns bonus records from JSON into the texts and node names that the pass pictures need. Read
 * copies the amounts, the text methods pick a message by type and fill it with sums of those
 * amounts, and WriteBonusTexts puts the results under the part named by IconName. Nothing is kept
 * between calls.
 */
#include "app/economy/subscription/SubscriptionSelectInfo.h"

#include "app/economy/subscription/SubscriptionMessage.h"
#include "platform/core/Node.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

SubscriptionSelectInfo SubscriptionSelectInfo::Read(const Json& record) {
    SubscriptionSelectInfo info;
    // A record that is no object gives an entry of zeros; its type 0 fails IsKind, so
    // WriteBonusTexts passes it over.
    if (!record.IsObject()) return info;
    info.subscriptionSelectId = record.Get<int>("subscription_select_id", 0);
    info.type = record.Get<int>("type", 0);
    info.chargePoint = record.Get<int>("charge_point", 0);
    info.freePoint = record.Get<int>("free_point", 0);
    info.bonusPoint = record.Get<int>("bonus_point", 0);
    info.chargeHeart = record.Get<int>("charge_heart", 0);
    info.freeHeart = record.Get<int>("free_heart", 0);
    info.bonusHeart = record.Get<int>("bonus_heart", 0);
    return info;
}

std::vector<SubscriptionSelectInfo> SubscriptionSelectInfo::ReadAll(const std::vector<Json>& records) {
    std::vector<SubscriptionSelectInfo> all;
    // Unusable records get an entry too, so positions in the result match those in the input.
    for (const Json& record : records) all.push_back(Read(record));
    return all;
}

std::string SubscriptionSelectInfo::ItemText() const {
    switch (type) {
        case Point: return Format(Message::ShopSubscriptionSelectItemPoint, Coins());
        case Half: return Format(Message::ShopSubscriptionSelectItemHalf, Coins(), Hearts());
        case Heart: return Format(Message::ShopSubscriptionSelectItemHeart, Hearts());
        default: return {};
    }
}

std::string SubscriptionSelectInfo::ChangeKindName(int type) {
    // Differs from KindName only for a value that is no kind: 0 gives "Hearts Only" here and an
    // empty text there.
    return type == Point  ? Message::ShopSubscriptionConfirmTypePoint
           : type == Half ? Message::ShopSubscriptionConfirmTypeHalf
                          : Message::ShopSubscriptionConfirmTypeHeart;
}

std::string SubscriptionSelectInfo::DetailText() const {
    switch (type) {
        case Point: return Format(Message::ShopSubscriptionSelectItemPointDetail, chargePoint, FreeCoins());
        case Half:
            // The order must match the four numbered slots of the message.
            return Format(Message::ShopSubscriptionSelectItemHalfDetail, chargePoint, FreeCoins(), chargeHeart,
                          FreeHearts());
        case Heart: return Format(Message::ShopSubscriptionSelectItemHeartDetail, chargeHeart, FreeHearts());
        default: return {};
    }
}

const char* SubscriptionSelectInfo::IconName() const {
    // Any type other than 1 or 2 ends at the heart part, so a caller checks IsKind first.
    return type == Point ? "IconPoint" : type == Half ? "IconHalf" : "IconHeart";
}

const char* SubscriptionSelectInfo::ButtonName() const {
    return type == Point ? "PointSelectButton" : type == Half ? "HalfSelectButton" : "HeartSelectButton";
}

std::string SubscriptionSelectInfo::KindName(int type) {
    switch (type) {
        case Point: return Message::ShopSubscriptionConfirmTypePoint;
        case Half: return Message::ShopSubscriptionConfirmTypeHalf;
        case Heart: return Message::ShopSubscriptionConfirmTypeHeart;
        default: return {};
    }
}

// The paths are relative to the row, which must hold these children. The amounts are not set here
// but by WriteBonusTexts.
void PaintNewPlanRow(Node& row) {
    row.Find<Sprite>("Texture").SetSprite("shop_subscription_new_background_en");
    row.Find<Sprite>("Texture/IconPoint").SetSprite("shop_subscription_new_icon_point_en");
    row.Find<Sprite>("Texture/IconHalf").SetSprite("shop_subscription_new_icon_half_en");
    row.Find<Sprite>("Texture/IconHeart").SetSprite("shop_subscription_new_icon_heart_en");
    row.Find<Label>("Texture/Label").SetText(Message::ShopSubscriptionSelectHead);
    row.Find<Label>("Caution").SetText(Message::ShopSubscriptionNewPlanCaution);
}

void WriteBonusTexts(Node& texture, const std::vector<SubscriptionSelectInfo>& bonuses) {
    for (const SubscriptionSelectInfo& bonus : bonuses) {
        // Without this check a bonus of type 0 would get "IconHeart" and overwrite the heart texts
        // with empty ones.
        if (!bonus.IsKind()) continue;
        Node& part = texture.Find(bonus.IconName());
        part.Find<Label>("Item").SetText(bonus.ItemText());
        part.Find<Label>("Detail").SetText(bonus.DetailText());
    }
}
