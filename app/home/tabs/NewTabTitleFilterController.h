// The new tab's filter: a panel of the titles that have new stories, a box that keeps only stories not yet bought,
// and the buttons that clear the choice and apply it. The choice lasts as long as the screen.
#pragma once

#include "platform/core/Binder.h"

class Grid;
class ScrollView;

class NewTabTitleFilterController : public Component {
public:
    static constexpr char ColorCodeWhite[] = "#FFFFFF";
    static constexpr char ColorCodeBlue[] = "#212C7C";
    /// Local places: the carousel's once the panel opens, and the filter's and the list's limits.
    static constexpr float HomeAnnounceBannerPosY = 475, TitleFilterTopLimitPosY = 296, ContentsPanelTopLimitPosY = 212;

    static void Describe(Binder<NewTabTitleFilterController>& bind);

    void OnTapTitleFilterButton();
    void OnNotExchangeCheck();
    void OnResetButton();
    void OnDecideButton();
    /// Closes the panel, if it is open, without applying the choice.
    void Close();

    const std::vector<int>& SelectedTitles() const { return selectedTitleIdList_; }

protected:
    void OnCreate() override;

private:
    void SetTitleButtonList(const std::vector<int>& titleIds);
    void CreateTitleButton(int titleId, const std::string& name);
    void OnTapTitleButton(int titleId);
    void Paint(Node& button, bool isSelected) const;
    void ShowCheck() const;
    void Fold(bool isOpen);
    void moveTitleFilterButton();

    Ref<Node> filterPanel_, titleButtonBase_, titleGrid_;
    Ref<ScrollView> homeContentsPanel_;
    bool isOpen_ = false, isTitleCreate_ = false, isCheckNotExchange_ = false;
    std::vector<int> selectedTitleIdList_;
};
