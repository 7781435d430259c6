// The terms of use and the privacy policy, as texts for the app's popups.
#include "sample/server/core/Feature.h"

namespace {

// Sections keep their order in the catalogue, each heading on the line above its text: two
// sections give "H1\nT1\n\nH2\nT2", and none give an empty string.
std::string PlainText(const Call& call, const char* document) {
    std::string text;
    for (const View& section : call.catalogue.File("policies")[document].Items()) {
        text += (text.empty() ? "" : "\n\n") + section["heading"].Text() + "\n" + section["text"].Text();
    }
    return text;
}

Object GetTerms(Call& call) {
    return {{"policy_text", PlainText(call, "terms")}};
}

Object GetPrivacyPolicy(Call& call) {
    return {{"privacy_policy_text", PlainText(call, "privacy")}};
}

const Feature kTerms([](Routes& routes) {
    routes.Api("/api/get_policy_api.php", GetTerms);
    routes.Api("/api/get_privacy_policy_api.php", GetPrivacyPolicy);
    // The same handlers serve the `anyone` routes, which works because they read only the
    // catalogue and never `call.reader`.
    routes.Api("/api/get_initial_policy_api.php", GetTerms, {.anyone = true});
    routes.Api("/api/get_initial_privacy_policy_api.php", GetPrivacyPolicy, {.anyone = true});
});

}  // namespace
