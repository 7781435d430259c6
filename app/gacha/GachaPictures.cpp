#include "app/gacha/GachaPictures.h"

#include "app/core/utility/LazyLoadTexture.h"
#include "platform/ui/Picture.h"

namespace GachaPictures {

void ShowFramed(Picture& frame, Node& container, std::string url, Fits fits) {
    container.SetActive(false);
    LazyLoadTexture::Show(frame, std::move(url),
                          [frame = Ref(frame), container = Ref(container), fits](const TexturePtr& texture) {
                              if (!frame || !container || !texture) return;
                              frame->Find("Loading").SetActive(false);
                              if (fits(texture->Width(), texture->Height())) return;
                              container->Find<Picture>("Texture").texture = std::exchange(frame->texture, nullptr);
                              container->SetActive(true);
                          });
}

}  // namespace GachaPictures
