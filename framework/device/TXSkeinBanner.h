// One banner for another of the publisher's apps: a picture and a store link.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"
#include "platform/draw/Texture.h"

namespace Tarnix {

class TXSkeinBanner {
public:
    // Both are empty when the record lacks either.
    std::string imgPath;
    std::string loadUrl;

    /// From "lead_img_path" and "lead_url". Throws `JsonError` when one is not text.
    explicit TXSkeinBanner(Json apiResponseData);

    /// The picture's address, as a screen reads it.
    const std::string& textureUrl() const { return imgPath; }

    /// Null when the picture cannot be had. The task does not need the banner to live on.
    TaskOf<TexturePtr> GetTexture() const;
    /// The same picture, handed to `callback` once when the task ends. Without a callback it logs and fetches nothing.
    Task GetTexture(std::function<void(TexturePtr)> callback) const;
    const Json& GetData(std::string_view key) const { return bannerData_[key]; }
    /// False when the link was not opened.
    bool Click() const;

private:
    Json bannerData_;
};

}  // namespace Tarnix
