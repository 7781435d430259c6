/*
 * Parses a Lottie animation with rlottie and draws the frame for the time played as a texture.
 * Load checks the JSON, embeds its pictures and makes a Movie; OnUpdate adds up the seconds,
 * FramesPlayed turns them into frames, and Draw renders only when the frame or the size in pixels
 * differs from the picture kept in the Movie. Without a Movie the frame counts and the native size
 * are zero, and Draw adds nothing.
 */
#include "platform/animation/VectorAnimation.h"

#include <rlottie.h>

#include "platform/core/Binder.h"
#include "platform/core/Screen.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/draw/DrawList.h"
#include "platform/io/Resources.h"

REGISTER_COMPONENT(VectorAnimation);

struct VectorAnimation::Movie {
    std::unique_ptr<rlottie::Animation> animation;
    Vec2 size;
    /// The frame drawn last. Clones share the movie, so a picture that has been handed out is never changed.
    TexturePtr picture;
    // Matches no frame, so the first Draw renders without asking the still null `picture` for its
    // size.
    int pictureFrame = -1;
};

namespace {

constexpr float kLargestSide = 2048;

bool IsWithin(const Json& number, double low, double high) {
    return number.IsNumber() && number.AsNumber() >= low && number.AsNumber() <= high;
}

/// The library would open any path that an asset names, so every picture is put into the data instead.
Json EmbedPictures(const Json& assets, const VectorAnimation::PictureSource& pictures) {
    Json embedded = Json::Array();
    for (Json asset : assets.Items()) {
        if (asset.Has("p")) {
            const std::string name = asset["p"].ToString();
            if (!name.starts_with("data:")) {
                TexturePtr picture = pictures ? pictures(name) : nullptr;
                if (!picture) picture = Texture::Create(1, 1);
                asset.Set("p", "data:image/png;base64," + Crypto::ToBase64(picture->EncodePng()));
            }
            // In Lottie `u` is the folder put before `p`, and `e` marks `p` as holding the data
            // itself. Both are set for pictures that came embedded too, so that none is left to be
            // read as a path.
            asset.Set("u", "").Set("e", 1);
        }
        embedded.Add(asset);
    }
    return embedded;
}

}  // namespace

void VectorAnimation::Describe(Binder<VectorAnimation>& bind) {
    bind.Base<Widget>();
    bind.Field("loop", &VectorAnimation::loops);
    bind.Field<std::string>("animation", [](VectorAnimation& self, const std::string& path) {
        if (!self.Load(Resources::Read(path, {".json"}).value_or(""))) {
            throw ContentError(path + ".json is missing or is no animation");
        }
    });
}

bool VectorAnimation::Load(std::string_view json, const PictureSource& pictures) {
    // Dropped first, so that a failed load shows nothing rather than the animation before; clones
    // keep their own hold on it.
    movie_ = nullptr;
    seconds_ = 0;
    try {
        Json data = Json::Parse(json);
        if (!IsWithin(data["w"], 1, 16384) || !IsWithin(data["h"], 1, 16384) || !IsWithin(data["fr"], 1, 240) ||
            !IsWithin(data["ip"], 0, 1e6) || !IsWithin(data["op"], data["ip"].AsNumber() + 1, 1e6) ||
            !data["layers"].IsArray()) {
            return false;
        }
        data.Set("assets", EmbedPictures(data["assets"], pictures));
        auto animation = rlottie::Animation::loadFromData(data.Dump(), "", "", false);
        if (!animation) return false;
        movie_ = std::make_shared<Movie>();
        movie_->animation = std::move(animation);
        movie_->size = {data["w"].ToInt(), data["h"].ToInt()};
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

int VectorAnimation::FrameCount() const {
    return movie_ ? static_cast<int>(movie_->animation->totalFrame()) : 0;
}

int VectorAnimation::FramesPlayed() const {
    // The small addition makes up for sums of frame times that fall short: 2.9999 frames count as
    // 3.
    return movie_ ? static_cast<int>(seconds_ * movie_->animation->frameRate() + 1e-3) : 0;
}

Vec2 VectorAnimation::NativeSize() const {
    return movie_ ? movie_->size : Vec2{};
}

void VectorAnimation::Draw(DrawList& list) const {
    if (FrameCount() == 0) return;
    // With 60 frames, 150 played show frame 30 in a loop, and otherwise the last, 59.
    const int frame = loops ? FramesPlayed() % FrameCount() : std::min(FramesPlayed(), FrameCount() - 1);
    const Vec2 pixels = Size() * (list.context.toScreen.yAxis.Length() * Screen::Density());
    const int width = static_cast<int>(std::clamp(std::round(pixels.x), 1.0f, kLargestSide));
    const int height = static_cast<int>(std::clamp(std::round(pixels.y), 1.0f, kLargestSide));

    if (frame != movie_->pictureFrame || movie_->picture->Size() != Vec2{width, height}) {
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
        // The `false` has the animation fill the surface without keeping its proportions, as width
        // and height are rounded and limited each on its own.
        movie_->animation->renderSync(frame, rlottie::Surface(rows.data(), width, height, width * 4), false);
        movie_->picture = Texture::Create(1, 1);
        movie_->picture->Update(width, height, rows.data(), width * 4, Texture::Format::Premultiplied);
        movie_->pictureFrame = frame;
    }
    list.Add(TexturePaint{movie_->picture}, LocalRect(), color);
}
