/*
 * Drives three onboarding popups: slides fetched by tutorial type, a choice of titles, and a chain
 * of questions that ends in one title. The title choice loads its list, then either starts a
 * forced prologue or asks the install check, whose answer picks the panel and its cells. The
 * diagnosis asks for question 0 and follows the next-question id of the tapped answer until one
 * carries a title. The choice and the diagnosis swap places by closing one popup and opening the
 * other, and leave the chosen title in SessionData before opening its guide. Both fill their
 * recommended cells through TitleCells.
 */
#include "app/home/onboarding/Onboarding.h"

#include <cmath>

#include "app/core/SessionData.h"
#include "app/core/links/BeginnerReminders.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FadingPicture.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/data/tutorial/TitleRecommendDao.h"
#include "app/data/tutorial/TutorialIntroDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/home/onboarding/HomePanels.h"
#include "app/home/onboarding/TitleCells.h"
#include "app/home/popups/HomeChainMessage.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(TutorialIntroPanel);
REGISTER_COMPONENT(SelectStoryTutorialPanel);
REGISTER_COMPONENT(TitleRecommendPopup);

using namespace SessionDataKey;

// The introduction slides

void TutorialIntroPanel::Describe(Binder<TutorialIntroPanel>& bind) {
    bind.Field("bannerBase", &TutorialIntroPanel::mBannerBase_);
    bind.Field("dotBase", &TutorialIntroPanel::mDotBase_);
    bind.Field("bannerGrid", &TutorialIntroPanel::mBannerGrid_);
    bind.Field("dotGrid", &TutorialIntroPanel::mDotGrid_);
    bind.Handler("OnPressBanner", &TutorialIntroPanel::OnPressBanner);
    bind.Handler("OnReleaseBanner", &TutorialIntroPanel::OnReleaseBanner);
    bind.Handler("OnNextButton", &TutorialIntroPanel::OnNextButton);
    bind.Handler("OnSkipButton", &TutorialIntroPanel::OnSkipButton);
    bind.Handler("OnStartTitleButton", &TutorialIntroPanel::OnStartTitleButton);
    bind.Handler("OnBgmCheckButton", &TutorialIntroPanel::OnBgmCheckButton);
}

// The type is stored before the task starts, because the request and CreateBanner both read it
// from the field.
void TutorialIntroPanel::ShowPopup(int type) {
    popupType = type;
    StartTask(ShowStoryPopupTask());
}

Task TutorialIntroPanel::ShowStoryPopupTask() {
    co_await TutorialIntroDao::Using(Json{{"tutorial_type", popupType}});
    std::vector<std::string> urls;
    for (const TutorialInfoListDto& slide : TutorialIntroDao::TutorialInfoList()) urls.push_back(slide.ImgUrl());
    SetBanner(urls);
    // SetBanner reports an empty list through isError, and the panel then closes itself instead of
    // staying open without slides.
    if (isError) NextStep();
}

void TutorialIntroPanel::SetBanner(const std::vector<std::string>& urls) {
    // Factor that OnUpdate applies to pointer movement. A screen height of 1708 gives 0.5, so a
    // drag of 100 moves the grid by 50. With no height known the rate keeps its initial 1, which
    // also avoids a division by zero.
    if (Screen::Height() > 0) mScreenRate = 854.0f / Screen::Height();
    if (urls.empty()) {
        Debug::LogWarning("BannerList is null");
        isError = true;
        return;
    }
    // Must be set before the slides are made: CreateBanner compares its index with this count to
    // find the last slide.
    mBannerDotNum = static_cast<int>(urls.size());
    for (int i = 0; i < mBannerDotNum; ++i) mBannerList_.emplace_back(CreateBanner(i, urls[i], true));
    // The templates leave the grids, so that these lay out only the slides and their dots.
    for (const Ref<Node>& base : {mBannerBase_, mDotBase_}) {
        base->SetParent(&GetNode());
        base->SetActive(false);
    }
    mBannerGrid_->Get<Arranger>().Reposition();
    mDotGrid_->Get<Arranger>().Reposition();
    ShowFirstBanner();
}

