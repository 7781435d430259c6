// The comic view: a block's pages as one strip. Pulling past the last page asks whether to go on.
#pragma once

#include "app/story/list/BlockView.h"

class Camera;
class ScrollBar;

/// A page of the strip. Only the pages near the view hold their pictures, decoded at the width that they are drawn at;
/// one that the reader has scrolled far from lets go of its picture, and reads it again from the title's files on the
/// way back, before it comes into view.
class ComicPage : public Component {
public:
    /// Gives the page's height. A page whose picture is missing shows a placeholder.
    int Set(const std::string& pageNumber);

protected:
    void OnUpdate() override;

private:
    Task ReadAgain();

    std::string fileName_;
    Vec2 cover_;
    bool isMissing_ = true;
    TaskHandle reading_;
};

class ComicController : public BlockView {
public:
    static void Describe(Binder<ComicController>& bind);

    /// Null lays out nothing: the strip is only set to begin again under the header.
    void OnShowComicPage(const ScriptEngine::ChatBlockData* block);
    void onTap();
    void onDragScroll();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void ServeBlocks(ScriptEngine::DelegateEngine2Site& calls) override;

    /// Where the next page goes: under the header at each block.
    static inline float _Y = 0;
    ScriptEngine::ChatBlockData _CurrentBlock;
    /// The line being laid out, those without text counted too.
    int _LINE_INDEX = 0;
    bool isAllPage = false;
    /// Whether the question may be asked: it is not open.
    bool isPossiblePopup = false;
    /// The text that the full-text test counts against. The pages carry no text, so it stays empty and the engine
    /// never waits for one.
    std::string _FullText;
    float _StreamCount = 0;
    /// As the engine's text options last set them.
    float _StreamWait = 5;
    float _StreamSpeed = 25;

private:
    void AddPage(const ScriptEngine::Line& line);
    bool IsFullTextShown() const;
    bool ShowFullText();
    Task nextPopup();

    Ref<Node> _ChildRoot, _Guide, _Header;
    Ref<ScrollBar> _ScrollBar;
    /// Optional: the scene may have none, and is then shown whole.
    Ref<Camera> _Camera;
    bool isActiveHeader = true;
    float barSize = 0;
};
