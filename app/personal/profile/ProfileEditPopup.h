// The profile that reviews show: nickname, the heroine's names, the birthday (once), an introduction, a private switch
// and the icon, chosen from those owned, with those still to be had beside them. Saving goes through the review check,
// which lets the server look at the texts first and then posts the profile.
//
//     CommonPopupManager::ShowPopup<ProfileEditPopup>(KestleConfig::POPUP_PROFILE_EDIT, close)
//         .ShowPopup(introduction, privateFlag, imageId, false, Bind(&Page::Update));
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/personal/profile/ProfileImageDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class TextInput;

class ProfileEditPopup : public Component {
public:
    using Callback = std::function<void(std::string introduction, int privateFlag, int imageId)>;
    static constexpr int MIN_BIRTHDAY_YEAR = 1900;
    static constexpr char CHECK_ON_SPRITE_NAME[] = "btn_check_on", CHECK_OFF_SPRITE_NAME[] = "btn_check_off";
    static constexpr char ICON_POINT_NAME[] = "story_detail_icon_point_en";

    static void Describe(Binder<ProfileEditPopup>& bind);
    static ProfileEditPopup* Open();

    /// `iconExchanged` runs once an icon was bought from the editor's list, which closes the editor.
    void ShowPopup(std::string introductionStr, int flag, int imageId, bool selectFlag, Callback callback = {},
                   Action iconExchanged = {});

    Task OnPressOkButton();
    void OnTapCheckPrivate();
    void OnTapImage();
    void OnChangeNickname();
    void OnChangeIntroduction();
    void OnCloseButton();
    void OnTapPolicyButton();
    void OnPrivacyLink();

    Task OnAcquiredButton();
    Task OnUnAcquiredButton();
    void OnTapPullDown();
    void SelectImage(Node& item, int imageId, int itemId);
    void OnTapInfoButton(const std::string& name, const std::string& caption, const std::string& imageUrl);
    void OnTapExchangeIcon(const std::string& name, int point, int itemId, const std::string& imageUrl);
    Task OnTapSetImage();
    void OnCloseIconList();

    // From the title filter.
    void SortTitleIcon(std::vector<int> titleList);
    void onCloseTitleList();
    void SetIcon();

    /// The message of the first entry that is refused, or null. The birthday may fail to parse only while it is shown
    /// read-only.
    static const char* FindProblem(const std::string& nick, const std::string& last, const std::string& first,
                                   const std::string& year, const std::string& month, const std::string& day,
                                   bool isBirthdayRegistered);

    std::string introductionComment;
    int privateFlag = 0;
    int selectImageFileId = 0;
    int selectUnImageFileId = 0;
    int selectTab = ProfileImageDao::TAB_ACQUIRED;
    std::optional<std::vector<int>> selectTitleList;

private:
    void FillForm();
    void ShowFormIcon();
    void ShowSelectImagePopup();
    Task LoadIcons();
    Task SwitchTab(int tab);
    void PaintTabs(int tab);
    void RebuildList(int tab);
    bool Passes(int titleId) const;
    void OnResult(bool isSaved);
    TextInput& Field(std::string_view name) const;
    bool IsBirthdayRegistered() const;

    Callback callback_;
    Action iconExchanged_;
    std::map<int, std::string> imageFileDic;
    std::string imageFileName;
    std::string joinBirthDay, nowBirthday;
    bool isRoll = false;
    std::string selectAcquiredName, selectUnacquiredName;
};

/// The panel that narrows the icons to some titles.
class ProfileIconTitleFilterController : public Component {
public:
    static void Describe(Binder<ProfileIconTitleFilterController>& bind);

    void OnTapTitleButton(int titleId);
    void OnDecideButton();

    std::vector<int> selectedTitleIdList;

protected:
    void OnStart() override;

private:
    void Paint(int titleId, bool chosen);
};
