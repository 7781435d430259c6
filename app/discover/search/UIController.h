// The search screen's tabs and what moves on it: the header tabs show the title list, the keyword search or the
// comments; in the keyword tab the form scrolls away with the results while the category tabs stay under the header.
// The screen lives in the home's frame (a scroll panel holding the announce panel and the contents panel) and tells
// the frame's controller, `HomeScroll`, how its own list scrolls.
#pragma once

#include "app/core/SessionDataKey.h"
#include "app/discover/search/SearchResultDto.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class ScrollView;
class ScrollBar;
class TagListContainer;

class UIController : public Component {
public:
    /// Where the comments are placed while their tab is shown, in the frame of the screen's tabs and panels.
    static constexpr Vec2 GRID_POSITION_COMMENT{0, 300};
    /// The contents panel's local y while the keyword or the comment tab is shown.
    static constexpr float ScrollSpringVerticalLimit = 212;
    /// Where the home's frame is, from the top of the scene.
    static constexpr const char* kScrollPanelPath = "UIRoot/MainCamera/ScrollPanel";

    static void Describe(Binder<UIController>& bind);
    static Ref<UIController> Singleton() { return Scene::Single<UIController>(); }

    void Tab_SwithToTitle();
    void IniSwitchTab() { Tab_SwithToTitle(); }
    void Tab_SwithToSearch();
    /// The keyword tab, searching for that tag.
    void Tab_SwithToSearchTitle(int tagId);
    void Tab_SwithToComment();

    /// Puts the category tabs and the lists under the laid-out tags.
    void SetSubTabPos();
    void resetSearchTag(const std::string& tagName);
    void ShowResultList(SearchResultDto::Category category);
    /// The results back at their top, and the form and the category tabs at rest.
    void ScrollInit(int list_count = 0);
    void Button_ScrollUp() { ScrollInit(); }
    /// Tells the home frame's controller which way the results scroll, and has it show its scroll helpers.
    void ShowScrollBar();

    /// Writes the tabs' labels, and hangs the tabs under the frame's own tab strip when it has one.
    void SetHeader();
    /// Finds the home's frame, when the scene has one, and takes its contents panel's place at rest.
    void GetScrollPanel();
    void SetSearchForm();
    void SetCommentForm();

    SearchTopTab CurrentTab() const { return tab_; }

    TagListContainer& Tags() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Switch(SearchTopTab tab, const char* logButton);
    void PlaceMovingParts(float y);
    /// The frame's steps of a tab: the titles' and the comments' let the contents panel scroll, the keyword's puts it
    /// back at rest, the carousel out of view, and holds it.
    void MoveFrame(SearchTopTab tab);
    static void SetLocalY(Node& node, float y) { node.position = {node.position.x, y}; }

    Ref<Node> _Panel_Titles, _Panel_Search, _Panel_Comment, _SearchFormPanel, _SubTabRoot, _ContainersTable;
    /// The comments, which their tab shows in place of the three panels.
    Ref<Node> comment_;
    Ref<Node> _Tab_Title, _Tab_Search, _Tab_Comment;
    Ref<ScrollView> _ScrollView;
    Ref<TagListContainer> _TagListContainer;
    /// The results' clip offset at rest, with their view at (0, 0).
    Vec2 _IniScrollPanelOffset;
    Vec2 _IniSearchFormPanelPos, _IniSubTabRootPos;
    bool _DragStart = false;
    bool _isOnTap = false;
    /// The results' bar in the frame before.
    float _scrollBarValue = 0;
    /// Where the results stood when the last drag began.
    float _preScrollY = 0;
    /// The bar has moved since the last drag began.
    bool barMovedInDrag_ = true;
    /// The home's frame, empty while the scene has none.
    Ref<Node> scrollPanel, announcePanel, contentsPanel;
    float announcePositionMoveLimit = 0;
    Vec2 contentsPositionBase, contentsPanelClipOffsetBase;
    SearchTopTab tab_ = SearchTopTab::title;
    /// The tab that a link stored before the screen was made, which it opens on once it has shown the titles.
    SearchTopTab openOn_ = SearchTopTab::title;
};
