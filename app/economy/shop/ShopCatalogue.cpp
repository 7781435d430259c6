// The shop's tabs of coin and heart packs and of reading tickets.
#include <algorithm>
#include <cmath>

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

namespace {

// How wide a bonus item's picture is drawn.
constexpr int kBonusItemWidth = 65;

// Anything but a JSON string gives an empty text, numbers included: a value of 100 without quotes
// comes back empty.
std::string TextOf(const Json& item, std::string_view key) {
    const Json& value = item[key];
    return value.IsString() ? value.AsString() : std::string();
}

// Pads to three digits, so 7 gives "007" and 12 gives "012". `max` keeps the count of zeros from
// going negative for longer numbers. Names sort as numbers do up to 999.
std::string RowName(int index) {
    std::string name = std::to_string(index);
    return std::string(std::max(0, 3 - static_cast<int>(name.size())), '0') + name;
}

std::string PackName(bool isHeart, const Json& item) {
    const std::string name = TextOf(item, "name");
    return isHeart ? name + Message::HeartUnit : Format(Message::ShopPt, name);
}

// Rows are laid out in the order of their names: the rows by number, then the how-to and legal blocks, then the note.
Table& RowsOf(Node& container) {
    auto& table = container.Find<Table>("Rows");
    // The comparison is by character, and digits come before "X_", "Z_" and "_Note", so the
    // numbered rows stay on top without any special case.
    table.comesBefore = [](const Node& a, const Node& b) { return a.name < b.name; };
    return table;
}

// Clones a template that is already in the table and names the copy by its number, which decides
// its place. The caller has to call `Reposition` once its rows are complete.
Node& Copy(Node& table, const char* templateName, int index) {
    Node& base = table.Find(templateName);
    Node& row = base.Clone(table);
    row.name = RowName(index);
    row.SetActive(true);
    return row;
}

}  // namespace

void ShopPopup::CreatePackContainer(bool isHeart) {
    bool& isCreated = isHeart ? isCreatedHeart : isCreatedPoint;
    // Each list is built once. A later call leaves the rows, the row map and the countdown entries
    // as they are.
    if (isCreated) return;
    auto& rows = isHeart ? mHeartCreateContainer : mPointCreateContainer;
    rows.clear();
    Node& container = Find(isHeart ? "ShopMenu/ShopScroll/ScrollPanel/Lists/HeartContainer"
                                   : "ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer");
    Table& table = RowsOf(container);
    const std::vector<Json>& items = isHeart ? ShopDao::MHeartItemList() : ShopDao::MPointItemList();

    int index = 0;
    // Special packs take the first numbers, and so the top of the list, and the ordinary ones go
    // on from there. One limited pack, one login bonus sale and three ordinary packs become 000,
    // 001 and 002 to 004.
    for (const Json& item : items) {
        const Json& limited = item["limited_item_info"];
        // The flag alone is not enough: the countdown and the banner are filled from this object,
        // so it must be there and hold something.
        if (item.Get<bool>("is_limited_item", false) && limited.IsObject() && limited.Size() > 0) {
            CreateLimiteditemContainer(isHeart, item, index++);
        }
        if (item.Get<bool>("is_login_bonus_sale", false)) CreateLoginBonusSaleContainer(isHeart, item, index++);
    }
    for (const Json& item : items) {
        if (item.Get<bool>("is_limited_item", false) || item.Get<bool>("is_login_bonus_sale", false)) continue;
        Node& row = Copy(table.GetNode(), isHeart ? "HeartItemBase" : "PointItemBase", index++);
        CreatePackRow(isHeart, row, item, index);
        SetBonusItemLabel(item, row);
        rows[ShopDao::ProductId(item)] = &row;
    }
    // Has to follow the loop, because `SetBonusItemLabel` raises the flag that decides whether the
    // note stays.
    SetBonusItemNote(table.GetNode());

    Node& legal = table.Find("Z_Buttons");
    legal.Find<Label>("ButtonTorihikiHou/Label").SetText(Message::ShopButtonTorihikiHou);
    legal.Find<Label>("ButtonKessaiHou/Label").SetText(Message::ShopButtonKessaiHou);
    legal.Find("ButtonTorihikiHou").SetActive(false);
    legal.Find("ButtonKessaiHou").SetActive(false);
    // The block is looked up with `TryFind` because a layout may lack it. The small shop hides it,
    // and only the full one gives it a caption and a tap.
    if (Node* howTo = table.TryFind("X_HowToButton"); howTo && IsSmall()) howTo->SetActive(false);
    if (Node* howTo = table.TryFind("X_HowToButton"); howTo && !IsSmall()) {
        howTo->Find<Label>("Label").SetText(isHeart ? Message::ShopHowToHeart : Message::ShopHowToPoint);
        // Beside the longer word.
        if (isHeart) howTo->Find("Icon").position.x = -76;
        TapAction::Set(howTo->Find("Button"), isHeart ? Bind(&ShopPopup::OnHeartHelp) : Bind(&ShopPopup::OnPointHelp));
    }
    // Laid out last, when every row and block has its final visibility.
    table.Reposition();
    isCreated = true;
}

