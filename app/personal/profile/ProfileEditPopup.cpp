/*
 * Runs the profile editor: a form for names, introduction, privacy and birthday, and behind it an
 * icon chooser with two tabs and a title filter. ShowPopup stores the opener's values and fills
 * the form; OK checks the entries, hands them to the profile call, and OnResult passes the outcome
 * to the opener. The chooser and the form take turns on screen and share selectImageFileId, which
 * a tap on an acquired icon changes. The filter controller finds the editor in the scene, sets its
 * title list and has the icon grid rebuilt.
 */
#include "app/personal/profile/ProfileEditPopup.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/name/NameRules.h"
#include "app/personal/profile/IconItemPopups.h"
#include "app/personal/profile/ProfileMessage.h"
#include "app/personal/terms/PolicyPopup.h"
#include "app/personal/terms/TermsMessage.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(ProfileEditPopup);
REGISTER_COMPONENT(ProfileIconTitleFilterController);

namespace Permanent = Tarnix::TXPermanentData;
using NameRules::IsAscii;
using NameRules::IsWellFormed;

namespace {

constexpr char PROFILE_FIRST_FLAG[] = "PROFILE_FIRST_FLAG", PROFILE_BIRTHDAY_FLAG[] = "PROFILE_BIRTHDAY_FLAG";
// A nickname may be 30 units long here, more than the default of 10 in NameRules, so FindProblem
// passes the limit itself.
constexpr int MAX_CHAR_CAPITAL = 10, MAX_NICKNAME_CHAR_CAPITAL = 30;
constexpr char kRows[] = "Form/Scroll/ScrollPanel/Rows";
// RebuildList indexes this by tab number, while other code uses 1 for the acquired list and 2 for
// the other, so the tab constants must match these positions. The longest name, with its closing
// null, fills the 20 characters exactly.
constexpr char kContainers[][20] = {"", "AcquiredContainer", "UnacquiredContainer"};
constexpr float kFadeTime = 0.3f;

// Pads to six digits, so item 42 becomes "000042". The result names the item's node and is how a
// chosen icon is found again after the grid has been rebuilt.
std::string ItemName(int itemId) {
    return Format("{0:D6}", itemId);
}

void Fade(Node& panel, float from, float to) {
    TweenAlpha::Begin(panel, to, kFadeTime).Restart(from, to);
}

}  // namespace

void ProfileEditPopup::Describe(Binder<ProfileEditPopup>& bind) {
    bind.Handler("OnPressOkButton", &ProfileEditPopup::OnPressOkButton);
    bind.Handler("OnTapCheckPrivate", &ProfileEditPopup::OnTapCheckPrivate);
    bind.Handler("OnTapImage", &ProfileEditPopup::OnTapImage);
    bind.Handler("OnChangeNickname", &ProfileEditPopup::OnChangeNickname);
    bind.Handler("OnChangeIntroduction", &ProfileEditPopup::OnChangeIntroduction);
    bind.Handler("OnCloseButton", &ProfileEditPopup::OnCloseButton);
    bind.Handler("OnTapPolicyButton", &ProfileEditPopup::OnTapPolicyButton);
    bind.Handler("OnPrivacyLink", &ProfileEditPopup::OnPrivacyLink);
    bind.Handler("OnAcquiredButton", &ProfileEditPopup::OnAcquiredButton);
    bind.Handler("OnUnAcquiredButton", &ProfileEditPopup::OnUnAcquiredButton);
    bind.Handler("OnTapPullDown", &ProfileEditPopup::OnTapPullDown);
    bind.Handler("OnTapSetImage", &ProfileEditPopup::OnTapSetImage);
    bind.Handler("OnCloseIconList", &ProfileEditPopup::OnCloseIconList);
}

// Gives null when no editor is in the scene, so callers must test the result.
ProfileEditPopup* ProfileEditPopup::Open() {
    return Scene::FindComponent<ProfileEditPopup>();
}

TextInput& ProfileEditPopup::Field(std::string_view name) const {
    return Find(kRows).Find<TextInput>(name);
}

