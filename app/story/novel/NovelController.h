// The novel view: it appends each block to the list as rows of text, with blank rows around speech.
#pragma once

#include "app/story/list/BlockView.h"
#include "app/story/list/ChoiceRows.h"

class NovelDialog;

class NovelSelectItem : public ChoiceRow {};

class NovelSelectController : public ChoiceRows {
protected:
    std::string_view RowLayout() const override { return "ScriptEngineNovel/NovelSelectItem"; }
};

class NovelController : public BlockView {
public:
    void OnShowNovelBlock(const ScriptEngine::NovelBlockData& block);

protected:
    void OnStart() override;
    void ServeBlocks(ScriptEngine::DelegateEngine2Site& calls) override;

private:
    /// The line of the first block whose music starts without any scrolling.
    static constexpr int _BGM_LINE = 5;

    NovelDialog& Dialog() const;
};