// Fills what ordinary and limited rows have in common. The buttons carry the product id and not
// the item, and the price is looked up by the same id.
void ShopPopup::CreatePackRow(bool isHeart, Node& row, const Json& item, int) {
    const std::string productId = ShopDao::ProductId(item);
    TapAction::Set(row.Find("BuyButton"),
                   isHeart ? Bind(&ShopPopup::OnTapHeart, productId) : Bind(&ShopPopup::OnTapPoint, productId));
    row.Find<Label>("Name").SetText(PackName(isHeart, item));
    row.Find<Label>("BuyButton/Label").SetText(GetPrice(productId));
    SetFreeLabel(isHeart, item, row);
}

void ShopPopup::CreateLimiteditemContainer(bool isHeart, const Json& item, int index) {
    const std::string productId = ShopDao::ProductId(item);
    const Json& info = item["limited_item_info"];
    // Registers the product for `IsLimitedItemCountDown`, which lowers this mark once the time is
    // up.
    isLimitedItemCount[productId] = true;
    Node& table = Find(isHeart ? "ShopMenu/ShopScroll/ScrollPanel/Lists/HeartContainer/Rows"
                               : "ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer/Rows");
    Node& row = Copy(table, isHeart ? "LimitedHeartItemBase" : "LimitedPointItemBase", index);
    CreatePackRow(isHeart, row, item, index);
    row.Find<Label>("LimitedCaption").SetText(TextOf(info, "limited_item_caption"));
    const std::string url = MasterDao::SetPathUrl(TextOf(info, "limited_item_image_file_name"));
    if (!url.empty()) {
        // Clear until it has come, and then faded in over the pack's own icon.
        LazyLoadTexture::Show(row.Find<Picture>("Texture"), url,
                              [texture = Ref(row.Find("Texture"))](const TexturePtr&) {
                                  // The picture arrives later, by which time the row may be gone,
                                  // so the reference is tested before it is used.
                                  if (!texture) return;
                                  // White leaves the picture's own colours untinted; the tween
                                  // then brings up the alpha.
                                  texture->Get<Picture>().color = Color::White();
                                  texture->Get<TweenAlpha>().Restart();
                              });
    }
    row.Find<Label>("Banner/LimitedCaptionLabel").SetText(Message::ShopBeginnerItemTimeLabel);

    const std::string end = TextOf(info, "limited_item_time");
    const auto now = ParseDate(TextOf(info, "limited_now_date_time"));
    const auto endTime = ParseDate(end);
    auto& timeLabel = row.Find<Label>("Banner/LimitedItemTime");
    // Both times have to be readable, else the label is blank.
    timeLabel.SetText(now && endTime ? SetEndLimitedItemTime(*now, *endTime) : "");
    // Coins and hearts share one clock, and the first readable time sets it. A list built later
    // may carry an older time from the same reply, which would turn the clock back.
    if (!insertNowTimeFlag && now) {
        nowLimitedItemTime = *now;
        insertNowTimeFlag = true;
    }
    auto& list = isHeart ? uLimitedItemHeartList : uLimitedItemPointList;
    list[productId] = {end, &timeLabel};
    // The countdown looks up its labels through this pointer, so it ticks the list that the
    // pointer names and passes over products found only in the other.
    uLimitedItemList = &list;
    (isHeart ? mHeartCreateContainer : mPointCreateContainer)[productId] = &row;
}

