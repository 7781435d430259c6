/*
 * Checks the deployment settings and starts the app's layers in a fixed order. `LoadSettings` must
 * run before `Start`, which first has `CheckSettings` read what was loaded. Only when the settings
 * pass and the data folder is locked does `Start` install the hooks through which the framework
 * and platform layers call app code, and it asks for the first scene last. A failed check or lock
 * throws, so none of the later steps happen.
 */
#include "app/App.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/SceneName.h"
#include "app/core/store/PrefsSaveJsonData.h"
#include "app/story/play/StoryHost.h"
#include "framework/sound/TXSoundUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"
#include "platform/data/Url.h"
#include "platform/host/Tracking.h"
#include "platform/io/Files.h"
#include "platform/io/Memory.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/Workers.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

using namespace Tarnix;

namespace {

constexpr const char* kAddressSettings[] = {"API_DOMAIN",    "SRC_DOMAIN", "SUPPORT_DOMAIN", "STORE_DOMAIN",
                                            "AD_BANNER_API", "SHARE_LINK", "WEB_DOMAIN"};
constexpr const char* kOtherSettings[] = {
    "DEFAULT_AES_KEY",       "PERMANENT_DATA_DEFAULT_IV", "IMAGE_NAME_KEY_WORD",     "SCRAMBLER_ALPHABET",
    "STORY_CIPHER_SEED",     "STORY_CIPHER_SEED_SUFFIX",  "WEBVIEW_ALLOWED_ORIGINS", "MARKETING_APP_TOKEN",
    "ATTRIBUTION_APP_TOKEN", "REWARDED_VIDEO_APP_KEY"};

void CheckLength(const std::string& key, std::vector<size_t> allowed) {
    if (std::ranges::count(allowed, Settings::Text(key).size()) > 0) return;
    throw SettingsError("the setting " + key + " must be " + Text::Join(allowed, " or ") + " characters long");
}

void CheckSettings() {
    std::vector<std::string> missing;
    // The two lists differ in length, so each is viewed as a span to share one loop.
    for (std::span<const char* const> keys : {std::span<const char* const>(kAddressSettings), {kOtherSettings}}) {
        // Copies the keys for which `Has` is false, so that one error names all the missing
        // settings together.
        std::ranges::remove_copy_if(keys, std::back_inserter(missing), Settings::Has);
    }
    // Comes before the checks of form, which read the values and so need the keys to be there.
    if (!missing.empty()) throw SettingsError("the settings lack " + Text::Join(missing, ", "));
    for (const std::string key : kAddressSettings) {
        const auto url = Url::Parse(Settings::Text(key));
        if (url && url->IsSecure()) continue;
        throw SettingsError("the setting " + key + " must be an https address, or an http one on this machine");
    }
    // Optional: without it the platform account service is not supported.
    if (Settings::Has("PLATFORM_ACCOUNT_API")) {
        const auto url = Url::Parse(Settings::Text("PLATFORM_ACCOUNT_API"));
        if (!url || !url->IsSecure()) throw SettingsError("the setting PLATFORM_ACCOUNT_API must be an https address");
    }
    // AES takes keys of 16, 24 or 32 bytes (128, 192 or 256 bits); its block, and so the IV below,
    // is 16 bytes.
    CheckLength("DEFAULT_AES_KEY", {16, 24, 32});
    CheckLength("PERMANENT_DATA_DEFAULT_IV", {16});
    CheckLength("SCRAMBLER_ALPHABET", {64});
}

}  // namespace

void App::LoadSettings(const std::optional<std::filesystem::path>& file) {
    Settings::Load(file.value_or(Paths::Share() / "config/sample.json"));
}

void App::Start() {
    Memory::SetUpHeap();
    CheckSettings();
    // The lock must be held before the cleanup below, or that could delete files another running
    // copy is still writing.
    if (!Paths::LockDataDir()) throw std::runtime_error("another copy is using " + Paths::Persistent().string());
    Workers::Post([folder = Paths::Persistent()] { Files::DeleteUnfinished(folder); });
    TXPermanentData::SetBackupHook(PrefsSaveJsonData::Save);
    ScriptEngine::Host::Install(std::make_unique<StoryHost>());
    Button::SetTapSound([] { TXSoundUtility::Play("tap.mp3", TXSoundUtility::SoundType::SE); });
    Picture::fetch = [](std::string url, Vec2 cover) { return CommonWebRequest::Texture(std::move(url), cover); };
    Picture::standIn = Texture::Load("placeholder");
    Attribution::Start(Settings::Text("ATTRIBUTION_APP_TOKEN"));
    // Last, since the scene's buttons, pictures and saved data rely on the hooks set above.
    Layout::LoadScene(ToString(SceneName::TopScene));
}
