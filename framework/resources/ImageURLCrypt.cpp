#include "framework/resources/ImageURLCrypt.h"

#include <algorithm>

#include "platform/data/Crypto.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"

namespace QU4::ResourceLoader::ImageURLCrypt {

std::string Encrypt(const std::string& orgPath) {
    std::string encKey = Settings::Text("IMAGE_NAME_KEY_WORD");
    encKey.resize(32, '\0');

    const size_t last = orgPath.find_last_of("./");
    const size_t dot = last != std::string::npos && orgPath[last] == '.' ? last : orgPath.size();
    const std::string core = orgPath.substr(0, dot).erase(0, 1);

    std::string name = Crypto::ToBase64(Crypto::ToBase64(Crypto::EncryptAesEcb(core, encKey, Crypto::Padding::Pkcs7)));
    std::replace(name.begin(), name.end(), '+', '-');
    std::replace(name.begin(), name.end(), '/', '_');
    return Text::Trim(name, "=") + orgPath.substr(dot);
}

}  // namespace QU4::ResourceLoader::ImageURLCrypt
