// The place for a port whose system has a key chain that outlives the app. This platform has none.
#pragma once

namespace KeyChainHelper {

/// Called whenever the device has come to belong to another account.
inline void SaveZimvoUid() {}

}  // namespace KeyChainHelper
