// A tab of coin or heart packs in the shop, on its container ("PointContainer", "HeartContainer"): the limited offers
// and the login bonus sets first, then the plain packs at the store's prices, the how-to and the legal links, and the
// note on bonus items. Built on its first showing; the shop counts its limited offers down while it is shown.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"
#include "platform/data/Json.h"

class Label;
class Picture;
class ShopPopup;

class ShopPackTab : public Component {
public:
    /// kind: "coin" or "heart".
    static void Describe(Binder<ShopPackTab>& bind);

    bool isHeart = false;
    bool isCreated = false;

    /// Builds the rows once; the shop's `CreatePointContainer` and `CreateHeartContainer`.
    void Create(ShopPopup& frame);
    /// Takes out the rows of the last build, with their count-down entries, so that `Create` builds them again.
    void DropRows();
    /// The limited offers' time left, at the shop's clock.
    void IsLimitedItemCountDown(const DateTime& now);
    /// The clock of the first limited offer built, as the server sent it.
    std::optional<DateTime> firstNowTime;

    /// The strip's sale mark of the coin ("Sale") or heart tab ("HeartSale").
    static void SetSaleIcon(Node& strip, bool isHeart);
    /// The text of a limited offer's time left.
    static std::string SetEndLimitedItemTime(const DateTime& now, const DateTime& end);

    struct LimitedItem {
        std::string limitTime;
        Ref<Label> label;
    };
    /// The row of each product, as the last build made them.
    const std::map<std::string, Ref<Node>>& CreatedRows() const { return createContainer_; }
    /// Whether a limited offer still counts down, and its entry; none for a product that is no limited offer.
    std::optional<bool> IsCounting(const std::string& productId) const {
        const auto found = isLimitedItemCount.find(productId);
        return found == isLimitedItemCount.end() ? std::nullopt : std::optional(found->second);
    }
    const LimitedItem* CountDownEntry(const std::string& productId) const {
        const auto found = uLimitedItemList.find(productId);
        return found == uLimitedItemList.end() ? nullptr : &found->second;
    }

    // Buying: this version sells nothing, and says so.
    void OnTapPoint(const std::string& productId);
    void OnTapHeart(const std::string& productId);

private:
    void CreatePackRow(Node& row, const Json& item);
    void CreateLimiteditemContainer(const Json& item, int index);
    void CreateLoginBonusSaleContainer(const Json& item, int index);
    void SetFreeLabel(const Json& item, Node& row) const;
    void SetBonusItemLabel(const Json& item, Node& row);
    static Task ShowBonusItemPicture(Ref<Picture> picture, std::string url);
    void SetBonusItemNote(Node& table);
    Node& Rows() const { return Find("Rows"); }

    Ref<ShopPopup> frame_;
    std::map<std::string, Ref<Node>> createContainer_;
    bool bonusItemNoteFlag = false;
    std::map<std::string, bool> isLimitedItemCount;
    std::map<std::string, LimitedItem> uLimitedItemList;
};
