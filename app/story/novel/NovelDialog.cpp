#include "app/story/novel/NovelDialog.h"

#include "app/core/SessionData.h"
#include "app/story/StoryKeys.h"
#include "app/story/list/ReaderMessage.h"
#include "app/story/novel/NovelRows.h"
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
    row.name = prefix + std::to_string(_count++);
    _ChildRoot->Get<Grid>().RepositionLater();
    return row;
}

NovelScrollItem& NovelDialog::AddTextRow(const char* prefix) {
    return Enter(Layout::Instantiate(PATH_ITEM, *_ChildRoot), prefix).Get<NovelScrollItem>();
}

Node* NovelDialog::AddChild(const ScriptEngine::Line& line, const std::string& text) {
    if (text.empty()) return nullptr;
    NovelScrollItem& first = AddTextRow("line_");
    // At most `_ColumMax` characters to a row, but a row ends between words and within its width: cut at the count
    // wherever it falls, every English line would show its words broken in two ("ga" / "rdener"), and a row longer
    // than its label would lose its end.
    const Label& label = first.Find<Label>("Label");
    const std::vector<std::string> rows = BreakIntoRows(text, [&](const std::string& row) {
        return Text::Utf16Length(row) <= _ColumMax && label.Measure(row).x <= label.Size().x;
    });
    for (const std::string& row : rows) (&row == &rows.front() ? first : AddTextRow("line_")).Set(row, line);
    return &first.GetNode();
}

Node* NovelDialog::AddEmpty() {
    return &Enter(_ChildRoot->AddChild({}), "Empty_");
}

Node& NovelDialog::AddRow(std::string_view layout) {
    ShowScrollHint(false);
    return Enter(Layout::Instantiate(layout, *_ChildRoot), "line_");
}

void NovelDialog::RemoveRow(Node& row) {
    StoryList::RemoveRow(row);
    _ChildRoot->Get<Grid>().RepositionLater();
}

void NovelDialog::Clear() {
    StoryList::Clear();
    ShowScrollHint(false);
    _count = 0;
}

void NovelDialog::ShowScrollHint(bool isShown) {
    scrollHint_->SetActive(isShown);
    const float height = _ChildRoot->Get<Grid>().cell.y * static_cast<float>(_ChildRoot->ChildCount());
    scrollHint_->position.y = _ChildRoot->position.y - height;
}

Node* NovelDialog::CenteredChild() const {
    return _ChildRoot->Get<CenterOnChild>().Centered();
}
