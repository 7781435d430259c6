// A picture in memory. One that is not on show may be made, read and written on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

class Texture;
struct FieldText;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Smooth, Nearest };
    /// How `Update` reads a pixel: as one 32-bit number, 0xAARRGGBB.
    enum class Format { Opaque, Straight, Premultiplied };
    struct Image;

    /// The resource path for a built-in picture; else free for the maker's use.
    std::string name;
    /// The address it was fetched from, if any: a picture far from view lets go of it and fetches it again.
    std::string origin;
    /// The size in pixels that it was decoded to cover, if any (see `Decode`); fetched again, it is decoded so again.
    Vec2 cover;
    /// The picture's own size in pixels, as it was sent, also when `Decode` made it smaller.
    Vec2 ownSize;
    /// What a UV rectangle shows beyond 0 to 1.
    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Smooth;

    static TexturePtr Create(int width, int height, Color fill = Color::Clear());
    /// Row 0 is at the bottom.
    static TexturePtr FromPixels(int width, int height, std::span<const Color> pixels);
    /// PNG or JPEG. Null when the bytes are neither, are damaged, or claim an absurd size. With a size to cover, a
    /// larger picture comes out at the least size in its own proportions that covers it: what a widget of that many
    /// pixels needs, at a fraction of the memory.
    static TexturePtr Decode(std::string_view bytes, Vec2 cover = {});
    /// The size that `Decode` gives a picture of `size` for a widget of `cover` pixels.
    static Vec2 CoveringSize(Vec2 size, Vec2 cover);
    /// A built-in picture, shared by all who load it: a resource path without its extension (png, jpg or svg), or a
    /// name in the sprite table. Throws `ContentError`. Main thread only.
    static TexturePtr Load(std::string_view path);
    /// Null when there is no such picture; a broken one still throws.
    static TexturePtr TryLoad(std::string_view path);
    /// Starts making a built-in picture on the workers, for a `Load` or `TryLoad` of it soon after, which takes it as
    /// it is if it is ready by then and else makes it as usual. It is held until then, for a few seconds at most.
    /// Main thread only.
    static void LoadAhead(std::string_view path);
    /// Lets the store of built-in pictures forget the one at `path`, so that the next `Load` of it makes it anew.
    /// Those who hold it keep it. Main thread only.
    static void Unload(std::string_view path);
    /// For a picture widget that shows a plain colour.
    static TexturePtr White();
    /// Calls `visit` with every texture alive now, on any thread, for an account of where the pictures' memory lies.
    /// Textures are neither made nor freed meanwhile.
    static void ForEachAlive(const std::function<void(const Texture&)>& visit);
    /// The bytes of its pixels. Copies that share them, as a texture and the painter's image of it do, count once by
    /// `PixelsKey`.
    std::size_t Bytes() const;
    std::int64_t PixelsKey() const;

    explicit Texture(Image image);
    ~Texture();

    int Width() const;
    int Height() const;
    Vec2 Size() const { return {Width(), Height()}; }
    /// `ownSize`, or for a picture that was not decoded smaller its size.
    Vec2 OwnSize() const { return ownSize.x > 0 && ownSize.y > 0 ? ownSize : Size(); }

    // Row 0 is at the bottom. Outside the picture, reading gives the nearest edge and writing does nothing.

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> pixels);
    /// Lays `other` over this picture, its bottom left corner at (x, y).
    void Overlay(const Texture& other, int x = 0, int y = 0);
    /// Replaces size and content, as for a movie's next frame. Here the top row comes first.
    void Update(int width, int height, const void* rows, int bytesPerRow, Format format);

    /// The pixels themselves, 0xAARRGGBB with the top row first, for work on every one. Good until the next call.
    std::span<std::uint32_t> EditPixels();

    TexturePtr Copy() const;
    TexturePtr Scaled(int width, int height) const;
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    /// Its owner's word that it is done with: the pixels stay for whoever still holds it, but what only keeps it for
    /// later, such as a loader's cache, takes it as gone. Main thread only.
    void Destroy() { isDestroyed_ = true; }
    bool IsDestroyed() const { return isDestroyed_; }

    /// Names the present content: no other texture has the same, and every change gives a new one.
    std::uint64_t Version() const { return version_; }
    const Image& GetImage() const { return *image_; }

private:
    Image& Edit();

    std::unique_ptr<Image> image_;
    std::uint64_t version_;
    bool isDestroyed_ = false;
};

/// What `Texture::Load` takes; empty for none.
void ParseField(FieldText field, TexturePtr& value);
