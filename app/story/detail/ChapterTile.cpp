/*
 * Dresses a tile as open, in the title's colour roles, or as locked, in fixed colours, and
 * switches its lock to match.
 */
#include "app/story/detail/ChapterTile.h"

#include "platform/ui/Widget.h"

void ChapterTile::ShowLook(Node& tile, const Look& look) {
    tile.Get<TitleTint>().tint = look.sprite;
    tile.Find<TitleTint>("Background").tint = look.background;
    tile.Find<TitleTint>("Label").tint = look.label;
    tile.Find<TitleTint>("Number").tint = look.number;
    tile.Find("Lock").SetActive(false);
}

void ChapterTile::ShowLocked(Node& tile) {
    TitleTint::Keep(tile, Color::White());
    TitleTint::Keep(tile.Find("Background"), kLockedBackground);
    for (const char* part : {"Label", "Number", "Lock"}) TitleTint::Keep(tile.Find(part), Color::White());
    tile.Find("Lock").SetActive(true);
    // ChapterList sets this mark again afterwards, and can show it on a locked tile.
    tile.Find("IconTexture").SetActive(false);
}
