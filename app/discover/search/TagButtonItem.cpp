/*
 * Sizes and colours one tag and keeps its on/off state. Both set-up methods first read the parts
 * and their plain colours, then fit the parts to the name. A tap flips the state and announces it
 * through OnTagSelected; Selected and UnSelected called directly change state and colours without
 * raising it.
 */
#include "app/discover/search/TagButtonItem.h"

#include <algorithm>

#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TagButtonItem);

void TagButtonItem::Describe(Binder<TagButtonItem>& bind) {
    bind.Handler("Button_Tap", &TagButtonItem::Button_Tap);
}

// Has to run before SetLabel and while the button is still plain: the colours read here are the
// ones UnSelected puts back.
void TagButtonItem::TakeDefaults(const SearchTagDto::Tag& tag) {
    _sprite = Find<Widget>("Btn");
    _spriteFrame = Find<Widget>("Btn/Frame");
    _label = Find<Label>("Btn/Label");
    _buttonCollider = Find<TapArea>("Btn");
    _defaultSpriteColor = _sprite->color;
    _defaultSpriteFrameColor = _spriteFrame->color;
    _defaultLabelColor = _label->color;
    _tagData = tag;
}

float TagButtonItem::Init(const SearchTagDto::Tag& tag) {
    TakeDefaults(tag);
    if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
        scene->OnSearchComplete.Add(Bind(&TagButtonItem::TagButtonItem_OnSearchComplete));
    }
    return SetLabel();
}

float TagButtonItem::titleTagLabelSet(const SearchTagDto::Tag& tag) {
    TakeDefaults(tag);
    return SetLabel();
}

float TagButtonItem::SetLabel() {
    // Counts code points, not bytes: a name of three gives 3 * 11 = 33 units, and the tap area,
    // centred at 16.5, spans 0 to 33.
    const float width = _perFontWidth * static_cast<float>(Text::CodePoints(_tagData.name).size());
    const int whole = static_cast<int>(width);
    _sprite->SetWidth(whole);
    _spriteFrame->SetWidth(whole);
    _label->SetWidth(whole);
    _label->SetText(_tagData.name);
    _buttonCollider->size = Vec2(width, _Height);
    _buttonCollider->center = Vec2(width / 2, 0);
    _label->GetNode().position = {0, -1};
    return width;
}

void TagButtonItem::Button_Tap() {
    // The state flips first, so listeners receive the new one.
    _selected ? UnSelected() : Selected();
    OnTagSelected(_tagData, _selected);
}

void TagButtonItem::ShowColors(Color face, Color frame, Color label) {
    _sprite->color = face;
    _spriteFrame->color = frame;
    _label->color = label;
}

void TagButtonItem::Selected() {
    _selected = true;
    ShowColors(_selectedSpriteColor, _selectedSpriteFrameColor, _selectedLabelColor);
}

void TagButtonItem::UnSelected() {
    _selected = false;
    ShowColors(_defaultSpriteColor, _defaultSpriteFrameColor, _defaultLabelColor);
}

// Only turns the tag on; a tag absent from the sent search keeps its state.
void TagButtonItem::TagButtonItem_OnSearchComplete() {
    const auto& sent = SearchTopSceneController::_Send;
    if (sent && std::ranges::find(sent->tags, _tagData.name) != sent->tags.end()) Selected();
}