// The visible read-only block is itself the record of a registered birthday; FillForm must have
// set it before this is asked. The node's own state is read, whatever its parents' state.
bool ProfileEditPopup::IsBirthdayRegistered() const {
    return Find(kRows).Find("BirthdayRow/BirthdayInfo").IsActiveSelf();
}

void ProfileEditPopup::ShowPopup(std::string introductionStr, int flag, int imageId, bool selectFlag, Callback callback,
                                 Action iconExchanged) {
    // All the values are stored before FillForm, which reads the introduction, the privacy flag
    // and the image id to draw the form.
    introductionComment = std::move(introductionStr);
    privateFlag = flag;
    selectImageFileId = imageId;
    callback_ = std::move(callback);
    iconExchanged_ = std::move(iconExchanged);
    FillForm();
    if (selectFlag) ShowSelectImagePopup();
}

void ProfileEditPopup::FillForm() {
    // Must be done before ShowFormIcon below, which looks up the address of the chosen icon in
    // this map.
    for (const auto& [id, url] : MasterDao::mProfileImageDao.GetDtoDic()) imageFileDic[id] = url;
    Node& rows = Find(kRows);
    Find<Label>("Form/Title").SetText(Message::ProfileLabel);
    rows.Find<Label>("Head/Label").SetText(Message::DisplayReview);
    rows.Find<Label>("Head/Attention").SetText(Message::DisplayReviewAttention);
    rows.Find<Label>("IconRow/Title").SetText(Message::ProfileImage);
    rows.Find<Label>("IconRow/Select/Label").SetText(Message::SelectProfileImage);
    rows.Find<Label>("NickRow/Title").SetText(Message::NickName);
    rows.Find<Label>("NickRow/Hint").SetText(Message::CharactersWitin30);
    rows.Find<Label>("IntroRow/Title").SetText(Message::Introduction);
    rows.Find<Label>("IntroRow/Hint").SetText(Message::CharactersWitin95);
    rows.Find<Label>("PrivateRow/Label").SetText(Message::PrivateProfile);
    rows.Find<Label>("PrivateRow/Attention").SetText(Message::PrivateProfileAttention);
    rows.Find<Label>("NameRow/FirstTitle").SetText(std::string(Message::FirstName) + Message::InTheStoryMessage);
    rows.Find<Label>("NameRow/LastTitle").SetText(std::string(Message::LastName) + Message::InTheStoryMessage);
    rows.Find<Label>("BirthdayRow/Title").SetText(Message::BirthDay);
    rows.Find<Label>("BirthdayRow/Attention").SetText(Message::BirthDayAttention);
    rows.Find<Label>("AttentionRow/Attention").SetText(Message::AttentionMessage);
    Find<Label>("Form/OkButton/Label").SetText(Message::Save);

    struct Limit {
        const char* field;
        int limit;
    };
    for (const Limit& field :
         {Limit{"NickRow/NickName", 50}, Limit{"IntroRow/Introduction", 95},
          Limit{"NameRow/FirstName", MAX_CHAR_CAPITAL}, Limit{"NameRow/LastName", MAX_CHAR_CAPITAL},
          Limit{"BirthdayRow/BirthdayInput/Year", 4}, Limit{"BirthdayRow/BirthdayInput/Month", 2},
          Limit{"BirthdayRow/BirthdayInput/Day", 2}}) {
        Field(field.field).limit = field.limit;
    }
    Field("NickRow/NickName").SetValue(UserDao::nickName);
    Field("IntroRow/Introduction").SetValue(introductionComment);
    Field("NameRow/FirstName").SetValue(UserDao::firstName);
    Field("NameRow/LastName").SetValue(UserDao::lastName);

    // A stored birthday is eight digits, so 19900205 fills the fields with 1990, 02 and 05. With
    // 0, or any other length, the fields are left alone and the birthday stays open for entry.
    const std::string digits = std::to_string(UserDao::birthDay);
    bool readOnly = false;
    if (UserDao::birthDay != 0 && digits.size() == 8) {
        Field("BirthdayRow/BirthdayInput/Year").SetValue(digits.substr(0, 4));
        Field("BirthdayRow/BirthdayInput/Month").SetValue(digits.substr(4, 2));
        Field("BirthdayRow/BirthdayInput/Day").SetValue(digits.substr(6, 2));
        // Remembered in the stored form, so that OnResult can tell whether the reader has changed
        // the date.
        nowBirthday = digits;
        // Read-only once the reader's tutorial record says that the registration is done.
        readOnly = !UserDao::GetDtoTutoriaDisplay(TutorialType::BirthdayRegistration, 0);
    }
    // Exactly one of the two blocks is on. IsBirthdayRegistered reads this choice later, so
    // switching BirthdayInfo for any other reason would also change how OK treats the birthday.
    rows.Find("BirthdayRow/BirthdayInput").SetActive(!readOnly);
    rows.Find("BirthdayRow/BirthdayInfo").SetActive(readOnly);
    if (readOnly) {
        Node& info = rows.Find("BirthdayRow/BirthdayInfo");
        info.Find<Label>("Title").SetText(Message::BirthdayInfoTitle);
        info.Find<Label>("Year").SetText(Format(Message::BirthdayInfoYear, digits.substr(0, 4)));
        info.Find<Label>("Month").SetText(Format(Message::BirthdayInfoMonth, digits.substr(4, 2)));
        info.Find<Label>("Day").SetText(Format(Message::BirthdayInfoDay, digits.substr(6, 2)));
    }
    rows.Find<Sprite>("PrivateRow/Check").SetSprite(privateFlag == 1 ? CHECK_ON_SPRITE_NAME : CHECK_OFF_SPRITE_NAME);
    ShowFormIcon();
    // Both handlers are run once by hand to make the hints agree with the texts just set: a hint
    // shows while its field is empty and hides otherwise.
    OnChangeNickname();
    OnChangeIntroduction();

    // The policy opens by itself the first time the form is filled; the flag stored afterwards
    // keeps later openings from repeating it.
    if (!Permanent::HasKeyAndNullOrEmptyCheck(PROFILE_FIRST_FLAG)) {
        OnTapPolicyButton();
        Permanent::SetData(PROFILE_FIRST_FLAG, "1");
    }
    rows.Find("IconRow/New").SetActive(HomeDao::profileImageBadgeFlag == 1);
}

