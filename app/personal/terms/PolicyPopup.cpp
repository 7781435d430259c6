#include "app/personal/terms/PolicyPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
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

// In several labels, so that only those in view are drawn.
void PolicyPopup::ShowText(const std::string& text) {
    constexpr size_t kLinesPerLabel = 10;
    const std::vector<std::string> lines = Text::Split(text, '\n');
    const Node& model = Find("Panel/LabelPolicyText");
    float y = model.position.y;
    for (size_t first = 0; first < lines.size(); first += kLinesPerLabel) {
        Node& node = model.Clone(model.Parent());
        auto& label = node.Get<Label>();
        label.SetText(
            Text::Join(std::span(lines).subspan(first, std::min(kLinesPerLabel, lines.size() - first)), "\n"));
        node.position.y = y;
        node.SetActive(true);
        y -= label.Height() + label.lineSpacing;
    }
}
