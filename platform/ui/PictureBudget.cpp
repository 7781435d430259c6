#include "platform/ui/PictureBudget.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Picture.h"

namespace PictureBudget {
namespace {

constexpr std::int64_t kFramesBetweenLooks = 10;

struct Held {
    /// The frame in which it was last drawn.
    std::int64_t drawn = 0;
};

/// A picture is drawn through a const reference, but the budget is its keeper between frames.
std::unordered_map<Picture*, Held>& Pictures() {
    static auto& pictures = *new std::unordered_map<Picture*, Held>;
    return pictures;
}

/// Given back by the budget, to be fetched again when next drawn.
struct GivenBackPicture {
    Picture* picture;
    /// Whether a fetch has been asked for, which may have failed.
    bool isAsked = false;
};

std::vector<GivenBackPicture>& GivenBack() {
    static auto& pictures = *new std::vector<GivenBackPicture>;
    return pictures;
}

bool IsFetched(const Picture& picture) {
    return picture.texture && !picture.texture->origin.empty();
}

}  // namespace

std::size_t Bytes() {
    std::unordered_map<const Texture*, std::size_t> textures;
    for (const auto& [picture, held] : Pictures()) {
        if (IsFetched(*picture)) textures.emplace(picture->texture.get(), picture->texture->Bytes());
    }
    std::size_t bytes = 0;
    for (const auto& [texture, size] : textures) bytes += size;
    return bytes;
}

void NoteDrawn(const Picture& picture) {
    Pictures()[const_cast<Picture*>(&picture)].drawn = Clock::Frame();
}

void Forget(const Picture& picture) {
    Pictures().erase(const_cast<Picture*>(&picture));
    std::erase_if(GivenBack(), [&](const GivenBackPicture& given) { return given.picture == &picture; });
}

void Trim() {
    const std::int64_t lastFrame = Clock::Frame() - 1;
    // The budget is looked at a few times a second: a long list has thousands of widgets with pictures.
    const bool isLook = lastFrame % kFramesBetweenLooks == 0;
    // What was given back and has been drawn since, with the stand-in, is fetched again at once; it stays here until
    // it has its own again, so that one whose fetch failed is asked for again at each look while it is drawn.
    std::vector<GivenBackPicture>& givenBack = GivenBack();
    for (auto given = givenBack.begin(); given != givenBack.end();) {
        const auto held = Pictures().find(given->picture);
        const bool isDrawn = held != Pictures().end() && held->second.drawn >= lastFrame;
        if (isDrawn && given->picture->IsGivenBack() && (!given->isAsked || isLook)) {
            given->picture->TakeBack();
            given->isAsked = true;
        }
        const bool isDone = held == Pictures().end() || !given->picture->IsGivenBack();
        given = isDone ? givenBack.erase(given) : given + 1;
    }
    if (!isLook) return;

    // Each texture once, however many widgets show it, as it was last drawn by any of them.
    struct Texture {
        std::size_t bytes = 0;
        std::int64_t drawn = 0;
        std::vector<Picture*> pictures;
    };
    std::unordered_map<const ::Texture*, Texture> textures;
    std::size_t bytes = 0;
    for (auto& [picture, held] : Pictures()) {
        if (!IsFetched(*picture)) continue;
        Texture& texture = textures[picture->texture.get()];
        if (texture.pictures.empty()) {
            texture.bytes = picture->texture->Bytes();
            bytes += texture.bytes;
        }
        texture.drawn = std::max(texture.drawn, held.drawn);
        texture.pictures.push_back(picture);
    }
    if (bytes <= mostBytes) return;

    std::vector<Texture*> oldest;
    for (auto& [key, texture] : textures) {
        if (texture.drawn < lastFrame) oldest.push_back(&texture);
    }
    std::ranges::sort(oldest, {}, &Texture::drawn);
    for (Texture* texture : oldest) {
        if (bytes <= mostBytes) break;
        bytes -= texture->bytes;
        for (Picture* picture : texture->pictures) {
            picture->GiveBack();
            if (picture->IsGivenBack()) GivenBack().push_back({picture});
        }
    }
}

namespace {

const Runtime::Step trimmingStep(Runtime::Phase::Arrange, &Trim);

}  // namespace

}  // namespace PictureBudget