void ProfileEditPopup::ShowFormIcon() {
    Node& icon = Find(kRows).Find("IconRow/Icon");
    // An id that is not in the map counts as no icon: the default picture is shown, and the
    // texture is cleared so that an earlier choice does not remain behind it.
    const auto found = imageFileDic.find(selectImageFileId);
    imageFileName = found == imageFileDic.end() ? "" : found->second;
    icon.Find("Default").SetActive(imageFileName.empty());
    if (!imageFileName.empty()) {
        LazyLoadTexture::Show(icon.Get<Picture>(), imageFileName);
    } else {
        icon.Get<Picture>().texture = nullptr;
    }
}

void ProfileEditPopup::OnTapCheckPrivate() {
    // Any value other than 1 counts as off, so the first tap on such a value turns the flag to 1.
    privateFlag = privateFlag == 1 ? 0 : 1;
    Find(kRows)
        .Find<Sprite>("PrivateRow/Check")
        .SetSprite(privateFlag == 1 ? CHECK_ON_SPRITE_NAME : CHECK_OFF_SPRITE_NAME);
}

void ProfileEditPopup::OnChangeNickname() {
    Find(kRows).Find("NickRow/Hint").SetActive(Field("NickRow/NickName").Value().empty());
}

void ProfileEditPopup::OnChangeIntroduction() {
    Find(kRows).Find("IntroRow/Hint").SetActive(Field("IntroRow/Introduction").Value().empty());
}

void ProfileEditPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

void ProfileEditPopup::OnTapPolicyButton() {
    ShowProfilePolicy();
}

void ProfileEditPopup::OnPrivacyLink() {
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(KestleConfig::API_GET_PRIVACY_POLICY, Message::TitlePrivacyPolicyAgree);
}

