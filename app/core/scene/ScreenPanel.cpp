/*
 * Sizes, colours and fades the sheet that covers a scene. OnCreate fits it to the screen's
 * orientation and to the switch that the session names. FadeIn and FadeOut then tween its alpha
 * and switch the tap area. They share fades_, by which a later fade overrules one still waiting,
 * and isLeaving_, by which IsCovering counts a cover that is still coming down.
 */
#include "app/core/scene/ScreenPanel.h"

#include "app/core/SessionData.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/SetResolution.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(ScreenPanel);

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.15f;
constexpr float kDarkDotAlpha = 0.12f;

}  // namespace

void ScreenPanel::OnCreate() {
    Find("Screen/LoadTexture").SetActive(IsRunningScene(SceneName::TopScene));

    using namespace SessionDataKey;
    auto& sheet = Find<Widget>("Screen");
    // Upright, the way from the start to the home gets 865 in height and a way between other
    // scenes 721; from the start to anywhere else the layout's own size stays.
    const bool isLeavingTheStart = SessionData::Get(SCENE_NAME) == SceneName::TopScene;
    auto& panel = Get<Panel>();
    panel.clipping = Panel::Clipping::Soft;
    if (!SetResolution::IsScreenPortrait()) {
        sheet.GetNode().position = {};
        panel.clipRegion = Rect::Around({}, {860, 650});
    } else {
        if (isLeavingTheStart && SessionData::Get(NEXT_SCENE_NAME) == SceneName::HomeScene) {
            // The sheet of the way from the start to the home.
            sheet.SetSize(480, 865);
        } else if (!isLeavingTheStart) {
            // Between two scenes of the app the header's and the footer's bands stay out of it.
            sheet.SetSize(480, 721);
        }
        panel.clipRegion = Rect::Around({}, {650, 870});
    }
    // A scene whose name is not in the table gives nullopt, and its sheet keeps the layout's
    // colour.
    const std::optional<SceneName> scene = ParseSceneName(Scene::Name());
    if (scene && IsReadingScene(*scene)) Darken();
}

bool ScreenPanel::IsReadingScene(SceneName scene) {
    using enum SceneName;
    const bool isStory = IsWideStoryScene(scene) || IsUprightStoryScene(scene);
    return isStory && scene != ClearPopupScene && scene != ClearPopupVerticalScene && scene != MovieScene;
}

void ScreenPanel::DarkenSheet(Node& sheet) {
    // The alpha may hold the state of a fade, so it is carried over to the new colour; otherwise
    // darkening a lifted sheet could make it show at once.
    const float alpha = sheet.Get<Widget>().color.a;
    sheet.Get<Widget>().color = kDarkSheet.WithAlpha(alpha);
    sheet.Find<Widget>("Dot").color.a = kDarkDotAlpha;
}

void ScreenPanel::Darken() {
    DarkenSheet(Find("Screen"));
}

void ScreenPanel::CoverAll() {
    Find<Widget>("Screen").SetSize(1000, 1000);
}

bool ScreenPanel::IsCovering() const {
    const Node& sheet = Find("Screen");
    if (const auto* panel = sheet.TryGet<Panel>()) return isLeaving_ || panel->alpha >= 1;
    return isLeaving_ || sheet.Get<Widget>().color.a >= 1;
}

Task ScreenPanel::FadeIn() {
    // If this fade is number 1 and FadeOut begins within the first 0.25 seconds, fades_ becomes 2,
    // the comparison fails and the tap area stays enabled.
    const int fade = ++fades_;
    isLeaving_ = false;
    TweenAlpha::Begin(Find("Screen"), 0, kFadeInTime, Curve::EaseInOut());
    co_await WaitRealSeconds(kFadeInTime / 2);
    // A switch that began meanwhile keeps the taps blocked.
    if (fade == fades_) Get<TapArea>().SetEnabled(false);
    co_await WaitRealSeconds(kFadeInTime / 2);
}

Task ScreenPanel::FadeOut() {
    ++fades_;
    isLeaving_ = true;
    TweenAlpha::Begin(Find("Screen"), 1, kFadeOutTime, Curve::EaseInOut());
    // Done before the wait, so that no tap reaches the scene while the sheet is still coming down.
    Get<TapArea>().SetEnabled(true);
    FixedWaits::Note(kFadeOutTime);
    co_await WaitRealSeconds(kFadeOutTime);
}
