// The small menu of a novel, a chat or a comic: music on or off, and quitting.
#pragma once

#include <optional>

#include "engine/player/PlaySetting.h"
#include "platform/animation/Tween.h"

class Sprite;
class TapArea;

class ReaderMenu : public Component {
public:
    static void Describe(Binder<ReaderMenu>& bind);

    /// These three do nothing while the menu slides.
    void Toggle();
    void Toggle_BGM();
    void Button_Finish();

    void HideSoon();
    void Active();
    /// Puts the menu away, and keeps it from being opened.
    void DiActive();

protected:
    void OnStart() override { HideSoon(); }
    void OnDestroy() override;

private:
    enum class status { hide, hiding, showing, show };

    void Open();
    void Close();
    Task Sliding(bool isOpening);
    void SetBGMButton();

    status _Status = status::hide;
    Ref<TapArea> _collider;
    /// From the hidden place to the shown one.
    Ref<TweenPosition> _Tween;
    Ref<Sprite> _BgmToggleButton;
    std::optional<ScriptEngine::PlaySetting> _Option;
};

class NovelMenuDialog : public ReaderMenu {};

class ChatMenuDialog : public ReaderMenu {
protected:
    void OnCreate() override;
};
