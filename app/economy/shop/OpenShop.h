// The way to the shop from a screen that found the reader short of something.
#pragma once

#include "app/core/SessionData.h"
#include "app/economy/shop/ShopPopup.h"
#include "platform/core/Event.h"

/// Opens it on that tab: the small shop over the clear scenes, the full one elsewhere. `close` runs when the reader
/// comes back.
inline void OpenShop(ShopPopupTab tab, Action close = {}) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, tab);
    ShopPopup::Open(std::move(close));
}
