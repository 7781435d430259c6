#include "app/personal/terms/PolicyPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
#include "app/personal/PersonalPaths.h"
#include "platform/data/Text.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(PolicyPopup);

void PolicyPopup::Describe(Binder<PolicyPopup>& bind) {
    bind.Handler("OnCloseButton", &PolicyPopup::OnCloseButton);
}

void PolicyPopup::ShowPopup(const std::string& url, const std::string& toptext) {
    Find<Label>("TopLabel").SetText(toptext);
    StartTask(ShowTask(url));
}

void PolicyPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

Task PolicyPopup::ShowTask(std::string url) {
    const bool isPrivacy =
        url == KestleConfig::API_GET_PRIVACY_POLICY || url == KestleConfig::API_GET_INITIAL_PRIVACY_POLICY;
    const auto data = co_await CommonWebRequest::Api(url, Json::Object());
    // A text that is not one is shown as none, as a missing one is.
    std::string text;
    bool hasText = false;
    const char* key = isPrivacy ? "privacy_policy_text" : "policy_text";
    if (ReadReply(data, [&](const Json& reply) { hasText = reply.Optional(key, text); }) && hasText) ShowText(text);
}

std::vector<std::string> PolicyPopup::Chunks(std::string_view text) {
    std::vector<std::string> chunks;
    std::string chunk;
    int lines = 0;
    for (const std::string& line : Text::Split(text, '\n')) {
        chunk += line + "\n";
        if (++lines % kLinesPerLabel == 0) chunks.push_back(std::exchange(chunk, {}));
    }
    chunks.push_back(std::move(chunk));
    return chunks;
}

// In several labels, so that only those in view are drawn. The label is drawn at half its size, with its top on its
// place, so that half its height is the room it takes on screen.
void PolicyPopup::ShowText(const std::string& text) {
    const Node& model = Find("Panel/LabelPolicyText");
    Node& panel = Find("Panel");
    Vec2 previousPosition;
    int previousHeight = 0;
    int count = 0;
    for (const std::string& chunk : Chunks(text)) {
        Node& node = model.Clone(panel);
        auto& label = node.Get<Label>();
        label.SetText(chunk);
        node.SetActive(true);
        const int height = static_cast<int>(label.LocalRect().height);
        if (count > 0) node.position = {0, previousPosition.y - static_cast<float>(previousHeight / 2)};
        previousHeight = height;
        previousPosition = node.position;
        ++count;
    }
}
