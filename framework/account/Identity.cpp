#include "framework/account/Identity.h"

#include "framework/TXConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Prefs.h"

namespace Tarnix {

std::optional<Identity> Identity::FromReply(const Json& data) {
    auto text = [&](const char* key) {
        return data[key].IsString() || data[key].IsNumber() ? data[key].ToString() : "";
    };
    Identity identity{text(TXConfig::POST_KEY_UID), text(TXConfig::POST_KEY_INSTALL_TOKEN),
                      text(TXConfig::POST_KEY_AES_KEY)};
    if (identity.uid.empty() || identity.installToken.empty() || identity.aesKey.empty()) return std::nullopt;
    return identity;
}

void Identity::Store() const {
    using TXPermanentData::KEY;
    // Together, and at once as the batch ends: a kill before the usual save would lose an account that the server
    // already knows, and one between the keys would leave half of it.
    const Prefs::Batch together;
    TXPermanentDataCore::SetData(KEY::UID, uid);
    TXPermanentDataCore::SetData(KEY::INSTALL_TOKEN, installToken);
    TXPermanentDataCore::SetData(KEY::AES_KEY, aesKey);
}

}  // namespace Tarnix
