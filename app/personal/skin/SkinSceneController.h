// The skins, each with its preview and an Apply button that dresses the frame at once.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Task.h"

struct SkinDto;

class SkinSceneController : public Component {
public:
    static void Describe(Binder<SkinSceneController>& bind) { (void)bind; }

    /// Stores the skin and dresses the present frame with it.
    static void OnTapApplyButton(int skinId, const std::string& color);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task StartTask();
    void CreateSkinButton(const SkinDto& skin);
    void GridSort();

    Ref<Node> mGrid, mSkinsButtonBase;
};
