/*
 * Turns the product list of ShopDao into rows copied from the templates in the tab's table, and
 * keeps the clocks of the limited offers running. Create fills the table in two passes and records
 * each row by product id; DropRows uses that record to clear the way for another build.
 * CreateLimiteditemContainer also registers a label and an end time, which IsLimitedItemCountDown
 * reads at each call. Pictures arrive later through callbacks and tasks, so these hold references
 * that may have gone empty by then.
 */
#include "app/economy/shop/ShopPackTab.h"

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
#include "app/economy/shop/ShopRows.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(ShopPackTab);

using namespace ShopRows;

namespace {

// How wide a bonus item's picture is drawn.
constexpr int kBonusItemWidth = 65;

std::string PackName(bool isHeart, const Json& item) {
    const std::string name = TextOf(item, "name");
    return Format(isHeart ? Message::HeartUnit : Message::ShopPt, name);
}

}  // namespace

// A kind other than "heart" gives a coin tab, with no error.
void ShopPackTab::Describe(Binder<ShopPackTab>& bind) {
    bind.Field<std::string>("kind", [](ShopPackTab& tab, const std::string& kind) { tab.isHeart = kind == "heart"; });
}

void ShopPackTab::Create(ShopPopup& frame) {
    // A built tab keeps its rows and its frame_ until DropRows lowers the flag.
    if (isCreated) return;
    frame_ = &frame;
    createContainer_.clear();
    Table& table = RowsOf(GetNode());
    const std::vector<Json>& items = isHeart ? ShopDao::MHeartItemList() : ShopDao::MPointItemList();

    // One counter runs through both passes, so the offers take the lowest indices and the plain
    // packs follow them.
    int index = 0;
    for (const Json& item : items) {
        const Json& limited = item["limited_item_info"];
        // An item flagged as limited but without its info object gets no row for it here, and the
        // second pass skips it by the flag as well.
        if (item.Get<bool>("is_limited_item", false) && limited.IsObject() && limited.Size() > 0) {
            CreateLimiteditemContainer(item, index++);
        }
        if (item.Get<bool>("is_login_bonus_sale", false)) CreateLoginBonusSaleContainer(item, index++);
    }
    for (const Json& item : items) {
        if (item.Get<bool>("is_limited_item", false) || item.Get<bool>("is_login_bonus_sale", false)) continue;
        Node& row = Copy(table.GetNode(), isHeart ? "HeartItemBase" : "PointItemBase", index++);
        CreatePackRow(row, item);
        SetBonusItemLabel(item, row);
        createContainer_[ShopDao::ProductId(item)] = &row;
    }
    // Has to follow the second pass, because SetBonusItemLabel raises the flag that decides
    // whether the note stays.
    SetBonusItemNote(table.GetNode());

    SetLegal(table.Find("Z_Buttons"));
    if (Node* howTo = table.TryFind("X_HowToButton"); howTo && !frame.IsSmall()) {
        howTo->Find<Label>("Label").SetText(isHeart ? Message::ShopHowToHeart : Message::ShopHowToPoint);
        // Beside the longer word.
        if (isHeart) howTo->Find("Icon").position.x = -76;
        TapAction::Set(howTo->Find("Button"),
                       isHeart ? frame.Bind(&ShopPopup::OnHeartHelp) : frame.Bind(&ShopPopup::OnPointHelp));
    }
    table.Reposition();
    isCreated = true;
}

// isLimitedItemCount keeps its entries; the count-down passes over them because their partners in
// uLimitedItemList are gone. Create sets them to true again for the offers it rebuilds.
void ShopPackTab::DropRows() {
    for (const auto& [productId, row] : createContainer_) {
        if (row) row->Destroy();
        uLimitedItemList.erase(productId);
    }
    createContainer_.clear();
    isCreated = false;
}

// The part that plain and limited packs share. It needs frame_ for the price, which is why Create
// sets that before it builds a row.
void ShopPackTab::CreatePackRow(Node& row, const Json& item) {
    const std::string productId = ShopDao::ProductId(item);
    TapAction::Set(row.Find("BuyButton"),
                   isHeart ? Bind(&ShopPackTab::OnTapHeart, productId) : Bind(&ShopPackTab::OnTapPoint, productId));
    row.Find<Label>("Name").SetText(PackName(isHeart, item));
    row.Find<Label>("BuyButton/Label").SetText(frame_->GetPrice(productId));
    SetFreeLabel(item, row);
}