// Returns the slide before its picture has arrived; the download goes on in a task of its own and
// fades the picture in.
Node& TutorialIntroPanel::CreateBanner(int index, const std::string& imgUrl, bool createDotFlag) {
    Node& slide = mBannerBase_->Clone(*mBannerGrid_);
    slide.name = std::to_string(index);
    slide.SetActive(true);
    // Of three slides, index 2 is the last: it gets the start button, while 0 and 1 get the skip
    // and next labels.
    const bool isLast = index + 1 == mBannerDotNum;
    slide.Find("LabelSkip").SetActive(!isLast);
    slide.Find("LabelNext").SetActive(!isLast);
    slide.Find("ButtonTitle").SetActive(isLast);
    Node& check = slide.Find("ButtonBgmCheck");
    check.Get<Sprite>().SetSprite("btn_check_off");
    // Only MYROOM decides the check button here; for other types it stays as the template has it.
    if (popupType == MYROOM) check.SetActive(isLast);
    if (createDotFlag) {
        Node& dot = mDotBase_->Clone(*mDotGrid_);
        // GetDotGridTween finds the dot by this name, so it has to be the plain slide index.
        dot.name = std::to_string(index);
        dot.SetActive(true);
    }
    Ref<Node> target = slide;
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine, whereas captures would die with the temporary lambda at the first suspension.
    Scene::StartTask([](Ref<Node> slide, std::string url) -> Task {
        // Taken whole, at the host's size; the slide's frame lays it in.
        TexturePtr texture = co_await CommonWebRequest::Texture(url);
        // The slide may be gone by the time the download ends. A download without a texture also
        // stops here and leaves "Loading" as it was.
        if (!texture || !slide) co_return;
        slide->Find("Loading").SetActive(false);
        Node& picture = slide->Find("Texture");
        picture.Get<Picture>().texture = texture;
        TweenAlpha::Begin(picture, 1, 0.3f);
    }(target, imgUrl));
    return slide;
}

// Accepts an index outside the slides and wraps it: with three dots, 3 finds dot 0 and -1 finds
// dot 2. The check for zero dots comes first because UnsignedMod divides by the count. Callers
// must expect null.
Tween* TutorialIntroPanel::GetDotGridTween(int index) {
    if (mBannerDotNum == 0) return nullptr;
    Node* dot = mDotGrid_->TryFind(std::to_string(UnsignedMod(index, mBannerDotNum)));
    return dot ? dot->TryFind<Tween>("On") : nullptr;
}

// PlayBannerMoveAnimation touches the dots only when the slide changes, so the first dot has to be
// started separately.
void TutorialIntroPanel::ShowFirstBanner() {
    if (Tween* tween = GetDotGridTween(mNowIndex)) tween->Restart();
}

// Floored remainder, which for a positive b lies in 0 to b - 1. For a = -1 and b = 3 the floor is
// -1, giving -1 + 3 = 2, where the % operator would give -1. b must not be zero.
int TutorialIntroPanel::UnsignedMod(int a, int b) {
    return a - b * static_cast<int>(std::floor(static_cast<double>(a) / b));
}

// Slide n is in view when the grid stands at n * -500, so index 2 moves it to -1000; the height is
// kept. There must be at least one slide, which both callers in this class check first.
void TutorialIntroPanel::PlayBannerMoveAnimation(int nextIndex, float duration) {
    auto& tween = TweenPosition::Begin(*mBannerGrid_, {nextIndex * -BANNER_CELL, mBannerGrid_->position.y}, duration);
    (void)tween;
    // A drag that falls back to the same slide leaves its dot alone, so the dot's animation does
    // not start again.
    if (UnsignedMod(mNowIndex, mBannerDotNum) != UnsignedMod(nextIndex, mBannerDotNum)) {
        if (Tween* old = GetDotGridTween(mNowIndex)) old->PlayReverse();
        if (Tween* next = GetDotGridTween(nextIndex)) next->Restart();
    }
    // Written last, since the old index is needed above to find the dot to turn off.
    mNowIndex = nextIndex;
}

void TutorialIntroPanel::ShowNextBanner() {
    if (mBannerList_.empty()) return;
    // Counts from where the grid really is, not from mNowIndex. At rest at -500 the result is 2. A
    // tap while the grid is still passing -200 on its way to slide 1 gives floor(0.4) + 1 = 1, so
    // no slide is skipped.
    PlayBannerMoveAnimation(static_cast<int>(std::floor(mBannerGrid_->position.x / -BANNER_CELL)) + 1, 0.3f);
}