// Differs from a pack's row in that the name is shown as sent, without a unit, and there is no
// free amount. The info button takes its target from `caption_page` in the small shop and from
// `webview_page` in the full one.
void ShopPopup::CreateLoginBonusSaleContainer(bool isHeart, const Json& item, int index) {
    const std::string productId = ShopDao::ProductId(item);
    Node& table = Find(isHeart ? "ShopMenu/ShopScroll/ScrollPanel/Lists/HeartContainer/Rows"
                               : "ShopMenu/ShopScroll/ScrollPanel/Lists/PointContainer/Rows");
    Node& row = Copy(table, isHeart ? "LoginBonusSaleHeartItemBase" : "LoginBonusSalePointItemBase", index);
    TapAction::Set(row.Find("BuyButton"),
                   isHeart ? Bind(&ShopPopup::OnTapHeart, productId) : Bind(&ShopPopup::OnTapPoint, productId));
    row.Find<Label>("Name").SetText(TextOf(item, "name"));
    row.Find<Label>("BuyButton/Label").SetText(GetPrice(productId));
    TapAction::Set(row.Find("Info"), IsSmall()
                                         ? Bind(&ShopPopup::OnTapLoginBonusSetCaption, TextOf(item, "caption_page"))
                                         : Bind(&ShopPopup::OnTapLoginBonusSetDetail, TextOf(item, "webview_page")));
    row.Find<Label>("Info/Label").SetText(Message::ShopLoginBonusSetDetial);
    (isHeart ? mHeartCreateContainer : mPointCreateContainer)[productId] = &row;
}

// A sale needs both a limit and a sale amount of at least 1. With 10 free, 50 on sale and a limit
// of 1, the label gives the limit and a plus of 60. Without the limit it gives a plus of 10, and
// with nothing free it is blank.
void ShopPopup::SetFreeLabel(bool isHeart, const Json& item, Node& row) {
    const int free = item.Get<int>(isHeart ? "free_heart" : "free_point", 0);
    const int sale = item.Get<int>(isHeart ? "sale_heart" : "sale_point", 0);
    const int limit = item.Get<int>("limit_count", 0);
    const char* plus = isHeart ? Message::ShopPlusHeart : Message::ShopPlusPoint;
    auto& label = row.Find<Label>(isHeart ? "FreeHeart" : "FreePoint");
    const bool isSale = limit >= 1 && sale >= 1;
    if (isSale) {
        // The free amount joins the sum only from 1 up, so a negative one cannot lower the sale.
        label.SetText(Format(Message::ShopSaleLimitCount, limit) + Message::ShopFreePoint +
                      Format(plus, sale + (free >= 1 ? free : 0)));
    } else {
        label.SetText(free >= 1 ? std::string(Message::ShopFreePoint) + Format(plus, free) : "");
    }
    row.Find("Sale").SetActive(isSale);
}

void ShopPopup::SetBonusItemLabel(const Json& item, Node& row) {
    Node& bonus = row.Find("BonusItem");
    const int limit = item.Get<int>("limit_count", 0), count = item.Get<int>("bonus_item", 0);
    // Both numbers must be at least 1. Otherwise the block is hidden and the note's flag is left
    // alone, since another row may have raised it.
    if (limit < 1 || count < 1) {
        bonus.SetActive(false);
        return;
    }
    auto& itemCount = bonus.Find<Label>("ItemCount");
    itemCount.SetText(Format(Message::ShopBonusItemAddNumber, count));
    // One more than the depth of 10 that `ShowBonusItemPicture` gives the picture, which keeps the
    // order of the two fixed however late the picture comes.
    itemCount.depth = 11;
    bonus.Find<Label>("Count").SetText(Format(Message::ShopBonusItemCount, limit));
    const std::string url = MasterDao::SetPathUrl(TextOf(item, "bonus_item_file_name"));
    // Not awaited, so the row is usable at once and gets its picture when that has loaded.
    if (!url.empty()) StartTask(ShowBonusItemPicture(Ref<Picture>(bonus.Get<Picture>()), url));
    bonus.SetActive(true);
    bonusItemNoteFlag = true;
}

