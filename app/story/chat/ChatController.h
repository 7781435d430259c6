// The chat view: every tap reveals the next line. It keeps the reading position, and replays up to it for a reader who
// has come back.
#pragma once

#include "app/story/list/BlockView.h"
#include "app/story/list/ChoiceRows.h"

class ChatDialog;

class ChatSelectItem : public ChoiceRow {};

class ChatSelectController : public ChoiceRows {
public:
    void ShowSelector(const ScriptEngine::ArticleSelector& selector,
                      ScriptEngine::SelectChoiceHandler handler) override;
    void SelectChoice(int index) override;

    /// Stays -1: the choice taken goes straight to the engine's handler.
    int _SelectedIndex = -1;

protected:
    std::string_view RowLayout() const override { return "Prefabs/Scene/ChatPlay/ChatSelectItem"; }
};

class ChatController : public BlockView {
public:
    /// tapHint, and those of `BlockView`.
    static void Describe(Binder<ChatController>& bind);

    void OnShowChatBlock(const ScriptEngine::ChatBlockData& block);
    void OnTapAnyWhere();
    void ClearDialog() override;

    /// As the engine's text options last set them. Every line is shown whole, so they change nothing here.
    float _StreamWait = 5;
    float _StreamSpeed = 25;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void ServeBlocks(ScriptEngine::DelegateEngine2Site& calls) override;
    ScriptEngine::Player::StatusType ReadStatus() const override;
    void LoadNext() override;

private:
    /// The line whose music a replay starts.
    static constexpr int _BGM_LINE = 1;

    ChatDialog& Dialog() const;
    int LineCount() const { return static_cast<int>(_CurrentBlock->Lines.size()); }
    bool WaitsForTap() const { return _CurrentBlock && _Status == E_STATUS::playing; }
    /// Lines with neither a text nor a choice are passed over.
    std::optional<int> NextLine() const;
    void ViewTextMove();
    Task ViewText();
    void Replay();
    void ShowChoices(const ScriptEngine::Line& line);

    /// Nothing between scripts.
    std::optional<ScriptEngine::ChatBlockData> _CurrentBlock;
    /// Of the next line to reveal.
    int _LINE_INDEX = 0;
    bool _isBusy = false;
    Ref<Node> tapHint_;
};