// Once moved by more than a tenth of a slide, the slide follows the pointer when it was moving left at the release,
// towards the next slide; a release that moved right or not at all since the frame before falls back unless the
// slide was moved nine tenths of the way.
void TutorialIntroPanel::RepositionBanner() {
    if (mBannerList_.empty()) return;
    const float p = mBannerGrid_->position.x / -BANNER_CELL;
    const bool movingLeft = Input::Pointer().x < mBeforeX;
    // At x = -600, p is 1.2: moving left gives floor(2.1) = 2, otherwise floor(1.3) = 1. Dragging
    // back from slide 1 to p = 0.8 gives floor(0.9) = 0, while 0.95 gives floor(1.05) = 1 and
    // stays.
    PlayBannerMoveAnimation(static_cast<int>(std::floor(p + (movingLeft ? 0.9f : 0.1f))), 0.2f);
}

// Taking the pointer's place now makes the first drag step start from the press. A slide animation
// still running is stopped, or it would pull the grid against the finger.
void TutorialIntroPanel::OnPressBanner() {
    mIsDrag = true;
    mBeforeX = Input::Pointer().x;
    if (auto* tween = mBannerGrid_->TryGet<TweenPosition>()) tween->Stop();
}

void TutorialIntroPanel::OnReleaseBanner() {
    mIsDrag = false;
    RepositionBanner();
}

// mBeforeX follows the pointer even without a drag, so the delta is the movement since the
// previous frame. Dragging needs at least two slides.
void TutorialIntroPanel::OnUpdate() {
    const float x = Input::Pointer().x;
    const float delta = (x - mBeforeX) * mScreenRate;
    if (mBannerDotNum >= 2 && mIsDrag) {
        // The grid's place at the last slide: three slides give 500 - 1500 = -1000. Together with
        // the upper limit of 0 this keeps a drag from passing either end.
        const float lowest = BANNER_CELL - BANNER_CELL * mBannerDotNum;
        mBannerGrid_->position.x = std::clamp(mBannerGrid_->position.x + delta, lowest, 0.0f);
    }
    // The release compares with the last frame's place, so it is kept until then.
    if (!Input::WasReleased()) mBeforeX = x;
}

// The choice is held in the field until NextStep writes it to the session. It flips even when
// there is no current node whose sprite could be changed.
void TutorialIntroPanel::OnBgmCheckButton() {
    IsCheckBgm = !IsCheckBgm;
    if (Node* button = Input::CurrentNode())
        button->Get<Sprite>().SetSprite(IsCheckBgm ? "btn_check_on" : "btn_check_off");
}

// Common end for skip, start and a failed load. The session flag is written only for a ticked box
// in MYROOM; an unticked one leaves any earlier value in place.
void TutorialIntroPanel::NextStep() {
    if (popupType == MYROOM && IsCheckBgm) SessionData::Set(MYROOM_TUTORIAL_BGM_CHECK_FLAG, true);
    CommonPopupManager::ClosePopup();
}

// The first title choice

void SelectStoryTutorialPanel::Describe(Binder<SelectStoryTutorialPanel>& bind) {
    bind.Handler("OnTapButton", &SelectStoryTutorialPanel::OnTapButton);
    bind.Handler("OnTapTitleChoice", &SelectStoryTutorialPanel::OnTapTitleChoice);
    bind.Handler("OnTitleRecommendButton", &SelectStoryTutorialPanel::OnTitleRecommendButton);
}

void SelectStoryTutorialPanel::OnCreate() {
    // Both panels stay hidden until the install check has answered. The list also holds the two
    // cell templates, BeginnerBackground and TitleButtonBase, which AddCell clones and which must
    // not show as cells themselves.
    for (const char* path : {"ScrollPanel", "ScrollPosseionPanel", "TitleChoiceButton",
                             "ScrollPanel/List/ScrollPanel/Grid/BeginnerBackground",
                             "ScrollPosseionPanel/List/ScrollPanel/Grid/TitleButtonBase",
                             "ScrollPanel/List/ScrollPanel/Grid/ExperienceBackground",
                             "ScrollPosseionPanel/List/ScrollPanel/Grid/ExperienceBackground"}) {
        Find(path).SetActive(false);
    }
    Find<Label>("ScrollPanel/bgTexcure/Label").SetText(Message::TutorialMessage15);
    Find<Label>("ScrollPosseionPanel/bgTexcure/Label").SetText(Message::TutorialMessage21);
    for (const char* path : {"ScrollPanel/List/ScrollPanel/Grid/ExperienceBackground",
                             "ScrollPosseionPanel/List/ScrollPanel/Grid/ExperienceBackground"}) {
        Find<Label>(std::string(path) + "/Button/Label").SetText(Message::TutorialMessage4);
    }
    StartTask(GetTutorialTitleList());
    SendLog(EventLogDao::ACTION_POPUP_VIEW, "");
}

