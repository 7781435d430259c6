/*
 * Lays out search tags as clickable chips, left to right with wrapping. `LineUp` looks up each tag
 * id in the shared reply of SearchTagDao, clones the template under the root, and uses the width
 * its label reports to place it. `_X` and `_Y` hold the place of the next chip, and `NewLine`
 * moves them down a line. The tag data must be loaded before `LineUp` runs, since ids not found
 * there get no chip.
 */
#include "app/discover/titlelist/TitleTagListContainer.h"

#include <algorithm>

#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/TagButtonItem.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(TitleTagListContainer);

void TitleTagListContainer::Describe(Binder<TitleTagListContainer>& bind) {
    bind.Field("root", &TitleTagListContainer::_root);
    bind.Field("item", &TitleTagListContainer::_template);
    bind.Field("iniX", &TitleTagListContainer::_iniX);
}

void TitleTagListContainer::NewLine() {
    _X = _iniX;
    _Y -= _perY;
    ++_lineCount;
}

void TitleTagListContainer::LineUp(const std::vector<int>& tagIds, std::function<void(int tagId)> onTap) {
    _X = _Y = 0;
    for (int id : tagIds) {
        const auto& tags = SearchTagDao::m_Dto.m_Response._tags;
        const auto tag = std::ranges::find(tags, id, &SearchTagDto::Tag::m_search_tag_id);
        // An unknown tag is skipped before anything is cloned, so it leaves no gap in the line.
        if (tag == tags.end()) continue;
        Node& chip = _template->Clone(*_root);
        chip.scale = {1, 1};
        chip.SetActive(true);
        // The text has to be set before placing, because the chip's width depends on it.
        const float width = chip.Get<TagButtonItem>().titleTagLabelSet(*tag);
        if (_X + width > _Width) NewLine();
        chip.name = tag->name;
        chip.position = {_X, _Y};
        _X += width + _perX;
        if (_X > _Width) NewLine();
        // The closure holds its own copies of the id and the callback, as taps come after `LineUp`
        // has returned. Calling an empty `std::function` would throw, hence the test.
        chip.Find<Button>("Btn").onTap.Set([id, onTap] {
            if (onTap) onTap(id);
        });
    }
}
