/*
 * Builds web addresses from the settings at each call. `STORE_URL` gives a full address, the
 * WEBVIEW functions a path without a domain, and the VOTE functions the bare token.
 */
#include "app/core/config/KestleConfig.h"

#include "framework/TXAppConfig.h"
#include "platform/io/Settings.h"

namespace KestleConfig {

namespace {

// The page's name completes the key: "GACHA_RATE" reads PAGE_TOKEN_GACHA_RATE.
std::string Token(const std::string& page) {
    return Settings::Text("PAGE_TOKEN_" + page);
}

std::string HelpPage(const std::string& page) {
    return "/webview/help_info.php?tf=" + Token(page);
}

}  // namespace

std::string STORE_URL() {
    return Settings::Text("STORE_DOMAIN") + "/store/apps/details?id=" + Tarnix::TXAppConfig::BUNDLE_ID;
}

std::string WEBVIEW_COMMON_TITLE() {
    // The token goes in here, while {0} stays for the caller to fill with the title id.
    return "/webview/common_title.php?tf=" + Token("COMMON_TITLE") + "&tid={0}";
}

std::string WEBVIEW_SPECIAL_THANKS() {
    return "/webview/common.php?tf=" + Token("SPECIAL_THANKS");
}

std::string WEBVIEW_GACHA_RATE() {
    // Four places stay open, to be filled in this order: image, n, r, sr.
    return "/webview/common.php?tf=" + Token("GACHA_RATE") + "&gacha_image={0}&n={1}&r={2}&sr={3}";
}

std::string WEBVIEW_HOME_DAILY_FREE_HELP() {
    return HelpPage("HOME_DAILY_FREE_HELP");
}

std::string WEBVIEW_MYROOM_NOTICE_HELP() {
    return HelpPage("MYROOM_NOTICE_HELP");
}

std::string WEBVIEW_PUSH_NOTICE_INFO() {
    return HelpPage("PUSH_NOTICE_INFO");
}

std::string VOTE_HOWTO() {
    return Token("VOTE_HOWTO");
}

std::string VOTE_TUTORIAL_INFO_1() {
    return Token("VOTE_TUTORIAL_INFO_1");
}

std::string VOTE_TUTORIAL_INFO_2() {
    return Token("VOTE_TUTORIAL_INFO_2");
}

}  // namespace KestleConfig
