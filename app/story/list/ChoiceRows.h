// The choices of a novel or a chat: rows at the end of the list, which go as soon as one is tapped.
#pragma once

#include "app/story/list/StoryList.h"
#include "engine/player/BlockData.h"

class ChoiceRows : public Component {
public:
    /// list
    static void Describe(Binder<ChoiceRows>& bind);

    enum class status { none = 0, showing = 1 };

    /// Does nothing while choices show.
    virtual void ShowSelector(const ScriptEngine::ArticleSelector& selector, ScriptEngine::SelectChoiceHandler handler);
    virtual void SelectChoice(int index);
    void HideSelectors();
    bool IsShowing() const { return _Status == status::showing; }
    status Status() const { return _Status; }
    /// The choices shown, in the script's order.
    const std::vector<std::shared_ptr<ScriptEngine::ArticleChoice>>& Choices() const { return _Choices; }

protected:
    /// The layout of a row, whose top node is a `ChoiceRow`.
    virtual std::string_view RowLayout() const = 0;

    Ref<StoryList> list_;

private:
    ScriptEngine::SelectChoiceHandler _OnSelectChoice;
    std::vector<std::shared_ptr<ScriptEngine::ArticleChoice>> _Choices;
    /// The rows, and the gaps before them.
    std::vector<Ref<Node>> _ChoiceObjects;
    status _Status = status::none;
};

class ChoiceRow : public Component {
public:
    static void Describe(Binder<ChoiceRow>& bind);

    void Set(const std::string& text, Action select);
    void Button_Selected() { select_(); }

private:
    Action select_;
};
