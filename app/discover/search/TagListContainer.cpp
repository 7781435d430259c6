#include "app/discover/search/TagListContainer.h"

#include <algorithm>
#include <cmath>

#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/UIController.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TagListContainer);

void TagListContainer::Describe(Binder<TagListContainer>& bind) {
    bind.Field("root", &TagListContainer::_root);
    bind.Field("item", &TagListContainer::_template);
    bind.Field("scrollView", &TagListContainer::_ScrollView);
    bind.Field("iniX", &TagListContainer::_iniX);
}

void TagListContainer::NewLine() {
    _X = _iniX;
    _Y -= _perY;
    ++_lineCount;
}

void TagListContainer::LineUp() {
    _X = 0;
    _Y = 0;
    _lineCount = 1;
    for (const SearchTagDto::Tag& tag : SearchTagDao::m_Dto.m_Response._tags) {
        Node& button = _template->Clone(*_root);
        button.scale = {1, 1};
        button.SetActive(true);
        auto& item = button.Get<TagButtonItem>();
        const float width = item.Init(tag);
        // Chosen in the latest search, which may have been shown before the tags came: made plain, the tag whose
        // results the screen shows would read as not chosen.
        const auto& sent = SearchTopSceneController::_Send;
        if (sent && std::ranges::find(sent->tags, tag.name) != sent->tags.end()) item.Selected();
        if (_X + width > _Width) NewLine();
        button.name = tag.name;
        button.position = {_X, _Y};
        _X += width + _perX;
        if (_X > _Width) NewLine();
    }
    ResetPosition();
    if (_lineCount < _LIMIT_LINE_COUNT) SetScrollViewRect();
    if (const Ref<UIController> ui = UIController::Singleton()) ui->SetSubTabPos();
}

Node& TagListContainer::ScrollViewNode() const {
    return _ScrollView->GetNode();
}

void TagListContainer::ResetPosition() {
    _ScrollView->ResetPosition();
}

// The view takes the height of the lines, so that what stands under it can move up. Around the root's height above
// the view's node, it reaches from above the first line to just under the last.
void TagListContainer::SetScrollViewRect() {
    auto& panel = _ScrollView->Get<Panel>();
    panel.clipRegion = Rect::Around({0, 37}, {panel.clipRegion.width, std::abs(_root->position.y) + std::abs(_Y)});
    panel.clipOffset = {};
    ResetPosition();
}
