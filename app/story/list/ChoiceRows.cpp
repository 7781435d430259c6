/*
 * Adds a row for each choice to the list and binds it to the choice's index. A tap comes back
 * through SelectChoice, which removes the rows and then passes the index to the engine's handler.
 */
#include "app/story/list/ChoiceRows.h"

#include "platform/ui/Label.h"

using namespace ScriptEngine;

void ChoiceRows::Describe(Binder<ChoiceRows>& bind) {
    bind.Field("list", &ChoiceRows::list_);
}

void ChoiceRows::ShowSelector(const ArticleSelector& selector, SelectChoiceHandler handler) {
    if (IsShowing()) return;
    _OnSelectChoice = std::move(handler);
    _Choices = selector.Children<ArticleChoice>();
    _ChoiceObjects.clear();
    for (int index = 0; index < std::ssize(_Choices); ++index) {
        // A list may give no node for its gap; then there is nothing to remember for removal.
        if (Node* gap = list_->AddEmpty()) _ChoiceObjects.push_back(gap);
        Node& row = list_->AddRow(RowLayout());
        row.Get<ChoiceRow>().Set(_Choices[index]->Text.value_or(""), Bind(&ChoiceRows::SelectChoice, index));
        _ChoiceObjects.push_back(row);
    }
    _Status = status::showing;
}

void ChoiceRows::SelectChoice(int index) {
    // The rows go first, so that the status is none when the handler runs: ShowSelector would
    // ignore a new choice otherwise.
    HideSelectors();
    // The next block may bring the next choice, and with it another handler.
    std::exchange(_OnSelectChoice, {})(index);
}

void ChoiceRows::HideSelectors() {
    _Status = status::none;
    // The member is emptied before the loop, so a second call finds no rows to remove.
    for (const Ref<Node>& row : std::exchange(_ChoiceObjects, {})) {
        if (row) list_->RemoveRow(*row);
    }
}

void ChoiceRow::Describe(Binder<ChoiceRow>& bind) {
    bind.Handler("Button_Selected", &ChoiceRow::Button_Selected);
}

void ChoiceRow::Set(const std::string& text, Action select) {
    GetNode().FindBelow<Label>()->SetText(text);
    select_ = std::move(select);
}
