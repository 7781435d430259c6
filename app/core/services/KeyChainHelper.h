// The place for a port whose system has a key chain that outlives the app. This platform has none, so nothing is kept
// and nothing is found.
#pragma once

#include <optional>
#include <string>

namespace KeyChainHelper {

inline void SaveKeyValue(const std::string& /*value*/, const std::string& /*key*/) {}
inline std::optional<std::string> GetKeyChainValue(const std::string& /*key*/) {
    return std::nullopt;
}
/// Called whenever the device has come to belong to another account.
inline void SaveZimvoUid() {}

}  // namespace KeyChainHelper
