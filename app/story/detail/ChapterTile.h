// A chapter's tile on a story's page, among its chapters or its secret ones: a button whose own sprite rims its
// "Background", with its "Label" and "Number" over them, in the colours of what the chapter takes to read.
#pragma once

#include "app/core/widgets/TitleTint.h"

struct ChapterTile {
    /// The title's colours of a tile that is not locked: its sprite, its background, its label and its number.
    struct Look {
        TitleTint::Role sprite, background, label, number;
    };
    /// A chapter to read is the page's text over the plain button colour; one to buy for coins the accent's.
    static constexpr Look kNormalLook{TitleTint::Role::Text1, TitleTint::Role::Bg3, TitleTint::Role::Text1,
                                      TitleTint::Role::Text4},
        kCoinLook{TitleTint::Role::Text2, TitleTint::Role::Bg4, TitleTint::Role::Text2, TitleTint::Role::Text2};
    static constexpr Color kLockedBackground{0.5f, 0.5f, 0.5f, 1};

    /// The page paints the roles in its title's colours once the tab is built.
    static void ShowLook(Node& tile, const Look& look);
    /// Grey, rimmed and written in white, in any title's colours, with its lock and without its clear mark.
    static void ShowLocked(Node& tile);
};
