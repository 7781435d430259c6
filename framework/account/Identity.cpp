#include "framework/account/Identity.h"

#include "framework/Crypt.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Crypto.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"

namespace Tarnix {
namespace {

constexpr int64_t kMostFileBytes = 64 << 10;

Files::Path KeptFile() {
    return Paths::Persistent() / "identity";
}

void StoreInSettings(const Identity& identity) {
    using TXPermanentData::KEY;
    // Together, and at once as the batch ends: a kill before the usual save would lose an account that the server
    // already knows, and one between the keys would leave half of it.
    const Prefs::Batch together;
    TXPermanentDataCore::SetData(KEY::UID, identity.uid);
    TXPermanentDataCore::SetData(KEY::INSTALL_TOKEN, identity.installToken);
    TXPermanentDataCore::SetData(KEY::AES_KEY, identity.aesKey);
}

}  // namespace

std::optional<Identity> Identity::FromReply(const Json& data) {
    auto text = [&](const char* key) {
        return data[key].IsString() || data[key].IsNumber() ? data[key].ToString() : "";
    };
    // The key's text must key the cipher: any other length would be kept and fail every later call, so such a reply
    // is as damaged as one without a key.
    const std::string key = text(TXConfig::POST_KEY_AES_KEY);
    const bool isKey = key.size() == 16 || key.size() == 24 || key.size() == 32;
    Identity identity{text(TXConfig::POST_KEY_UID), text(TXConfig::POST_KEY_INSTALL_TOKEN), isKey ? key : ""};
    if (identity.uid.empty() || identity.installToken.empty() || identity.aesKey.empty()) return std::nullopt;
    return identity;
}

void Identity::Store() const {
    StoreInSettings(*this);
    const Json kept{{TXConfig::POST_KEY_UID, uid},
                    {TXConfig::POST_KEY_INSTALL_TOKEN, installToken},
                    {TXConfig::POST_KEY_AES_KEY, aesKey}};
    try {
        Files::Write(KeptFile(), Crypt::EncryptAESBase64(kept.Dump(), TXAppConfig::PERMANENT_DATA_DEFAULT_IV()),
                     Files::Access::Private);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

std::optional<Identity> Identity::Kept() {
    const std::optional<std::string> file = Files::TryRead(KeptFile(), kMostFileBytes);
    if (!file) return std::nullopt;
    try {
        const std::optional<Json> kept =
            Json::TryParse(Crypt::DecryptBase64AES(*file, TXAppConfig::PERMANENT_DATA_DEFAULT_IV()));
        return kept && kept->IsObject() ? FromReply(*kept) : std::nullopt;
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

bool Identity::HasKeptCopy() {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(KeptFile(), ignored));
}

void Identity::Restore() const {
    StoreInSettings(*this);
}

void Identity::Forget() {
    try {
        Files::Delete(KeptFile());
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

}  // namespace Tarnix