// Returns the message for the first refused entry, or null when all pass. The order is nickname,
// last name, first name, birthday, and then the ASCII check on the three names, so a name that is
// both too long and not ASCII is reported for its length.
const char* ProfileEditPopup::FindProblem(const std::string& nick, const std::string& last, const std::string& first,
                                          const std::string& year, const std::string& month, const std::string& day,
                                          bool isBirthdayRegistered) {
    if (!IsWellFormed(nick, MAX_NICKNAME_CHAR_CAPITAL)) return Message::NickNameInputError;
    if (!IsWellFormed(last, MAX_CHAR_CAPITAL)) return Message::NameInputError;
    if (!IsWellFormed(first, MAX_CHAR_CAPITAL)) return Message::FirstNameInputError;
    // A registered birthday is shown as text and its input fields are hidden, so what those fields
    // hold must not block the save.
    if (!NameRules::ParseBirthday(year, month, day) && !isBirthdayRegistered) return Message::BirthDayInputError;
    if (!IsAscii(nick) || !IsAscii(last) || !IsAscii(first)) return Message::NameWidthError;
    return nullptr;
}

Task ProfileEditPopup::OnPressOkButton() {
    const std::string year = Field("BirthdayRow/BirthdayInput/Year").Value();
    const std::string month = Field("BirthdayRow/BirthdayInput/Month").Value();
    const std::string day = Field("BirthdayRow/BirthdayInput/Day").Value();
    joinBirthDay = year + "/" + month + "/" + day;
    if (isRoll) co_return;
    // Set before the checks, so that further taps do nothing while a message is up or the profile
    // call is running. Each callback below that lets the reader try again must clear it.
    isRoll = true;
    introductionComment = Field("IntroRow/Introduction").Value();
    const std::string nick = Field("NickRow/NickName").Value();
    const std::string last = Field("NameRow/LastName").Value();
    const std::string first = Field("NameRow/FirstName").Value();
    if (const char* problem = FindProblem(nick, last, first, year, month, day, IsBirthdayRegistered())) {
        // The flag is cleared by the message popup's callback, not here, so OK stays inert until
        // that callback runs.
        CommonPopupManager::ShowSmallPopupMessage(problem, Bind([this] { isRoll = false; }));
        co_return;
    }

    auto& ok = Find<Button>("Form/OkButton");
    ok.SetEnabled(false);
    UserDao::nickName = nick;
    UserDao::lastName = last;
    UserDao::firstName = first;
    // The parse is repeated without a test because FindProblem has accepted these same strings for
    // a birthday that is not yet registered.
    if (!IsBirthdayRegistered()) {
        const int birthday = *NameRules::ParseBirthday(year, month, day);
        // Replaces the joined entry, such as "1990/2/5", with "19900205", the form that
        // nowBirthday has. Compared as typed, an unchanged date would look like a new one.
        joinBirthDay = std::to_string(birthday);
        UserDao::birthDay = birthday;
    }
    // OnResult learns whether the profile was saved. The second callback gives the button and the
    // flag back before it closes the top popup.
    CheckProfile(Bind(&ProfileEditPopup::OnResult), Bind([this] {
                     isRoll = false;
                     Find<Button>("Form/OkButton").SetEnabled(true);
                     CommonPopupManager::ClosePopup();
                 }));
}

void ProfileEditPopup::OnResult(bool isSaved) {
    if (!isSaved) return;
    // The opener gets the values as they stand now, including an icon picked in the chooser since
    // the form was opened.
    if (callback_) callback_(introductionComment, privateFlag, selectImageFileId);
    // For a birthday still open to entry, equal digits mean that the reader left it as it was, and
    // nothing is sent. The flag is stored before the task starts, so a later save does not start
    // it again.
    if (!Permanent::HasKeyAndNullOrEmptyCheck(PROFILE_BIRTHDAY_FLAG) && joinBirthDay != nowBirthday) {
        Permanent::SetData(PROFILE_BIRTHDAY_FLAG, "True");
        StartResidentTask(TutorialUpdateDao::Using(TutorialType::BirthdayRegistration, true, 0));
    }
}

// The icon chooser

