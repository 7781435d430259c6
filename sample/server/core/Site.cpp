/*
 * Loads the catalogues and the settings, and fails in the constructor when a needed setting is
 * missing or has the wrong length.
 */
#include "sample/server/core/Site.h"

#include "sample/server/core/Text.h"

namespace {

constexpr size_t kMostSettingsBytes = 1 << 20;

}  // namespace

Site::Site(const std::filesystem::path& share, const std::filesystem::path& settingsFile)
    : content(share / "content"),
      pages(share / "pages"),
      catalogue(share / "catalogue"),
      richCatalogue(share / "catalogue", std::filesystem::exists(share / "catalogue/worlds/rich.json") ? "rich" : ""),
      settings(ParseJson(ReadFile(settingsFile, kMostSettingsBytes))) {
    // The checks stand in the body because Setting reads the settings member, which is filled by
    // then. The sizes count bytes, not letters.
    if (Alphabet().size() != 64) throw std::runtime_error("SCRAMBLER_ALPHABET must have 64 characters");
    if (Setting("DEFAULT_AES_KEY").size() != 32) throw std::runtime_error("DEFAULT_AES_KEY must have 32 characters");
}

std::string Site::Setting(const std::string& key) const {
    View value = View(settings)[key];
    if (!value.Exists()) throw std::runtime_error("The setting " + key + " is missing");
    return value.Text();
}
