// The frame of every main scene: the header with the title and the balances, and the footer with the five scenes.
// A scene includes Prefabs/Common/HeaderFooterPanel last. docs/shell.md has the map of its other components.
#pragma once

#include "app/core/scene/CommonSceneManager.h"
#include "platform/core/Scene.h"

class Label;

class HeaderFooterPanel : public Component {
public:
    static void Describe(Binder<HeaderFooterPanel>& bind);
    /// Empty in a scene that has none.
    static Ref<HeaderFooterPanel> Singleton() { return Scene::Single<HeaderFooterPanel>(); }

    /// The title in the reader's language, if it is one of those that are translated.
    static std::string GetSceneHeaderName(const std::string& title);
    /// Redraws the ticket from the latest user data, if the scene has a header.
    static void SetUnlimitedTicket();

    void SetSceneName(const std::string& title);
    /// Marks the button of that scene, and makes it take no taps.
    void SetSelectedFooterButton(SelectedFooterButtonType type);
    /// Applies the reader's skin.
    void SetColor();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task Translate();
    void MenuInit();
    Task OnSceneButton(std::string scene);
    void OnPointClick();
    void OnHeartClick();
    void OnUnlimitedTicketClick();

    Ref<Label> sceneNameLabel_, pointLabel_, heartLabel_;
    bool headerFooterflag_ = false;
};