void ProfileEditPopup::OnTapImage() {
    ShowSelectImagePopup();
}

void ProfileEditPopup::ShowSelectImagePopup() {
    // The form is hidden rather than closed, so what has been typed is still there when the
    // chooser goes away.
    Find("Form").SetActive(false);
    Node& panel = Find("IconPanel");
    panel.SetActive(true);
    Fade(panel, 0, 1);
    panel.Find<Label>("Header").SetText(Message::IconSetHeader);
    panel.Find<Label>("Tabs/AcquiredTab/Label").SetText(Message::IconGetButton);
    panel.Find<Label>("Tabs/UnacquiredTab/Label").SetText(Message::IconNotGetButton);
    panel.Find<Label>("PullDownButton/Label").SetText(Message::IconTitleSort);
    panel.Find<Label>("SetButton/Label").SetText(Message::IconSetButton);
    panel.Find("Tabs/UnacquiredTab/Badge").SetActive(HomeDao::profileImageBallonFlag == 1);
    selectTab = ProfileImageDao::TAB_ACQUIRED;
    // Opened again after the other tab was left open, it comes back on the first as a whole.
    panel.Find("List").Find(kContainers[2]).SetActive(false);
    // SwitchTab hides this button on the unacquired tab, so it has to be turned on again for the
    // acquired one.
    panel.Find("SetButton").SetActive(true);
    PaintTabs(selectTab);
    // Started without waiting, so the panel can fade in while the lists are being fetched.
    StartTask(LoadIcons());
}

Task ProfileEditPopup::LoadIcons() {
    // Reset comes before Using so that the lists are asked for afresh at each opening. The grid is
    // built after a further 0.3 seconds, and for whichever tab is selected by then, since SetIcon
    // reads selectTab at that moment.
    ProfileImageDao::Reset();
    co_await ProfileImageDao::Using();
    co_await WaitSeconds(kFadeTime);
    SetIcon();
}

Task ProfileEditPopup::OnAcquiredButton() {
    co_await SwitchTab(ProfileImageDao::TAB_ACQUIRED);
}

Task ProfileEditPopup::OnUnAcquiredButton() {
    co_await SwitchTab(ProfileImageDao::TAB_UNACQUIRED);
}

Task ProfileEditPopup::SwitchTab(int tab) {
    Node& panel = Find("IconPanel");
    Node& list = panel.Find("List");
    // The list is made transparent, not inactive, while its content is exchanged, and returns
    // after 0.2 seconds, so the reader does not see the grid being built and moved into place.
    list.Get<Panel>().alpha = 0;
    // Must change before SetIcon, which builds the grid for the tab stored here.
    selectTab = tab;
    list.Find(kContainers[1]).SetActive(tab == ProfileImageDao::TAB_ACQUIRED);
    list.Find(kContainers[2]).SetActive(tab == ProfileImageDao::TAB_UNACQUIRED);
    panel.Find("SetButton").SetActive(tab == ProfileImageDao::TAB_ACQUIRED);
    list.Get<ScrollView>().ResetPosition();
    SetIcon();
    co_await WaitSeconds(0.2f);
    list.Get<Panel>().alpha = 1;
    PaintTabs(tab);
}

void ProfileEditPopup::PaintTabs(int tab) {
    Node& panel = Find("IconPanel");
    const Color pink = Theme::GetColor("pink");
    const bool first = tab == ProfileImageDao::TAB_ACQUIRED;
    panel.Find<Sprite>("Tabs/AcquiredTab").SetSprite(first ? "tab_rank_on1" : "tab_rank_off1");
    panel.Find<Sprite>("Tabs/UnacquiredTab").SetSprite(first ? "tab_rank_off2" : "tab_rank_on2");
    panel.Find<Label>("Tabs/AcquiredTab/Label").color = first ? Color::White() : pink;
    panel.Find<Label>("Tabs/UnacquiredTab/Label").color = first ? pink : Color::White();
}

void ProfileEditPopup::SetIcon() {
    // Cleared first because RebuildList turns the notice on but never off.
    Find("IconPanel/NotFound").SetActive(false);
    RebuildList(selectTab);
}

