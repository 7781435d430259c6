// The four kinds of item in a chat. Each reaches up to 50 units above its position, and `Set` gives the height that it
// takes in the list. Texts are set at twice their size and drawn at half.
#pragma once

#include "app/story/list/LineItem.h"
#include "platform/core/Binder.h"

class ChatScrollItem : public LineItem {};

/// A speech bubble: the heroine's on the right, the others' on the left.
class ChatFukidashi : public Component {
public:
    static void Describe(Binder<ChatFukidashi>& bind);

    int Set(const std::string& name, const std::string& text, bool isHeroine);

private:
    /// Mirrors the item.
    void Switch(bool hasIcon);

    Color _defaultColor;
    Color _mineColor;
};

/// The heroine's inner voice.
class ChatCloud : public Component {
public:
    int Set(const std::string& text);
};

class ChatStamp : public Component {
public:
    int Set(const std::string& name, const std::string& stampFileNameBase, bool isHeroine);
};

/// Narration.
class ChatNormalLine : public Component {
public:
    int Set(const std::string& text);
};
