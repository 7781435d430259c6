// The novel's list: rows of one line each, of which the nearest comes to the middle when the reader lets go.
#pragma once

#include "app/story/list/LineItem.h"
#include "app/story/list/StoryList.h"

class NovelScrollItem : public LineItem {
public:
    void Set(const std::string& text, const ScriptEngine::Line& data);
};

class NovelDialog : public StoryList {
public:
    static constexpr char PATH_ITEM[] = "ScriptEngineNovel/NovelScrollItem";

    /// columMax, scrollHint, and those of `StoryList`.
    static void Describe(Binder<NovelDialog>& bind);

    /// Gives the first row made; null for an empty text.
    Node* AddChild(const ScriptEngine::Line& line, const std::string& text);
    /// A blank row that carries the line's music.
    void AddEmpty(const ScriptEngine::Line& line) { AddTextRow("Empty_").Set("", line); }
    Node* AddEmpty() override;
    Node& AddRow(std::string_view layout) override;
    void RemoveRow(Node& row) override;
    void Clear() override;

    /// The hint below the last row, that the story goes on when that row is brought to the middle.
    void ShowScrollHint(bool isShown);

protected:
    std::string Title() const override;
    Node* CenteredChild() const override;

private:
    Node& Enter(Node& row, const char* prefix);
    NovelScrollItem& AddTextRow(const char* prefix);

    int _count = 0;
    /// The most UTF-16 units in a row.
    int _ColumMax = 23;
    Ref<Node> scrollHint_;
};