// An unset list and an empty one both mean no filter. With the titles 3 and 7 chosen, an icon of
// title 7 passes and one of title 5 does not.
bool ProfileEditPopup::Passes(int titleId) const {
    return !selectTitleList || selectTitleList->empty() ||
           std::ranges::find(*selectTitleList, titleId) != selectTitleList->end();
}

void ProfileEditPopup::RebuildList(int tab) {
    // Guards the lookup in kContainers, which has a name for the two tabs alone.
    if (tab != ProfileImageDao::TAB_ACQUIRED && tab != ProfileImageDao::TAB_UNACQUIRED) return;
    Node& panel = Find("IconPanel");
    Node& container = panel.Find("List").Find(kContainers[tab]);
    // An earlier filter without results may have switched the container off, so it is turned on
    // before new items go in.
    container.SetActive(true);
    // There is no grid on the first build, hence TryFind. The new clone gets the same name, which
    // is how the next rebuild finds and removes it.
    if (Node* old = container.TryFind("Grid")) old->Destroy();
    Node& grid = panel.Find("GridTemplate").Clone(container);
    grid.name = "Grid";
    grid.SetActive(true);
    Node& base = panel.Find("ItemTemplate");

    int shown = 0;
    // Builds what the items of both tabs have in common and counts them, so that the end of the
    // method knows whether the filter left anything.
    const auto makeItem = [&](int itemId, const std::string& url, int newFlag) -> Node& {
        Node& item = base.Clone(grid);
        item.name = ItemName(itemId);
        item.SetActive(true);
        if (!url.empty()) LazyLoadTexture::Show(item.Find<Picture>("Picture"), url);
        item.Find("Badge").SetActive(newFlag == 1);
        ++shown;
        return item;
    };
    if (tab == ProfileImageDao::TAB_ACQUIRED) {
        for (const AcquiedListDto& icon : ProfileImageDao::acquiredList) {
            if (!Passes(icon.titleId)) continue;
            Node& item = makeItem(icon.mGetItemId, icon.ImageUrl(), icon.newFlag);
            const int imageId = icon.mProfileImageId, itemId = icon.mGetItemId;
            // The tap keeps plain copies of the ids and a Ref to the node, because a rebuild
            // destroys the grid and the node with it.
            item.Find<Button>("Picture").onTap.Set(Bind([this, imageId, itemId, node = Ref<Node>(item)] {
                if (node) SelectImage(*node, imageId, itemId);
            }));
            // The whole entry is copied into the handler, which then does not depend on the list
            // staying as it is; LoadIcons resets it at each opening.
            item.Find<Button>("InfoButton").onTap.Set(Bind([this, icon] {
                OnTapInfoButton(icon.name.value_or(""), icon.caption.value_or(""), icon.ImageUrl());
            }));
            item.Find("Price").SetActive(false);
            item.Find("NoPrice").SetActive(false);
            const bool chosen = icon.mProfileImageId == selectImageFileId;
            item.Find("Frame").SetActive(chosen);
            // The name is noted along with the frame, so that the next tap in SelectImage knows
            // which frame to take off.
            if (chosen) selectAcquiredName = item.name;
        }
    } else {
        for (const UnAcquiedListDto& icon : ProfileImageDao::unacquiredList) {
            if (!Passes(icon.titleId)) continue;
            Node& item = makeItem(icon.mGetItemId, icon.ImageUrl(), icon.newFlag);
            const int itemId = icon.mGetItemId;
            item.Find<Button>("Picture").onTap.Set(Bind([this, itemId, node = Ref<Node>(item)] {
                // The image id is 0 because SelectImage does not use it on this tab; it notes the
                // item id instead.
                if (node) SelectImage(*node, 0, itemId);
            }));
            item.Find<Button>("InfoButton").onTap.Set(Bind([this, icon] {
                OnTapInfoButton(icon.name.value_or(""), icon.caption.value_or(""), icon.ImageUrl());
            }));
            // Zero points mean that the icon is not for sale: the other label is shown, and the
            // price button gets no handler.
            item.Find("Price").SetActive(icon.point != 0);
            item.Find("NoPrice").SetActive(icon.point == 0);
            item.Find<Label>("NoPrice/Label").SetText(Message::IconNotPricelabel);
            item.Find<Sprite>("Price/Coin").SetSprite(ICON_POINT_NAME);
            item.Find<Sprite>("NoPrice/Coin").SetSprite(ICON_POINT_NAME);
            if (icon.point != 0) {
                item.Find<Label>("Price/Label").SetText(std::to_string(icon.point));
                item.Find<Button>("Price").onTap.Set(Bind([this, icon] {
                    // The exchange takes mExchangeGetItemId, a different id from the mGetItemId
                    // that names the node and marks the selection.
                    OnTapExchangeIcon(icon.name.value_or(""), icon.point, icon.mExchangeGetItemId, icon.ImageUrl());
                }));
            }
            // Compared by node name, so the frame returns to the same icon after a tab change or a
            // new filter.
            item.Find("Frame").SetActive(item.name == selectUnacquiredName);
        }
    }
    // The notice is for a filter that matched nothing; a list that is empty without a filter shows
    // no message.
    if (shown == 0 && selectTitleList && !selectTitleList->empty()) {
        container.SetActive(false);
        panel.Find("NotFound").SetActive(true);
        panel.Find<Label>("NotFound").SetText(Message::NotFoundIcon);
    }
    // Done once all items are in, so that the grid lays them out together.
    grid.Get<Grid>().Reposition();
}

