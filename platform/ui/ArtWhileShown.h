// Gives the picture of its node a built-in picture only while the node is shown, for large art in a panel that is
// seldom opened, such as a menu's: built at once with its screen, it would hold the art's pixels for as long as that
// screen stands.
//
//     <Picture name="Art" size="432,272" component="ArtWhileShown" art="Common/news_status"/>
#pragma once

#include "platform/core/Component.h"

class ArtWhileShown : public Component {
public:
    /// A path for `Texture::Load`.
    std::string art;

    /// art
    static void Describe(Binder<ArtWhileShown>& bind);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
