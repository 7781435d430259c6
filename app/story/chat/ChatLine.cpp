/*
 * Sorts a message by the marks in it and strips those marks for display.
 */
#include "app/story/chat/ChatLine.h"

#include "platform/data/Regex.h"

ChatLineKind KindOfChatLine(const std::string& message) {
    // Each pattern needs at least one character between its marks, so a bare `()` counts as
    // narration.
    static const Regex speech("\".+?\""), innerVoice(R"(\(.+?\))"), stamp("<.+?>");
    if (speech.IsMatch(message)) return ChatLineKind::Speech;
    if (innerVoice.IsMatch(message)) return ChatLineKind::InnerVoice;
    return stamp.IsMatch(message) ? ChatLineKind::Stamp : ChatLineKind::Narration;
}

std::string RemoveKakko(std::string text) {
    std::erase_if(text, [](char c) { return std::string_view("\"()<>").find(c) != std::string_view::npos; });
    return text;
}
