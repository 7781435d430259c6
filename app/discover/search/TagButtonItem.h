// A tag that can be chosen: a button of the search form's tag list, or a chip of a title in the title list.
#pragma once

#include "app/discover/search/SearchTagDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"

class Button;
class Label;
class TapArea;
class Widget;

class TagButtonItem : public Component {
public:
    /// Raised when the reader turns any search tag on or off.
    static inline Event<const SearchTagDto::Tag&, bool> OnTagSelected;

    static constexpr float _perFontWidth = 11;
    static constexpr float _Height = 50;

    static void Describe(Binder<TagButtonItem>& bind);

    /// A button of the search form, which shows as chosen the tags that a search sent. Gives its width.
    float Init(const SearchTagDto::Tag& tag);
    /// A chip, which only shows the tag.
    float titleTagLabelSet(const SearchTagDto::Tag& tag);

    void Button_Tap();
    void Selected();
    void UnSelected();
    bool IsSelected() const { return _selected; }
    const SearchTagDto::Tag& tag() const { return _tagData; }

private:
    void TakeDefaults(const SearchTagDto::Tag& tag);
    float SetLabel();
    void ShowColors(Color face, Color frame, Color label);
    void TagButtonItem_OnSearchComplete();

    Ref<Widget> _sprite, _spriteFrame;
    Ref<Label> _label;
    Ref<TapArea> _buttonCollider;
    Color _defaultSpriteColor, _defaultSpriteFrameColor, _defaultLabelColor;
    Color _selectedSpriteColor = Color::Black(), _selectedSpriteFrameColor = Color::White(),
          _selectedLabelColor = Color::White();
    SearchTagDto::Tag _tagData;
    bool _selected = false;
};
