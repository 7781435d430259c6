#include "app/story/chat/ChatItems.h"

#include "app/core/config/KestleConfig.h"
#include "app/story/StoryPaths.h"
#include "app/story/TitlePicture.h"
#include "app/story/chat/ChatLine.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ChatScrollItem);
REGISTER_COMPONENT(ChatFukidashi);
REGISTER_COMPONENT(ChatCloud);
REGISTER_COMPONENT(ChatStamp);
REGISTER_COMPONENT(ChatNormalLine);

namespace {

constexpr char kHeroineIcon[] = "icon_heroine.png";
constexpr int kItemGap = 50;
constexpr int kBubblePadding = 30;
constexpr int kCloudPadding = 50;

/// A character without a picture gets a plain figure.
void ShowIcon(Node& icon, const std::string& name) {
    Picture& picture = icon.Get<Picture>();
    picture.texture = TitlePicture(Format(KestleConfig::CHAT_ICON_IMG_FILE_NAME, name));
    icon.Find("IconBase").SetActive(!picture.texture);
}

}  // namespace

void ChatFukidashi::Describe(Binder<ChatFukidashi>& bind) {
    bind.Field("defaultColor", &ChatFukidashi::_defaultColor);
    bind.Field("mineColor", &ChatFukidashi::_mineColor);
}

int ChatFukidashi::Set(const std::string& name, const std::string& text, bool isHeroine) {
    Label& nameLabel = Find<Label>("Name");
    Label& message = Find<Label>("Bubble/Inset/Text");
    Widget& body = Find<Widget>("Bubble/Body");
    nameLabel.SetText(name);
    // The toolkit's outline, drawn eight ways round, stands for the fifth label effect style.
    message.effect = TextEffect::Outline;
    message.effectColor = KestleConfig::COLOR_NAVY;
    message.SetText(RemoveKakko(text));
    body.SetSize(message.Width() / 2 + kBubblePadding, message.Height() / 2 + kBubblePadding);
    body.color = Find<Widget>("Tail").color = isHeroine ? _mineColor : _defaultColor;

    if (isHeroine) {
        Picture& icon = Find<Picture>("Icon");
        icon.texture = TitlePicture(kHeroineIcon);
        Switch(icon.texture != nullptr);
    } else {
        ShowIcon(Find("Icon"), name);
    }

    const int least = Get<Widget>().Height();
    return body.Height() + nameLabel.Height() > least ? body.Height() + kItemGap : least;
}

void ChatFukidashi::Switch(bool hasIcon) {
    // Without an icon the bubble moves into its place.
    const float shift = hasIcon ? 0 : 64;
    const float edge = 116 + shift;
    // Her name ends where her bubble ends, with a picture as without one: left at the others' place on the left, and
    // drawn leftwards from it, it would stand at the screen's far edge, across from her words and over another's icon.
    Find<Label>("Name").pivot = Pivot::Right;
    Find("Name").position = {edge, 40};
    Node& icon = Find("Icon");
    icon.SetRotation(-icon.Rotation());
    icon.position.x *= -1;

    Node& tail = Find("Tail");
    tail.SetRotation(-tail.Rotation());
    tail.position.x = shift - tail.position.x;

    Node& bubble = Find("Bubble");
    Label& message = bubble.Find<Label>("Inset/Text");
    bubble.position = {edge, 0};
    bubble.Find<Widget>("Body").pivot = message.pivot = Pivot::TopRight;
    bubble.Find("Body").position.y = 25;
    message.GetNode().position = {-10, 15};
}

int ChatCloud::Set(const std::string& text) {
    Label& label = Find<Label>("Body/Text");
    Widget& body = Find<Widget>("Body");
    label.SetText(RemoveKakko(text));
    body.SetHeight(label.Height() / 2 + kCloudPadding);
    return body.Height() + kItemGap;
}

int ChatStamp::Set(const std::string& name, const std::string& stampFileNameBase, bool isHeroine) {
    Find("Frame").SetActive(!isHeroine);
    if (!isHeroine) ShowIcon(Find("Frame/Icon"), name);

    Picture& stamp = Find<Picture>("Stamp");
    stamp.texture = TitlePicture(RemoveKakko(stampFileNameBase));
    stamp.Find("Missing").SetActive(!stamp.texture);
    if (stamp.texture)
        stamp.SetSize(static_cast<int>(stamp.texture->Size().x), static_cast<int>(stamp.texture->Size().y));
    stamp.pivot = isHeroine ? Pivot::TopRight : Pivot::TopLeft;
    stamp.GetNode().position = {isHeroine ? 220 : -139, 50};
    return stamp.Height() + kItemGap;
}

int ChatNormalLine::Set(const std::string& text) {
    Label& label = Find<Label>("Text");
    label.SetText(text);
    return label.Height();
}
