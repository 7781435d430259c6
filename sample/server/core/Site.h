// What stays the same while the service runs.
#pragma once

#include "sample/server/core/Catalogue.h"

struct Site {
    Site(const std::filesystem::path& share, const std::filesystem::path& settingsFile);

    // A missing one throws.
    std::string Setting(const std::string& key) const;
    std::string Alphabet() const { return Setting("SCRAMBLER_ALPHABET"); }

    const std::filesystem::path content, pages;
    const Catalogue catalogue;
    // The catalogue of the rich world (`catalogue/worlds/rich.json` laid over the plain one); the plain one where
    // the share has no such file.
    const Catalogue richCatalogue;
    const Json settings;
    std::string origin;  // known once the port is
};