void ProfileEditPopup::SelectImage(Node& item, int imageId, int itemId) {
    Node& grid = *item.Parent();
    std::string& chosen = selectTab == ProfileImageDao::TAB_UNACQUIRED ? selectUnacquiredName : selectAcquiredName;
    if (selectTab != ProfileImageDao::TAB_ACQUIRED && selectTab != ProfileImageDao::TAB_UNACQUIRED) return;
    // The icon chosen before may be filtered out of this grid or not chosen yet; then there is no
    // frame to remove. Removing comes before setting, so a second tap on the same icon leaves it
    // framed.
    if (Node* before = chosen.empty() ? nullptr : grid.TryFind(chosen)) before->Find("Frame").SetActive(false);
    item.Find("Frame").SetActive(true);
    chosen = item.name;
    if (selectTab == ProfileImageDao::TAB_UNACQUIRED) {
        selectUnImageFileId = itemId;
    } else {
        // Only an acquired icon changes the id that the form shows and OnResult reports; a tap on
        // the other tab is remembered apart from it.
        selectImageFileId = imageId;
    }
}

void ProfileEditPopup::OnTapInfoButton(const std::string& name, const std::string& caption,
                                       const std::string& imageUrl) {
    CommonPopupManager::ShowPopup<IconItemDetailPopup>(KestleConfig::POPUP_ICON_ITEM_DETAIL)
        .ShowDetailPopup(name, caption, imageUrl);
}

void ProfileEditPopup::OnTapExchangeIcon(const std::string& name, int point, int itemId, const std::string& imageUrl) {
    CommonPopupManager::ShowPopup<IconItemExchangePopup>(KestleConfig::POPUP_ICON_EXCHANGE_POPUP)
        .ShowProfileIconExchangePopup(name, point, itemId, imageUrl, iconExchanged_);
}

Task ProfileEditPopup::OnTapSetImage() {
    // The form's icon is redrawn while the form is still hidden, so the new picture is already
    // asked for during the fade. The panel is switched off after the 0.3 seconds, as it would
    // otherwise vanish before the fade could be seen.
    ShowFormIcon();
    Node& panel = Find("IconPanel");
    Fade(panel, 1, 0);
    co_await WaitSeconds(kFadeTime);
    panel.SetActive(false);
    Find("Form").SetActive(true);
}

void ProfileEditPopup::OnCloseIconList() {
    Find("IconPanel").SetActive(false);
    Find("Form").SetActive(true);
}

// The title filter