// The log request is started on Scene rather than on this component; the button handlers close the
// popup right after calling this.
void SelectStoryTutorialPanel::SendLog(const char* action, const char* button) {
    const std::string scene = ToString(SessionData::Get(SCENE_NAME, SceneName::HomeScene));
    Scene::StartTask(EventLogDao::DoEventLogAPI(action, scene, "SelectStoryTutorial", button));
}

Task SelectStoryTutorialPanel::GetTutorialTitleList() {
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_TUTORIAL_TITLE_LIST_API);
    // A reply that ReadReply rejects ends the task with both panels still hidden.
    if (!ReadReply(reply, [this](const Json& data) { ReadTitleList(data); })) co_return;
    // The header starts the flag at 1 and the title at 6, so unless the reply overrides them, the
    // prologue of title 6 starts. In that case no install check is made, and OnCheckAnswer does
    // not open a panel.
    if (forcedStoryPlayFlag == 1) {
        TitleCells::StartPrologue(forcedStoryTitleId);
    } else {
        CheckTitleList();
    }
    // The search entry is switched on for the possession panel in either case, for the other panel
    // only with install type 2. It becomes visible once its panel does.
    Find("ScrollPosseionPanel/List/ScrollPanel/Grid/ExperienceBackground").SetActive(true);
    if (UserDao::userInstallType == 2) Find("ScrollPanel/List/ScrollPanel/Grid/ExperienceBackground").SetActive(true);
}

// The four containers are emptied and refilled together under the same title ids, so AddCell and
// SetLayout can look up the sort number and caption of a listed title directly.
void SelectStoryTutorialPanel::ReadTitleList(const Json& data) {
    titleList = {};
    titleCaptionList.clear();
    tutorialTitleDisp.clear();
    mDataSortIndex.clear();
    // The JSON keys are text, where "10" comes before "2". Collecting them under integers first
    // puts the titles into titleList in numeric order.
    std::map<int, Json> entries;
    for (const auto& [key, entry] : data["tutorial_title_list"].Members()) entries[Json(key).ToInt()] = entry;
    for (const auto& [number, entry] : entries) {
        const int titleId = entry.Get<int>("m_title_id");
        titleCaptionList[titleId] = entry.Get<std::string>("caption");
        mDataSortIndex[titleId] = entry.Get<int>("sort_number");
        tutorialTitleDisp[titleId] = entry.Get<int>("display_flag");
        titleList.Set(titleId, entry.Get<std::string>("active_scheme_name"));
    }
    data.Optional("forced_play_story_flag", forcedStoryPlayFlag);
    data.Optional("forced_play_story_title_id", forcedStoryTitleId);
    BeginnerReminders::Apply(data);
}

// The check lives on a child node of its own, and its answer comes back through OnCheckAnswer.
void SelectStoryTutorialPanel::CheckTitleList() {
    auto& check = GetNode().AddChild("InstallCheck").Add<InstallCheckController>();
    check.SendTitleList = titleList;
    check.Callback = Bind(&SelectStoryTutorialPanel::OnCheckAnswer);
}

// Works on its arguments alone. With titles 1, 2 and 3, an answer holding all three means no apps:
// the titles with display flag 1 are chosen and isPossesion stays false. An answer of {2} chooses
// 1 and 3 whatever their flags. No answer sets isPossesion and chooses by flag.
SelectStoryTutorialPanel::Choice SelectStoryTutorialPanel::Classify(
    const InstallCheckController::TitleList& titleList, const std::map<int, int>& display,
    const std::optional<InstallCheckController::TitleList>& answer) {
    Choice choice;
    // A title without an entry counts as not shown.
    const auto isShown = [&display](int titleId) {
        const auto flag = display.find(titleId);
        return flag != display.end() && flag->second == 1;
    };
    for (const auto& [titleId, scheme] : titleList) {
        // Compares counts only, which relies on the answer being drawn from the same titles that
        // were sent.
        if (answer && answer->size() == titleList.size()) {
            if (isShown(titleId)) choice.titleIds.push_back(titleId);
        } else if (answer) {
            // A title missing from the answer has its app on the phone.
            if (!answer->contains(titleId)) {
                choice.isPossesion = true;
                choice.titleIds.push_back(titleId);
            }
        } else {
            // After a failed check the possession panel is used, but filled by display flag, since
            // nothing is known about the apps.
            choice.isPossesion = true;
            if (isShown(titleId)) choice.titleIds.push_back(titleId);
        }
    }
    return choice;
}

