// A character's introduction card: its front, and, when there is one, its back, turned over by a tap.
#pragma once

#include <string>

#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"

class CharaIntroductionPopup : public Component {
public:
    static constexpr float kTurnSeconds = 0.75f, kWidth = 392;
    /// The drawing orders of the face turned towards the reader and of the one behind it.
    static constexpr int frontDepth = 2, backDepth = 1;

    static void Describe(Binder<CharaIntroductionPopup>& bind);
    static CharaIntroductionPopup& Show(const std::string& url1, const std::string& url2);

    /// A back that contains "UNKNOWN" counts as none.
    void SetUrl(std::string url1, std::string url2);
    void OnAction();
    void OnCloseButton();

    bool isRotationEnable = false;
    bool isRotationFront = true;
    /// Degrees about the upright axis: 0 shows the front, 180 the back.
    float angle = 0;

protected:
    void OnUpdate() override;

private:
    Task LoadPictures(std::string url1, std::string url2);
    void Reveal(const char* face, const TexturePtr& texture);
    Task Turn(float from, float to);

    bool isClose_ = false;
    TaskHandle turning_;
};
