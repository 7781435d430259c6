// The way to the shop from a screen that found the reader short of something.
#pragma once

#include "app/core/NotBuilt.h"
#include "app/core/SessionData.h"
#include "platform/core/Event.h"

/// Opens it on that tab. `close` runs when the reader comes back.
inline void OpenShop(ShopPopupTab tab, [[maybe_unused]] Action close = {}) {
    SessionData::Set(SessionDataKey::SHOP_POPUP_TAB, tab);
    NotBuilt("ShopPopup");  // POPUP_SHOP_SMALL in the two clear scenes, else POPUP_SHOP
}
