// The list of a chat, and of a comic: each item hangs below the one before, and stays where it was put.
#pragma once

#include "app/story/list/StoryList.h"
#include "engine/player/BlockData.h"

class ChatDialog : public StoryList {
public:
    static constexpr float COMMENT_INIT_Y = -60;

    /// Places the bubble, cloud, stamp or narration for a line that has a text.
    Node& AddLine(const ScriptEngine::Line& line);
    Node* AddEmpty() override;
    Node& AddRow(std::string_view layout) override;
    /// Goes to the bottom of the list.
    void AddScroll();
    void Clear() override;
    /// The next item goes to the top again, with no gap after narration.
    void ResetPlace();

    /// The last item of a replay. It is the one that the list reports when it stops.
    Ref<Node> mainChatObject;

protected:
    std::string Title() const override;
    Node* CenteredChild() const override { return mainChatObject.Get(); }

private:
    Node& Place(std::string_view layout);

    /// Where the next item goes.
    float _Y = COMMENT_INIT_Y;
    /// The last item was narration, which anything else keeps its distance from.
    bool isSpace = false;
};
