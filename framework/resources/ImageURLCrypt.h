// The cipher of picture names on the content host. The same name always gives the same text.
#pragma once

#include <string>

namespace QU4::ResourceLoader::ImageURLCrypt {

/// Enciphers what lies between the first character (normally "/") and the extension, and keeps the extension.
std::string Encrypt(const std::string& orgPath);

}  // namespace QU4::ResourceLoader::ImageURLCrypt
