// The titles of the office's candidates, any number of which the reader picks to narrow the list of the tab on show.
// Each pick is stored at once; OK rebuilds the list.
#pragma once

#include <vector>

#include "platform/core/Binder.h"

class VoteOfficeSceneController;

class VoteTitleSortPopup : public Component {
public:
    static void Describe(Binder<VoteTitleSortPopup>& bind);

    /// The titles that get a button: all of them in the general tab, in a division's tab those that a candidate has.
    static std::vector<int> TitlesToShow(bool isGroupTab);

    void OnTapTitleButton(int titleId);
    void OnResetButton();
    void OnDecideButton();
    void OnCloseButton();

    std::vector<int> titleIdList;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const char* Key() const;
    void Colour(Node& button, bool isPicked);

    Ref<VoteOfficeSceneController> voteOfficeController_;
    bool isGroupTab_ = false;
};