void ShopPackTab::CreateLimiteditemContainer(const Json& item, int index) {
    const std::string productId = ShopDao::ProductId(item);
    const Json& info = item["limited_item_info"];
    isLimitedItemCount[productId] = true;
    Node& row = Copy(Rows(), isHeart ? "LimitedHeartItemBase" : "LimitedPointItemBase", index);
    CreatePackRow(row, item);
    row.Find<Label>("LimitedCaption").SetText(TextOf(info, "limited_item_caption"));
    const std::string url = MasterDao::SetPathUrl(TextOf(info, "limited_item_image_file_name"));
    if (!url.empty()) {
        // Clear until it has come, and then faded in over the pack's own icon.
        LazyLoadTexture::Show(row.Find<Picture>("Texture"), url,
                              [texture = Ref(row.Find("Texture"))](const TexturePtr&) {
                                  // The picture may come after DropRows has destroyed the row.
                                  if (!texture) return;
                                  texture->Get<Picture>().color = Color::White();
                                  texture->Get<TweenAlpha>().Restart();
                              });
    }
    row.Find<Label>("LimitedCaptionLabel").SetText(Message::ShopBeginnerItemTimeLabel);

    // The end is kept as text and parsed again at each count-down. If either date cannot be read,
    // the label starts out blank.
    const std::string end = TextOf(info, "limited_item_time");
    const auto now = ShopPopup::ParseDate(TextOf(info, "limited_now_date_time"));
    const auto endTime = ShopPopup::ParseDate(end);
    auto& timeLabel = row.Find<Label>("LimitedItemTime");
    timeLabel.SetText(now && endTime ? SetEndLimitedItemTime(*now, *endTime) : "");
    // The first readable clock stays, also through a rebuild; later offers do not replace it.
    if (!firstNowTime && now) firstNowTime = *now;
    uLimitedItemList[productId] = {end, &timeLabel};
    createContainer_[productId] = &row;
}

void ShopPackTab::CreateLoginBonusSaleContainer(const Json& item, int index) {
    const std::string productId = ShopDao::ProductId(item);
    Node& row = Copy(Rows(), isHeart ? "LoginBonusSaleHeartItemBase" : "LoginBonusSalePointItemBase", index);
    TapAction::Set(row.Find("BuyButton"),
                   isHeart ? Bind(&ShopPackTab::OnTapHeart, productId) : Bind(&ShopPackTab::OnTapPoint, productId));
    // The name is shown as it comes, without the coin or heart unit that CreatePackRow puts on it.
    row.Find<Label>("Name").SetText(TextOf(item, "name"));
    row.Find<Label>("BuyButton/Label").SetText(frame_->GetPrice(productId));
    TapAction::Set(row.Find("Info"),
                   frame_->IsSmall()
                       ? frame_->Bind(&ShopPopup::OnTapLoginBonusSetCaption, TextOf(item, "caption_page"))
                       : frame_->Bind(&ShopPopup::OnTapLoginBonusSetDetail, TextOf(item, "webview_page")));
    row.Find<Label>("Info/Label").SetText(Message::ShopLoginBonusSetDetial);
    createContainer_[productId] = &row;
}

// A sale needs both an amount and a remaining count, and its amount is added to the standing free
// one. With free 10, sale 50 and limit 3 the label reads "3 times left" over "Free+60 Coins"; with
// limit 0 it reads "Free+10 Coins", and with no free amount either it is blank.
void ShopPackTab::SetFreeLabel(const Json& item, Node& row) const {
    const int free = item.Get<int>(isHeart ? "free_heart" : "free_point", 0);
    const int sale = item.Get<int>(isHeart ? "sale_heart" : "sale_point", 0);
    const int limit = item.Get<int>("limit_count", 0);
    const char* plus = isHeart ? Message::ShopPlusHeart : Message::ShopPlusPoint;
    auto& label = row.Find<Label>(isHeart ? "FreeHeart" : "FreePoint");
    const bool isSale = limit >= 1 && sale >= 1;
    if (isSale) {
        label.SetText(Format(Message::ShopSaleLimitCount, limit) + Message::ShopFreePoint +
                      Format(plus, sale + (free >= 1 ? free : 0)));
    } else {
        label.SetText(free >= 1 ? std::string(Message::ShopFreePoint) + Format(plus, free) : "");
    }
    row.Find("Sale").SetActive(isSale);
}