Task ShopPopup::ShowBonusItemPicture(Ref<Picture> picture, std::string url) {
    // At once, drawn or not: the row takes the picture's proportions at a width of 65.
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    // The row may have gone during the download, and a height of 0 would break the division below.
    if (!texture || !picture || texture->Height() == 0) co_return;
    const double ratio = static_cast<double>(texture->Width()) / texture->Height();
    picture->texture = texture;
    // The width is fixed and the height follows from the ratio: a picture of 130 by 100 has a
    // ratio of 1.3 and is drawn 65 by 50.
    picture->SetSize(kBonusItemWidth, static_cast<int>(std::nearbyint(kBonusItemWidth / ratio)));
    picture->depth = 10;
}

// Keeps the note if a row of this list has a bonus item and removes it otherwise.
void ShopPopup::SetBonusItemNote(Node& table) {
    if (Node* note = table.TryFind("_Note")) {
        note->Find<Label>("Label").SetText(Message::ShopBonusItemNote);
        if (bonusItemNoteFlag) {
            note->SetActive(true);
        } else {
            note->Destroy();
        }
    }
    // Lowered for the next list, or the hearts would show a note that only the coins had earned.
    bonusItemNoteFlag = false;
    table.Get<Table>().Reposition();
}

// From one full day up only the days are shown, so 1 day and 5 hours reads as 1 day. Below that it
// is hours, minutes and seconds with two digits each, so 5 minutes gives 00, 05 and 00.
std::string ShopPopup::SetEndLimitedItemTime(const DateTime& now, const DateTime& end) {
    const TimeSpan left = end - now;
    if (left.Days() > 0) return Format(Message::ShopLimitedItemCountDownDate, left.Days());
    return Format(Message::ShopLimitedItemCountDownHour, Format("{0:D2}", left.Hours()),
                  Format("{0:D2}", left.Minutes()), Format("{0:D2}", left.Seconds()));
}

void ShopPopup::IsLimitedItemCountDown() {
    // Moved on before the test below, so the clock keeps time even while no list is set.
    nowLimitedItemTime = nowLimitedItemTime.AddSeconds(Clock::DeltaTime());
    if (!uLimitedItemList) return;
    for (auto& [productId, isCounting] : isLimitedItemCount) {
        const auto entry = uLimitedItemList->find(productId);
        // Passes over products that have run out, that belong to the other list, or whose label is
        // gone.
        if (!isCounting || entry == uLimitedItemList->end() || !entry->second.label) continue;
        const auto end = ParseDate(entry->second.limitTime);
        // An end that cannot be read counts as one second past, so its label goes to zero and
        // stays there.
        const TimeSpan left = end ? *end - nowLimitedItemTime : TimeSpan::FromSeconds(-1);
        Label& label = *entry->second.label;
        // Only a time below zero ends the count. The mark is lowered with it, so the zeros are
        // written once and the product is skipped from then on.
        if (left < TimeSpan()) {
            isCounting = false;
            label.SetText("00:00:00");
        } else if (left.Days() < 1) {
            label.SetText(Format(Message::ShopLimitedItemCountDownHour, Format("{0:D2}", left.Hours()),
                                 Format("{0:D2}", left.Minutes()), Format("{0:D2}", left.Seconds())));
        } else {
            label.SetText(Format(Message::ShopLimitedItemCountDownDate, left.Days()));
        }
    }
}

void ShopPopup::SetSaleIcon(bool isHeart) {
    Node& icon = Find(isHeart ? "ShopMenu/TabPanel/ShopTab/HeartSale" : "ShopMenu/TabPanel/ShopTab/Sale");
    // Without the reader's own sale flag the icon is hidden, whatever the packs say.
    if (!UserDao::saleFlag) {
        icon.SetActive(false);
        return;
    }
    for (const Json& item : isHeart ? ShopDao::MHeartItemList() : ShopDao::MPointItemList()) {
        const bool isSale =
            item.Get<int>(isHeart ? "sale_heart" : "sale_point", 0) >= 1 && item.Get<int>("limit_count", 0) >= 1;
        icon.SetActive(isSale);
        // The first pack on sale settles it. Going on would let a later pack without a sale hide
        // the icon again.
        if (isSale) return;
    }
}

