#include "app/core/popup/MessageFrame.h"

#include "platform/data/Regex.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(MessageFrame);

namespace {

constexpr int kLeastTextHeight = 64;
/// The card above and below the text, buttons included.
constexpr int kPadding = 168;
constexpr int kScreenMargin = 16;
/// The row of a lesser choice, under the buttons.
constexpr int kLesserRow = 44;

}  // namespace

void MessageFrame::SetText(const std::string& message, int fontsize) {
    static const Regex colourTag(R"(\[[a-zA-Z0-9]{6}\])");
    auto& label = Find<Label>("Label");
    // A text with a colour tag of its own is coloured by the tag alone; any other keeps the card's colour.
    if (colourTag.IsMatch(message)) label.color = Color::White();
    label.fontSize = fontsize;
    label.overflow = Label::Overflow::GrowHeight;
    label.SetText(message);

    int height = std::max(label.Height(), kLeastTextHeight);
    if (const Root* root = GetNode().FindAbove<Root>()) {
        height = std::min(height, root->ActiveHeight() - kPadding - 2 * kScreenMargin);
    }
    label.overflow = Label::Overflow::Shrink;
    label.SetHeight(height);
    Get<Widget>().SetHeight(height + kPadding);
}

void MessageFrame::ShowButton(const std::string& name, const std::string& text) {
    Node& button = Find("Buttons").Find(name);
    button.SetActive(true);
    button.Find<Label>("Label").SetText(text);
}

void MessageFrame::ShowLesserButton(const std::string& name, const std::string& text) {
    Node& button = Find(name);
    if (button.IsActiveSelf()) return;
    button.SetActive(true);
    button.Find<Label>("Label").SetText(text);
    // The card grows at the bottom: the text keeps its place under the top, and the buttons rise over the new row.
    auto& card = Get<Widget>();
    card.SetHeight(card.Height() + kLesserRow);
    Find("Label").position.y += kLesserRow / 2.0f;
    Find<Widget>("Buttons").anchors.Shift(Anchors::Edge::Bottom, kLesserRow);
}
