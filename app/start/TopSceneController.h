// The first scene, to which the app also returns whenever it must start over. It registers the reader, loads the master
// data, shows the top picture and asks for consent to the terms; then a tap leads to the home screen.
#pragma once

#include "app/core/links/LinkStartScene.h"
#include "framework/api/ApiInfo.h"
#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"

class DeepLinkController;
class Label;

class TopSceneController : public LinkStartScene {
public:
    static void Describe(Binder<TopSceneController>& bind);

    /// Whether the start has ended and the terms are accepted.
    bool IsReady() const override { return isFinishTask_ && isFinishPolicyCheck_; }
    void SetTopImage() override;

    /// The notice that the server refuses the use of the app, which cannot be got rid of.
    static void ShowCannotPlayMessage(const std::string& message);

    void OnTapBackground();
    void OnTransferButton();
    void OnOrmelTransferButton();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void CreateDontDestroyObject();

    // The start chain, in order.
    Task StartSequence();
    /// False when the server refuses the use of the app.
    TaskOf<bool> CheckPlayStatus();
    /// When a new account had to replace one that was lost, tells the reader and offers to bring that one back by its
    /// transfer password, until the reader does or keeps the new one.
    Task OfferRestore();
    Task CheckAgeSignalProcess();
    Task LoadStartData();
    void OnRegisterAttempt(bool success, const Json& data, const Tarnix::ApiErrorInfo& errorInfo);
    Task ShowTopImage();
    Task StartNext();
    Task Reveal();
    void TransferPopupRemind();
    void ShowPolicyPopup();
    Task ShowBirthdayCautionPopup();

    Ref<Node> backgroundPanel_, controlPanel_, ormelTransferPopup_, splash_;
    Ref<Label> uinfoLabel_;
    Ref<DeepLinkController> deepLink_;

    int registerRetryCount_ = 0;
    bool needsAgeCheck_ = false;
    bool isFinishAgeCheck_ = false;
    bool isFinishTransferPopup_ = false;
    bool isFinishPolicyCheck_ = false;
    bool isFinishTask_ = false;
    bool isDeepLinkCheckStart_ = false;
};