// Builds the ticket rows once from the list that `ShopDao` already holds, then settles the
// placeholder and the blocks below the rows.
void ShopPopup::CreateUnlimitedTicketContainer() {
    if (isCreatedUnlimitedTicket) return;
    Node& container = Find("ShopMenu/ShopScroll/ScrollPanel/Lists/TicketContainer");
    Table& table = RowsOf(container);
    Node& rows = table.GetNode();
    rows.Find("Z_Buttons").SetActive(false);
    const std::vector<Json>& items = ShopDao::MUnlimitedTicketItemList();
    int index = 0;
    for (const Json& item : items) {
        Node& row = Copy(rows, "ItemBase", index++);
        const std::string productId = ShopDao::ProductId(item);
        auto& buy = row.Find<Sprite>("BuyButton");
        // Only a real `true` makes the ticket buyable. A missing flag, or a number in its place,
        // leads to the grey, disabled button with no tap action, and the mask is left as the
        // template has it.
        if (item["ticket_buy_flag"].IsBool() && item["ticket_buy_flag"].AsBool()) {
            TapAction::Set(buy.GetNode(), Bind(&ShopPopup::OnTapUnlimitedTicket, productId));
            row.Find("Mask").SetActive(false);
        } else {
            buy.color = *Color::Parse("#878787B5");
            if (auto* button = buy.GetNode().TryGet<Button>()) button->SetEnabled(false);
        }
        const std::string name = TextOf(item, "name");
        // Turned to text whatever its JSON type, since the hours may come as a number, for which
        // `TextOf` would give nothing.
        const std::string hours = item["limit_time"].HasValue() ? item["limit_time"].ToString() : "";
        // Counted in UTF-16 units: a name of 10 still takes the ordinary wording, one of 11 the
        // wording for long names.
        const bool isLong = Text::Utf16Length(name) > 10;
        row.Find<Label>("Name").SetText(
            Format(isLong ? Message::ShopUnlimitedTicketOverFlow : Message::ShopUnlimitedTicket, name, hours));
        row.Find<Label>("BuyButton/Label").SetText(GetPrice(productId));
        row.Find<Label>("info/Label").SetText(Message::ShopUnlimitedTicketInfo);
        TapAction::Set(row.Find("info"), Bind(&ShopPopup::OnTapInfo, TextOf(item, "unlimited_info_url")));
    }
    Node& placeholder = rows.Find("DefalutNoTicket");
    // With tickets on offer the placeholder is removed. With none it shows the server's text, and
    // if that is empty too it is hidden and an error is logged.
    if (!items.empty()) {
        placeholder.Destroy();
    } else if (ShopDao::MUnlimitedTicketNoItemName.empty()) {
        Debug::LogError("No Image Path.");
        placeholder.SetActive(false);
    } else {
        placeholder.Find<Label>("Label").SetText(ShopDao::MUnlimitedTicketNoItemName);
        placeholder.SetActive(true);
    }
    Node& legal = rows.Find("Z_Buttons");
    legal.SetActive(true);
    legal.Find<Label>("ButtonTorihikiHou/Label").SetText(Message::ShopButtonTorihikiHou);
    legal.Find<Label>("ButtonKessaiHou/Label").SetText(Message::ShopButtonKessaiHou);
    legal.Find("ButtonTorihikiHou").SetActive(false);
    legal.Find("ButtonKessaiHou").SetActive(false);
    rows.Find("X_HowToButton").SetActive(true);
    TapAction::Set(rows.Find("X_HowToButton/Button"), Bind(&ShopPopup::OnHowToUnlimitedTicket));
    rows.Find<Label>("X_HowToButton/Label").SetText(Message::ShopHowToUnlimitedTicket);
    // Comes after the placeholder and the lower blocks are settled, as each of them changes what
    // the table has to place.
    table.Reposition();
    isCreatedUnlimitedTicket = true;
}
