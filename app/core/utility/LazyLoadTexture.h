// Fetches a list item's picture when the item is first on screen, and then takes itself off the node.
//
//     LazyLoadTexture::Show(Find<Picture>("Cover"), title->ImgUrl());
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/draw/Texture.h"

class Picture;

class LazyLoadTexture : public Component {
public:
    using Callback = std::function<void(const TexturePtr&)>;

    /// Puts the picture into the widget, in place of any that is still on its way there, decoded at the size the widget
    /// covers when it has a size of its own. `then` runs afterwards.
    static void Show(Picture& picture, std::string url, Callback then = {});

    /// `callback` runs only when the picture arrives. After a failure, hiding and showing the node tries again. The
    /// picture is decoded no larger than `shownIn` needs, and whole when none is named, for a callback that sizes a
    /// widget by the picture.
    void SetUrl(std::string url, Callback callback, Ref<Picture> shownIn = {});

    /// The address it shows, and the pixels that it will ask for it to cover; nothing for a widget sized by the
    /// picture.
    const std::string& Url() const { return imageUrl_; }
    Vec2 Cover() const;

    /// The pixels that a picture of `size` in design units covers at `scale` pixels a unit, but never fewer than its
    /// size, so that it stays sharp when the window grows to the size that the screens are drawn for.
    static Vec2 CoverFor(Vec2 size, float scale);
    /// The pixels that the widget covers on screen, by `CoverFor`; nothing for one that takes the size of what it
    /// shows.
    static Vec2 CoverOf(const Picture& picture);

protected:
    void OnEnable() override;
    /// A picture kept in memory is shown before the first frame is drawn.
    void OnStart() override;
    void OnFirstDrawn() override;

private:
    Task Load(Vec2 cover);
    void Deliver(const TexturePtr& texture);

    std::string imageUrl_;
    Callback callback_;
    Ref<Picture> shownIn_;
    bool isRequest_ = false;
};
