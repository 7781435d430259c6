// A widget that shows a texture. Without one it draws nothing.
#pragma once

#include <functional>

#include "platform/draw/Material.h"
#include "platform/ui/Widget.h"

class Picture : public Widget {
public:
    /// `Cover` fills the widget and crops the picture; `Contain` shows all of it. Both keep its proportions.
    enum class Fit { Stretch, Cover, Contain };

    /// texture, uv, material, radius, fit, focus
    static void Describe(Binder<Picture>& bind);
    ~Picture() override;

    TexturePtr texture;
    /// The part of the texture shown, from its bottom left. A negative side mirrors it.
    Rect uv{0, 0, 1, 1};
    Material material;
    float cornerRadius = 0;
    Fit fit = Fit::Stretch;
    /// The side that `Cover` keeps and that `Contain` moves the picture to.
    Pivot focus = Pivot::Center;

    void Draw(DrawList& list) const override;
    /// Has the picture's drawing made anew in the next frame, as when its material's settings have changed.
    void MarkAsChanged() { ++changeMarks_; }
    std::uint64_t ChangeMarks() const { return changeMarks_; }

    /// The pixels that a picture of `size` in design units covers at `scale` pixels a unit, but never fewer than its
    /// size, so that it stays sharp when the window grows to the size that the screens are drawn for.
    static Vec2 CoverFor(Vec2 size, float scale);
    /// The pixels that the widget covers on screen, by `CoverFor`; nothing for one that takes the size of what it
    /// shows.
    Vec2 Cover() const;

    // Pictures in a long list let go of what they show while they are far from view.

    /// Fetches a texture again by its origin, decoded to cover the same size, from the memory or the disk cache if it
    /// can. The app sets it.
    static inline std::function<TaskOf<TexturePtr>(std::string origin, Vec2 cover)> fetch;
    /// Drawn, cropped to the widget, while a texture is fetched again. The app sets it.
    static inline TexturePtr standIn;

    /// Lets go of a texture that has an origin, and shows the stand-in in its place until `TakeBack`.
    void GiveBack();
    /// Fetches what `GiveBack` let go of, unless it is on its way already. A texture set meanwhile wins.
    void TakeBack();
    bool IsGivenBack() const { return !givenBack_.empty(); }

    /// Once the window has kept a new size for a moment, a fetched texture decoded for fewer pixels than the widget
    /// now covers is fetched again for the new size when it is next drawn, and takes the old one's place once it has
    /// come. The step of the frame that does it calls this.
    void SharpenIfGrown();

protected:
    Vec2 NativeSize() const override;
    void OnEnable() override;

private:
    Task FetchAgain(std::string origin, Vec2 cover);

    std::uint64_t changeMarks_ = 0;
    Task FetchSharper(std::string origin, Vec2 cover);

    /// The origin of the texture let go of, its size, and the size it was decoded to cover.
    std::string givenBack_;
    Vec2 givenBackSize_;
    Vec2 givenBackCover_;
    TaskHandle fetching_;
    /// The window's settled size and the texture's cover at which it was last seen drawn.
    mutable int checkedScreen_ = 0;
    mutable Vec2 checkedCover_;
};

constexpr std::array<const char*, 3> FieldNames(Picture::Fit) {
    return {"stretch", "cover", "contain"};
}
