// The deployment settings: one flat JSON object of texts, numbers, flags and lists of these, loaded at start.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

// One line that names the file and the setting.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Settings {

// Lays the file over what is loaded already, so a second file needs only the settings that differ.
void Load(const std::filesystem::path& file);
void Set(std::string key, Json value);

bool Has(std::string_view key);

// A setting that is missing or of another kind throws.
std::string Text(std::string_view key);
int Int(std::string_view key);
double Number(std::string_view key);
bool Flag(std::string_view key);
std::vector<std::string> List(std::string_view key);

}  // namespace Settings
