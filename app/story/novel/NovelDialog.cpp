/*
 * Builds the novel's list from rows and gaps under one grid. Text is cut to the row width, and
 * each piece keeps the whole script line, so the line's music can start from whichever of its rows
 * the reader stops at. Rows made here go through Enter, which names them and asks the grid for a
 * new layout.
 */
#include "app/story/novel/NovelDialog.h"

#include "app/core/SessionData.h"
#include "app/core/utility/StringUtility.h"
#include "app/story/StoryKeys.h"
#include "app/story/list/ReaderMessage.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(NovelScrollItem);
REGISTER_COMPONENT(NovelDialog);

void NovelScrollItem::Set(const std::string& text, const ScriptEngine::Line& data) {
    m_data = data;
    Find<Label>("Label").SetText(text);
}

void NovelDialog::Describe(Binder<NovelDialog>& bind) {
    bind.Base<StoryList>();
    bind.Field("columMax", &NovelDialog::_ColumMax);
    bind.Field("scrollHint", &NovelDialog::scrollHint_);
}

std::string NovelDialog::Title() const {
    using namespace SessionDataKey;
    // The chapter by its number, in the words the chat uses.
    return Format(Message::NovelTitle, SessionData::Get(TITLE_NAME),
                  Format(Message::EpisodeNumber, SessionData::Get(CHAPTER_NO)));
}

Node& NovelDialog::Enter(Node& row, const char* prefix) {
    // Removing a row does not lower the count, so names do not repeat before Clear: after line_0
    // and Empty_1 comes line_2, even if Empty_1 has gone.
    row.name = prefix + std::to_string(_count++);
    _ChildRoot->Get<Grid>().RepositionLater();
    return row;
}

NovelScrollItem& NovelDialog::AddTextRow(const char* prefix) {
    return Enter(Layout::Instantiate(PATH_ITEM, *_ChildRoot), prefix).Get<NovelScrollItem>();
}

Node* NovelDialog::AddChild(const ScriptEngine::Line& line, const std::string& text) {
    // An empty text adds no row, so callers must be ready for null.
    if (text.empty()) return nullptr;
    // Every `_ColumMax` UTF-16 units a new row, wherever the count falls, except that a surrogate pair is never cut in
    // two: its halves would show as two broken characters, so the pair starts the next row.
    const StringUtility::List rows = StringUtility::SubstringAtCount(text, _ColumMax);
    NovelScrollItem& first = AddTextRow("line_");
    // Compares addresses, not texts, so a later piece equal to the first still gets its own row.
    // With a width of 20, 45 plain letters give pieces of 20, 20 and 5: the first fills the row
    // made above, and two more are made.
    for (const std::string& row : rows) (&row == &rows.front() ? first : AddTextRow("line_")).Set(row, line);
    return &first.GetNode();
}

Node* NovelDialog::AddEmpty() {
    // The gap is a bare node without a line, so stopping at it leaves the music alone.
    return &Enter(_ChildRoot->AddChild({}), "Empty_");
}

Node& NovelDialog::AddRow(std::string_view layout) {
    // The hint stands just below the last row, which is where the new row will go.
    ShowScrollHint(false);
    return Enter(Layout::Instantiate(layout, *_ChildRoot), "line_");
}

void NovelDialog::RemoveRow(Node& row) {
    StoryList::RemoveRow(row);
    // The grid must close the hole that the destroyed row leaves.
    _ChildRoot->Get<Grid>().RepositionLater();
}

void NovelDialog::Clear() {
    StoryList::Clear();
    ShowScrollHint(false);
    _count = 0;
}

void NovelDialog::ShowScrollHint(bool isShown) {
    scrollHint_->SetActive(isShown);
    // Worked out from the number of children, because the grid may not have placed new rows yet:
    // 12 children in cells 40 high put the hint 480 below the root.
    const float height = _ChildRoot->Get<Grid>().cell.y * static_cast<float>(_ChildRoot->ChildCount());
    scrollHint_->position.y = _ChildRoot->position.y - height;
}

Node* NovelDialog::CenteredChild() const {
    return _ChildRoot->Get<CenterOnChild>().Centered();
}
