// A widget that plays a Lottie animation, drawn sharp at its size on screen. Its native size is the animation's.
#pragma once

#include "platform/draw/Texture.h"
#include "platform/ui/Widget.h"

class VectorAnimation : public Widget {
public:
    /// Gives the picture for a file name that the animation mentions, or null.
    using PictureSource = std::function<TexturePtr(const std::string& fileName)>;

    /// loop, and animation: the resource path of a built-in one, without ".json".
    static void Describe(Binder<VectorAnimation>& bind);

    bool loops = true;

    /// Starts playing from the first frame. False, and nothing shown, when `json` is no animation.
    /// Pictures come from the data itself or from `pictures`, never from the disk.
    bool Load(std::string_view json, const PictureSource& pictures = {});
    bool IsLoaded() const { return movie_ != nullptr; }
    int FrameCount() const;
    /// Since it was loaded; it goes on counting through every loop.
    int FramesPlayed() const;

    void Draw(DrawList& list) const override;

protected:
    Vec2 NativeSize() const override;
    void OnUpdate() override { seconds_ += Clock::DeltaTime(); }

private:
    struct Movie;

    std::shared_ptr<Movie> movie_;
    double seconds_ = 0;
};