// Opens one of the two panels and fills it. The cells have to be in the grid before Reposition,
// and the lowering of the search comes last because it starts from the finished layout.
void SelectStoryTutorialPanel::OnCheckAnswer(const std::optional<InstallCheckController::TitleList>& missing) {
    const Choice choice = Classify(titleList, tutorialTitleDisp, missing);
    isPossesion = choice.isPossesion;
    Node& panel = Find(isPossesion ? "ScrollPosseionPanel" : "ScrollPanel");
    panel.SetActive(true);
    if (!isPossesion) Find("TitleChoiceButton").SetActive(true);
    for (int titleId : choice.titleIds) isPossesion ? SetMarzieLayout(titleId) : SetLayout(titleId);
    Node& grid = panel.Find("List/ScrollPanel/Grid");
    grid.Get<Arranger>().Reposition();
    if (isPossesion) StartTask(LowerSearch(grid, choice.titleIds.size()));
}

// Below the reader's own titles, two to a row, the search stands 40 lower than the grid puts it, or 200 after an odd
// number of titles. The grid places it once more as it starts, so this waits for that.
Task SelectStoryTutorialPanel::LowerSearch(Ref<Node> grid, std::size_t titles) {
    co_await NextFrame();
    // The popup may have been closed during the frame waited for.
    if (!grid) co_return;
    Arranger& arranger = grid->Get<Arranger>();
    // Laying out again right before the shift makes the offset count from the grid's own place. A
    // later Reposition would put the search back without it.
    arranger.Reposition();
    grid->Find("ExperienceBackground").position.y -= titles % 2 == 1 ? 200 : 40;
}

// Cells are named by their sort number, so that the grid orders them so.
Node& SelectStoryTutorialPanel::AddCell(Node& grid, Node& base, int titleId) {
    Node& cell = base.Clone(grid);
    // Padding keeps text order equal to number order: 7 becomes "007" and sorts before "010",
    // while a bare "10" would sort before "7". This holds up to 999.
    cell.name = Format("{0:D3}", mDataSortIndex[titleId]);
    cell.scale = {1, 1};
    // The templates were switched off in OnCreate, and a clone starts in the same state.
    cell.SetActive(true);
    return cell;
}

void SelectStoryTutorialPanel::SetLayout(int titleId) {
    Node& cell = AddCell(Find("ScrollPanel/List/ScrollPanel/Grid"),
                         Find("ScrollPanel/List/ScrollPanel/Grid/BeginnerBackground"), titleId);
    TitleCells::SetRecommended(cell, titleId, titleCaptionList[titleId],
                               Bind(&SelectStoryTutorialPanel::OnTapTitleGuide, titleId),
                               Bind(&SelectStoryTutorialPanel::OnTapPrologue, titleId), true);
}

// A tap here opens the title's scene, unlike the cells of SetLayout, which offer the guide and the
// prologue. The tap is bound before the title's row is looked up, so a cell without a row can
// still be tapped and merely lacks its pictures.
void SelectStoryTutorialPanel::SetMarzieLayout(int titleId) {
    Node& cell = AddCell(Find("ScrollPosseionPanel/List/ScrollPanel/Grid"),
                         Find("ScrollPosseionPanel/List/ScrollPanel/Grid/TitleButtonBase"), titleId);
    cell.Find<Button>("Button").onTap.Set(Bind(&SelectStoryTutorialPanel::OnTapTitle, titleId));
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (!title) return;
    LazyLoadTexture::Show(cell.Find<Picture>("TitleTexture/Texture"), title->ImgUrl());
    ShowFadingPicture(cell.Find("TitleTexture"), title->IntroImgUrl());
}