void ProfileEditPopup::OnTapPullDown() {
    Node& panel = Find("IconPanel");
    // The list stays active but transparent under the filter. Both SortTitleIcon and
    // onCloseTitleList bring it back, and any new way out of the filter must do so too.
    panel.Find("List").Get<Panel>().alpha = 0;
    panel.Find("FilterPanel").SetActive(true);
    panel.Find("FilterMask").SetActive(true);
    panel.Find("ExitButton").SetActive(false);
}

// The exit comes back with the list either way, so that the chooser can always be left.
void ProfileEditPopup::SortTitleIcon(std::vector<int> titleList) {
    Node& panel = Find("IconPanel");
    panel.Find("FilterPanel").SetActive(false);
    panel.Find("FilterMask").SetActive(false);
    panel.Find("ExitButton").SetActive(true);
    panel.Find("List").Get<ScrollView>().ResetPosition();
    // The new filter must be in place before SetIcon, since Passes reads it for each icon while
    // the grid is rebuilt.
    selectTitleList = std::move(titleList);
    SetIcon();
    panel.Find("List").Get<Panel>().alpha = 1;
}

// Puts the chooser back in view without touching the filter or the grid; a caller that has changed
// the filter must call SetIcon itself.
void ProfileEditPopup::onCloseTitleList() {
    Node& panel = Find("IconPanel");
    panel.Find("FilterPanel").SetActive(false);
    panel.Find("FilterMask").SetActive(false);
    panel.Find("ExitButton").SetActive(true);
    panel.Find("List").Get<Panel>().alpha = 1;
}

void ProfileIconTitleFilterController::Describe(Binder<ProfileIconTitleFilterController>& bind) {
    bind.Handler("OnDecideButton", &ProfileIconTitleFilterController::OnDecideButton);
}

void ProfileIconTitleFilterController::OnStart() {
    selectedTitleIdList.clear();
    Node& grid = Find("Grid");
    Node& base = Find("TitleButtonBase");
    for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) {
        Node& button = base.Clone(grid);
        // The title id is the node's name, which is how Paint finds the button later.
        button.name = std::to_string(title->titleId);
        button.scale = {1, 1};
        button.SetActive(true);
        button.Find<Label>("Label").SetText(title->name.value_or(""));
        const int titleId = title->titleId;
        button.Get<Button>().onTap.Set(Bind([this, titleId] { OnTapTitleButton(titleId); }));
    }
    // Switched off after the cloning, so that the template does not show beside its copies.
    base.SetActive(false);
    grid.Get<Grid>().Reposition();
    for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) Paint(title->titleId, false);
}

void ProfileIconTitleFilterController::Paint(int titleId, bool chosen) {
    Node* button = Find("Grid").TryFind(std::to_string(titleId));
    // A title without a button is passed over in silence.
    if (!button) return;
    const Color white = *Color::Parse("#FFFFFF"), blue = *Color::Parse("#212C7C");
    button->Get<Sprite>().color = chosen ? blue : white;
    button->Find<Label>("Label").color = chosen ? white : blue;
}

void ProfileIconTitleFilterController::OnTapTitleButton(int titleId) {
    const auto found = std::ranges::find(selectedTitleIdList, titleId);
    // Worked out before the list is changed, because erase makes the iterator invalid and Paint
    // still needs the answer.
    const bool wasChosen = found != selectedTitleIdList.end();
    if (wasChosen) {
        selectedTitleIdList.erase(found);
    } else {
        selectedTitleIdList.push_back(titleId);
    }
    Paint(titleId, !wasChosen);
}

void ProfileIconTitleFilterController::OnDecideButton() {
    ProfileEditPopup* editor = ProfileEditPopup::Open();
    if (!editor) return;
    // With titles chosen, SortTitleIcon stores a copy, rebuilds the grid and closes the filter in
    // one go.
    if (!selectedTitleIdList.empty()) return editor->SortTitleIcon(selectedTitleIdList);
    // With nothing chosen, the empty list lifts any earlier filter, so the rebuild at the end
    // shows all the icons of the tab again.
    editor->selectTitleList = selectedTitleIdList;
    editor->onCloseTitleList();
    editor->SetIcon();
}
