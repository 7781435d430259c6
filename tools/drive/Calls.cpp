// `api PATH [KEY=VALUE ...]`: the app makes that call itself, through its own request wrapper and with the reader's
// own key, as if a control had been tapped, and goes on at once; a value that reads as JSON is sent as such. It shows
// what a reader who sends a call by hand gets: the popups that the wrapper shows, and nothing the service refuses.
#include "app/core/net/CommonWebRequest.h"
#include "platform/core/Scene.h"
#include "tools/drive/Journey.h"

namespace {

Json ValueOf(const std::string& text) {
    return Json::TryParse(text).value_or(Json(text));
}

void Api(Journey& journey, Journey::Arguments words) {
    Json post = Json::Object();
    for (const Word& word : words.subspan(1)) {
        const std::size_t sign = word.text.find('=');
        if (sign == std::string::npos) throw std::runtime_error(word.text + " is not KEY=VALUE");
        post.Set(word.text.substr(0, sign), ValueOf(word.text.substr(sign + 1)));
    }
    Scene::StartTask(CommonWebRequest::Api(words[0].text, std::move(post)));
    journey.RunFrames(2);
}

const Journey::Command api("api", 1, Journey::kAnyNumber, Api);

}  // namespace
