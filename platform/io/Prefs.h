// The stored settings: keys with a text, an integer or a float, in a file that only the owner can read.
// Writes reach the disk by themselves within moments, and at exit. A damaged file is set aside. Usable from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Prefs {

// `fallback` also when the key holds another kind.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes now, and waits for the disk. False when that failed, or inside a batch.
bool Save();
// Whether the last try to save failed. The store keeps its changes and tries again every few seconds.
bool IsFailing();

// The changes made while one lives reach the disk together, as it ends: a kill comes before all of them or after.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

private:
    std::shared_ptr<void> store_;  // the one it holds, even if the settings are closed meanwhile
};

// Whether the file could not be read when it was opened, and was set aside: what it held is gone.
bool WasDamaged();

// Saves and forgets; the next use reads the file again.
void Close();

// Changes whenever what the settings held may be gone: at `Close` and `DeleteAll`. A copy kept elsewhere of what was
// read drops when it has changed.
int Generation();

}  // namespace Prefs
