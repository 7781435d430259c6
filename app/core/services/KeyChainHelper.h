// The place for a port whose system has a key chain that outlives the app. This platform has none, so nothing is kept
// and nothing is found.
#pragma once

#include <optional>
#include <string>

#include "framework/store/TXPermanentData.h"

namespace KeyChainHelper {

inline void SaveKeyValue(const std::string& /*value*/, const std::string& /*key*/) {}
inline std::optional<std::string> GetKeyChainValue(const std::string& /*key*/) {
    return std::nullopt;
}
/// Called whenever the device has come to belong to another account. It reads the account's id, which a key chain
/// would keep.
inline void SaveZimvoUid() {
    [[maybe_unused]] const std::string uid = Tarnix::TXPermanentData::GetData(Tarnix::TXPermanentData::KEY::UID);
}

}  // namespace KeyChainHelper
