/*
 * Enabling the component loads the art into the node's picture, and disabling clears that texture,
 * even when `art` is empty.
 */
#include "platform/ui/ArtWhileShown.h"

#include "platform/core/Binder.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ArtWhileShown);

void ArtWhileShown::Describe(Binder<ArtWhileShown>& bind) {
    bind.Field("art", &ArtWhileShown::art);
}

void ArtWhileShown::OnEnable() {
    if (!art.empty()) Get<Picture>().texture = Texture::Load(art);
}

void ArtWhileShown::OnDisable() {
    Get<Picture>().texture = nullptr;
}
