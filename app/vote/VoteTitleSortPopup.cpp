#include "app/vote/VoteTitleSortPopup.h"

#include <algorithm>

#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VoteOfficeSceneController.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(VoteTitleSortPopup);

using namespace PrefsDataKey;
using namespace VoteListParts;

namespace {

constexpr char kGrid[] = "ScrollPanel/Grid";

}  // namespace

void VoteTitleSortPopup::Describe(Binder<VoteTitleSortPopup>& bind) {
    bind.Handler("OnResetButton", &VoteTitleSortPopup::OnResetButton);
    bind.Handler("OnDecideButton", &VoteTitleSortPopup::OnDecideButton);
    bind.Handler("OnCloseButton", &VoteTitleSortPopup::OnCloseButton);
}

std::vector<int> VoteTitleSortPopup::TitlesToShow(bool isGroupTab) {
    std::vector<int> titles;
    for (const int id : VoteOfficeDao::MVoteTitleDic.Keys()) {
        const bool isListed =
            !isGroupTab ||
            (VoteOfficeDao::VoteInfoListDao &&
             std::ranges::any_of(VoteOfficeDao::VoteInfoListDao->GetCharaDtoList(), [id](const VoteInfoListDto& chara) {
                 return std::ranges::find(chara.voteTitleIdList, id) != chara.voteTitleIdList.end();
             }));
        if (isListed) titles.push_back(id);
    }
    return titles;
}

void VoteTitleSortPopup::OnCreate() {
    VoteOfficeSceneController* office = VoteOfficeSceneController::Singleton();
    if (office) voteOfficeController_ = *office;
    isGroupTab_ = office && office->currentTab == VoteOfficeSceneController::TAB::GROUP;
    titleIdList = PrefsCustomData::Get(Key());
    Find(kGrid + std::string("/TitleButtonBase")).SetActive(false);
}

const char* VoteTitleSortPopup::Key() const {
    return isGroupTab_ ? VOTEOFFICE_POPUP_TITLE_SORT_GROUP : VOTEOFFICE_POPUP_TITLE_SORT_MULTI;
}

void VoteTitleSortPopup::OnStart() {
    Node& grid = Find(kGrid);
    Node& base = grid.Find("TitleButtonBase");
    for (const int id : TitlesToShow(isGroupTab_)) {
        Node& button = base.Clone(grid);
        button.name = std::to_string(id);
        button.SetActive(true);
        button.Find<Label>("Label").SetText(VoteOfficeDao::GetTitle(id)->titleName.value_or(""));
        Colour(button, std::ranges::find(titleIdList, id) != titleIdList.end());
        button.Get<Button>().onTap.Set(Bind(&VoteTitleSortPopup::OnTapTitleButton, id));
    }
    grid.Get<Arranger>().Reposition();
    Find<Label>("TitleBackground/TitleLabel").SetText(Message::VoteTitleSortLabel);
    Find<Label>("DescriptionLabel").SetText(Message::VoteTitleSortDescriptionLabel);
    Find<Label>("ResetButton/Label").SetText(Message::VoteTitleSortResetButton);
}

void VoteTitleSortPopup::Colour(Node& button, bool isPicked) {
    button.Get<Sprite>().color = isPicked ? colorBlue : colorWhite;
    button.Find<Label>("Label").color = isPicked ? colorWhite : colorBlue;
}

void VoteTitleSortPopup::OnTapTitleButton(int titleId) {
    Node* button = Find(kGrid).TryFind(std::to_string(titleId));
    const bool isPicked = std::ranges::find(titleIdList, titleId) != titleIdList.end();
    if (button) Colour(*button, !isPicked);
    if (isPicked) {
        PrefsCustomData::Remove(Key(), titleId);
    } else {
        PrefsCustomData::Set(Key(), titleId, 0);
    }
    titleIdList = PrefsCustomData::Get(Key());
}

void VoteTitleSortPopup::OnResetButton() {
    for (Node* button : Find(kGrid).Children())
        if (button->name != "TitleButtonBase") Colour(*button, false);
    Tarnix::TXPermanentData::Delete(Key());
    titleIdList.clear();
}

void VoteTitleSortPopup::OnDecideButton() {
    if (voteOfficeController_) voteOfficeController_->SetData(false);
    CommonPopupManager::ClosePopup();
}

void VoteTitleSortPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