void SelectStoryTutorialPanel::OnTapTitle(int titleId) {
    Scene::StartTask(TutorialUpdateDao::Using(TutorialType::FirstLaunchApp, true, 0));
    // Set before the load begins, so the id is in the session by the time the title scene starts.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

// Replaces the title id kept in the session and leaves this popup open. The diagnosis has a
// handler of its own that also marks the title as recommended.
void SelectStoryTutorialPanel::OnTapTitleGuide(int titleId) {
    SessionData::Delete(TUTORIAL_TITLE_TOKEN_ID);
    SessionData::Set(TUTORIAL_TITLE_TOKEN_ID, titleId);
    TitleCells::ShowTitleGuide(titleId);
}

void SelectStoryTutorialPanel::OnTapPrologue(int titleId) {
    // An id of 0 is not tracked, though StartPrologue is still called with it.
    if (titleId != 0) AdjustSettings::TrackEventTutorialPrologue(titleId);
    TitleCells::StartPrologue(titleId);
}

void SelectStoryTutorialPanel::OnTapButton() {
    SendLog(EventLogDao::ACTION_BUTTON_TAP, "FindYourselfButton");
    CommonPopupManager::ClosePopup();
}

void SelectStoryTutorialPanel::OnTapTitleChoice() {
    CommonPopupManager::ClosePopup();
}

void SelectStoryTutorialPanel::OnTitleRecommendButton() {
    SendLog(EventLogDao::ACTION_BUTTON_TAP, "DiagnosisButton");
    // ClosePopup is given no target, so this popup is closed before the next one opens.
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ShowPopup(TitleRecommendPopup::kPath, [] {});
}

// The title diagnosis

void TitleRecommendPopup::Describe(Binder<TitleRecommendPopup>& bind) {
    bind.Field("contentBody", &TitleRecommendPopup::CntentBody_);
    bind.Field("resultDisplay", &TitleRecommendPopup::ResultDisplay_);
    bind.Field("contentGrid", &TitleRecommendPopup::ContentGrid_);
    bind.Field("imageBase", &TitleRecommendPopup::ImageBase_);
    bind.Field("displayLabel", &TitleRecommendPopup::DispryLabel_);
    bind.Field("tutorialPanelBase", &TitleRecommendPopup::tutorialPanelBase_);
    bind.Handler("OnTitleRecommendQuestionButton", &TitleRecommendPopup::OnTitleRecommendQuestionButton);
    bind.Handler("ShowTutorialInfo", &TitleRecommendPopup::ShowTutorialInfo);
}

// The layout's own values are saved before the first question, because ShowPopup overwrites both
// for two or three answers. Question 0 is the start of the tree.
void TitleRecommendPopup::OnCreate() {
    templateLabelPosition_ = DispryLabel_->position;
    templateCellHeight_ = ContentGrid_->Get<Grid>().cell.y;
    TitleRecommendPop(0);
}

void TitleRecommendPopup::TitleRecommendPop(int nextQuestionId) {
    Initialize();
    StartTask(ShowPopup(nextQuestionId));
}

// Returns from a result to the question view and removes the old answers. The template sits in the
// same grid and is spared, since ShowPopup clones it again.
void TitleRecommendPopup::Initialize() {
    CntentBody_->SetActive(true);
    ResultDisplay_->SetActive(false);
    for (Node* answer : ContentGrid_->Children()) {
        if (answer != ImageBase_.Get()) answer->Destroy();
    }
}

// A failed call leaves the question that was asked before, or none.
Task TitleRecommendPopup::ShowPopup(int nextQuestionId) {
    // Allows one request at a time. Taps on answers are ignored under the same flag, which is
    // cleared as soon as the call is over, before the reply is looked at.
    if (isAsking_) co_return;
    isAsking_ = true;
    TitleRecommendDao::Reset();
    co_await TitleRecommendDao::Using(nextQuestionId);
    isAsking_ = false;
    ImageBase_->SetActive(false);
    const TitleRecommendInfoDao& info = TitleRecommendDao::titleRecommendInfoDao;
    // Without answers the label and the cell height are left alone and no cells are made.
    if (!info.mQuestionList || info.mQuestionList->empty()) co_return;
    const std::vector<TitleRecommendInfoDao::QuestionListDto>& answers = *info.mQuestionList;
    DispryLabel_->Get<Label>().SetText(info.displayMessage.value_or(""));
    Grid& grid = ContentGrid_->Get<Grid>();
    // Fewer answers get taller cells: 120 each for two and 100 each for three, with the question
    // at 140 or 150 to suit.
    if (answers.size() == 2) {
        DispryLabel_->position = {0, 140};
        grid.cell.y = 120;
    } else if (answers.size() == 3) {
        DispryLabel_->position = {0, 150};
        grid.cell.y = 100;
    } else {
        // The question before may have moved them.
        DispryLabel_->position = templateLabelPosition_;
        grid.cell.y = templateCellHeight_;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        Node& answer = ImageBase_->Clone(*ContentGrid_);
        answer.name = std::to_string(i);
        answer.scale = {1, 1};
        answer.SetActive(true);
        // Only the index is bound; the handler looks the answer up in the DAO's shared list. That
        // list must therefore still be the one these cells were made from.
        answer.Get<Button>().onTap.Set(Bind(&TitleRecommendPopup::OnTitleRecommendQuestionButton, static_cast<int>(i)));
        // A null name reads as empty, and an answer without a picture shows none rather than the bare content host.
        // The picture is taken whole, as the host gives it, and laid into its frame when it comes.
        const std::string& picture = answers[i].answerImageName;
        // The picture may arrive after Initialize has destroyed this answer, so the callback holds
        // a Ref and tests it.
        Ref<Picture> target(&answer.Find<Picture>("Picture"));
        answer.Find("Picture").Add<LazyLoadTexture>().SetUrl(picture.empty() ? "" : MasterDao::mSrcDomain + picture,
                                                             [target](const TexturePtr& texture) {
                                                                 if (target) target->texture = texture;
                                                             });
    }
    // Needs the new cell height and the finished set of answers, so it runs after both.
    grid.Reposition();
}

void TitleRecommendPopup::OnTitleRecommendQuestionButton(int index) {
    if (isAsking_) return;
    const auto& answers = TitleRecommendDao::titleRecommendInfoDao.mQuestionList;
    // The list is shared and can be absent or shorter than the index suggests, so both are checked
    // before the lookup.
    if (!answers || index < 0 || static_cast<std::size_t>(index) >= answers->size()) return;
    // A copy rather than a reference, because asking the next question resets and reloads the list
    // it comes from.
    const TitleRecommendInfoDao::QuestionListDto answer = (*answers)[index];
    // A next question takes precedence over a title. An answer with neither does nothing, and the
    // question stays.
    if (answer.nextQuestionId != 0) return TitleRecommendPop(answer.nextQuestionId);
    if (answer.titleId != 0) PopupResult(answer.titleId, answer.titleCaption);
}

// Swaps the question view for the result; Initialize swaps them back. The one result panel is
// filled again for each result instead of being cloned.
void TitleRecommendPopup::PopupResult(int titleId, const std::string& titleCaption) {
    CntentBody_->SetActive(false);
    ResultDisplay_->SetActive(true);
    tutorialPanelBase_->SetActive(true);
    tutorialPanelBase_->scale = {1, 1};
    TitleCells::SetRecommended(*tutorialPanelBase_, titleId, titleCaption,
                               Bind(&TitleRecommendPopup::OnTapTitleGuide, titleId),
                               Bind(&TitleRecommendPopup::OnTapPrologue, titleId), false);
}

// Sets TUTORIAL_TITLE_RECOMMEND beside the title id, which tells this guide from one opened in the
// title choice. OnTapPrologue and ShowTutorialInfo remove the mark again.
void TitleRecommendPopup::OnTapTitleGuide(int titleId) {
    SessionData::Delete(TUTORIAL_TITLE_TOKEN_ID, TUTORIAL_TITLE_RECOMMEND);
    SessionData::Set(TUTORIAL_TITLE_RECOMMEND, true);
    SessionData::Set(TUTORIAL_TITLE_TOKEN_ID, titleId);
    TitleCells::ShowTitleGuide(titleId);
}

void TitleRecommendPopup::OnTapPrologue(int titleId) {
    // With id 0 there is no tracking and no log, and the recommendation mark stays; only the
    // prologue call is made.
    if (titleId != 0) {
        AdjustSettings::TrackEventTutorialPrologue(titleId);
        SessionData::Delete(TUTORIAL_TITLE_RECOMMEND);
        Scene::StartTask(LogCallDao::DoLogCallPostAPI(Format(Message::TapTitleRecommend, titleId),
                                                      LogCallDao::LOG_TYPE::TAPLOG, 1.0f));
    }
    TitleCells::StartPrologue(titleId);
}

void TitleRecommendPopup::ShowTutorialInfo() {
    // The mark is dropped before going back, so it is not still set while the reader picks from
    // the list.
    SessionData::Delete(TUTORIAL_TITLE_RECOMMEND);
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ShowPopup(SelectStoryTutorialPanel::kPath, [] {});
}