void ShopPackTab::SetBonusItemLabel(const Json& item, Node& row) {
    Node& bonus = row.Find("BonusItem");
    const int limit = item.Get<int>("limit_count", 0), count = item.Get<int>("bonus_item", 0);
    if (limit < 1 || count < 1) {
        bonus.SetActive(false);
        return;
    }
    auto& itemCount = bonus.Find<Label>("ItemCount");
    itemCount.SetText(Format(Message::ShopBonusItemAddNumber, count));
    // One more than the 10 that ShowBonusItemPicture gives the picture, so that the number lies
    // over it.
    itemCount.depth = 11;
    bonus.Find<Label>("Count").SetText(Format(Message::ShopBonusItemCount, limit));
    const std::string url = MasterDao::SetPathUrl(TextOf(item, "bonus_item_file_name"));
    // On the frame: the tab is still hidden while it is built.
    if (!url.empty()) frame_->StartTask(ShowBonusItemPicture(Ref<Picture>(bonus.Get<Picture>()), url));
    bonus.SetActive(true);
    bonusItemNoteFlag = true;
}

// Takes its arguments by value, since the task goes on after SetBonusItemLabel has returned and
// its locals are gone.
Task ShopPackTab::ShowBonusItemPicture(Ref<Picture> picture, std::string url) {
    // At once, drawn or not: the row takes the picture's proportions at a width of 65.
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    // The row may have been dropped during the download, and a height of 0 would break the
    // division below.
    if (!texture || !picture || texture->Height() == 0) co_return;
    const double ratio = static_cast<double>(texture->Width()) / texture->Height();
    picture->texture = texture;
    // A 200 by 100 picture has the ratio 2, and 65 / 2 = 32.5 is rounded to the even 32 in the
    // default rounding mode.
    picture->SetSize(kBonusItemWidth, static_cast<int>(std::nearbyint(kBonusItemWidth / ratio)));
    picture->depth = 10;
}

void ShopPackTab::SetBonusItemNote(Node& table) {
    // The note can be absent, as an earlier build without bonus items destroys it.
    if (Node* note = table.TryFind("_Note")) {
        note->Find<Label>("Label").SetText(Message::ShopBonusItemNote);
        if (bonusItemNoteFlag) {
            note->SetActive(true);
        } else {
            note->Destroy();
        }
    }
    // Lowered so that the next build decides afresh from its own items.
    bonusItemNoteFlag = false;
    table.Get<Table>().Reposition();
}

std::string ShopPackTab::SetEndLimitedItemTime(const DateTime& now, const DateTime& end) {
    const TimeSpan left = end - now;
    // Exactly 24 hours still count as "1 day(s) left"; one second less reads "23:59:59 left".
    if (left.Days() > 0) return Format(Message::ShopLimitedItemCountDownDate, left.Days());
    return Format(Message::ShopLimitedItemCountDownHour, Format("{0:D2}", left.Hours()),
                  Format("{0:D2}", left.Minutes()), Format("{0:D2}", left.Seconds()));
}

void ShopPackTab::IsLimitedItemCountDown(const DateTime& now) {
    for (auto& [productId, isCounting] : isLimitedItemCount) {
        const auto entry = uLimitedItemList.find(productId);
        if (!isCounting || entry == uLimitedItemList.end() || !entry->second.label) continue;
        const auto end = ShopPopup::ParseDate(entry->second.limitTime);
        // An end that cannot be read counts as already past, so the offer goes to "00:00:00" and
        // stops.
        const TimeSpan left = end ? *end - now : TimeSpan::FromSeconds(-1);
        Label& label = *entry->second.label;
        if (left < TimeSpan()) {
            // From now on the loop skips this product, until a rebuild sets it to true again. At
            // exactly zero left it is still counting.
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

void ShopPackTab::SetSaleIcon(Node& strip, bool isHeart) {
    Node& icon = strip.Find(isHeart ? "HeartSale" : "Sale");
    if (!UserDao::saleFlag) {
        icon.SetActive(false);
        return;
    }
    // One pack on sale is enough, by the same two conditions as in SetFreeLabel, so the loop stops
    // at the first it finds.
    for (const Json& item : isHeart ? ShopDao::MHeartItemList() : ShopDao::MPointItemList()) {
        const bool isSale =
            item.Get<int>(isHeart ? "sale_heart" : "sale_point", 0) >= 1 && item.Get<int>("limit_count", 0) >= 1;
        icon.SetActive(isSale);
        if (isSale) return;
    }
}

void ShopPackTab::OnTapPoint(const std::string&) {
    ShopPopup::TellNotForSale();
}

void ShopPackTab::OnTapHeart(const std::string&) {
    ShopPopup::TellNotForSale();
}
