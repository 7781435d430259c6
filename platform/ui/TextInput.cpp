/*
 * Edits a value at a caret and prints it on a label through a `TextWindow`. Typing and keys end in
 * `Change` or `MoveCaret`, and those in `Show`, which redraws text, hint and caret. Text still
 * being composed stays out of the value and is only inserted at the caret for printing. `shown_`
 * records what the field last gave the label, so that any other text found there can be taken for
 * a new hint.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/Binder.h"
#include "platform/data/Text.h"
#include "platform/host/Clipboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextWindow.h"

namespace {

constexpr char32_t kMask = U'•';
constexpr int kCaretWidth = 2;
constexpr double kBlinkSeconds = 1.1;

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Describe(Binder<TextInput>& bind) {
    bind.Base<TapArea>();
    bind.Field("label", &TextInput::label);
    bind.Field("kind", &TextInput::kind);
    bind.Field("limit", &TextInput::limit);
    bind.Field("hint", &TextInput::hint_);
    bind.Field("hintColor", &TextInput::hintColor);
    bind.Field("caretColor", &TextInput::caretColor);
    bind.Field("value", &TextInput::value_);
    bind.Field("onChange", &TextInput::onChange);
    bind.Field("onSubmit", &TextInput::onSubmit);
}

void TextInput::SetValue(std::string_view value, Notify notify) {
    const std::u32string text = Acceptable(value, 0);
    // A change handler that writes the value back must not move the caret.
    Change(text, Text::FromCodePoints(text) == value_ ? caret_ : text.size(), notify);
}

void TextInput::SetHint(std::string hint) {
    // Marks the label's present text as known, or `Show` could take it for a newer hint and
    // overwrite the one set here.
    if (FindLabel()) shown_ = label->Text();
    hint_ = std::move(hint);
    Show();
}

void TextInput::Type(std::string_view text) {
    composing_.clear();
    const std::u32string typed = Acceptable(text, Text::Utf16Length(value_));
    Change(Text::CodePoints(value_).insert(caret_, typed), caret_ + typed.size(), Notify::Yes);
}

void TextInput::Compose(std::string_view text) {
    composing_ = Text::CodePoints(text);
    Show();
}

void TextInput::PressKey(Input::Key key) {
    using Key = Input::Key;
    std::u32string text = Text::CodePoints(value_);
    // At the start of the text this equals `caret_`, so Backspace erases nothing and Left stays
    // put.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
        case Key::Enter:
            if (kind == Kind::Lines) return Type("\n");
            // Editing ends before the handler runs, so a handler that selects another field keeps
            // that selection.
            Input::Select(nullptr);
            return onSubmit();
        case Key::Backspace: return Change(text.erase(before, caret_ - before), before, Notify::Yes);
        case Key::Delete: return Change(text.erase(caret_, 1), caret_, Notify::Yes);
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(caret_ + 1);
        case Key::Up: return MoveCaretByLines(1);
        case Key::Down: return MoveCaretByLines(-1);
        // In "ab\ncd" with the caret at 4, the search from 3 finds the break at 2 and gives 3.
        // Without a break, `npos + 1` wraps to 0. A caret at 0 is handled apart, as a break at
        // index 0 would otherwise move it to 1.
        case Key::Home: return MoveCaret(caret_ > 0 ? text.rfind(U'\n', before) + 1 : 0);
        // Without a further break this passes `npos`, which `MoveCaret` limits to the end of the
        // text.
        case Key::End: return MoveCaret(text.find(U'\n', caret_));
        case Key::Paste: return Type(Clipboard::GetText());
        case Key::Back: return;
    }
}

Rect TextInput::CaretOnScreen() const {
    return Placement::Of(caretMark_ ? caretMark_->GetNode() : GetNode()).rect;
}

void TextInput::OnLateUpdate() {
    if (label && label->Text() != shown_) Show();
    if (caretMark_) {
        // The caret shows for the first 0.66 of every 1.1 seconds. Each move restarts the phase,
        // so it stays visible during typing.
        const double phase = std::fmod(Clock::RealTime() - caretMovedAt_, kBlinkSeconds);
        caretMark_->color.a = phase < kBlinkSeconds * 0.6 ? 1 : 0;
    }
}

void TextInput::OnDisable() {
    if (!IsEditing()) return;
    // The selection goes first, so that the `Show` reached through `OnSelect` finds the editing
    // over and hides the caret.
    Input::Select(nullptr);
    // A disabled component is told nothing.
    OnSelect(false);
}

void TextInput::OnTap() {
    // The exchange stands first, so that the flag is raised even if a later test ends the method.
    // During composition, printed positions include the composed characters and would not be
    // positions in the value.
    if (!std::exchange(tapMovesCaret_, true) || value_.empty() || !composing_.empty() || !FindLabel()) return;
    const Vec2 point = Placement::Of(label->GetNode()).toScreen.Inverse().Map(Input::Pointer());
    MoveCaret(Print().IndexNear(point));
}

void TextInput::OnSelect(bool) {
    tapMovesCaret_ = false;
    // What was being composed is kept, as it stands.
    if (!composing_.empty()) Type(Text::FromCodePoints(composing_));
    MoveCaret(std::u32string::npos);
}

bool TextInput::OnBack() {
    Input::Select(nullptr);
    return true;
}

Label* TextInput::FindLabel() {
    if (!label) label = GetNode().FindBelow<Label>(Node::Search::All);
    return label.Get();
}

// Characters of the wrong kind are skipped, so "12a3" gives "123" in a digits field. The limit
// ends the loop instead: with a limit of 5 and 4 units used, a character above 0xFFFF needs two,
// and it and all after it are dropped.
std::u32string TextInput::Acceptable(std::string_view text, int usedUnits) const {
    std::u32string taken;
    for (char32_t character : Text::CodePoints(text)) {
        if (IsControl(character) && !(kind == Kind::Lines && character == U'\n')) continue;
        if (kind == Kind::Digits && (character < U'0' || character > U'9')) continue;
        usedUnits += character > 0xFFFF ? 2 : 1;
        if (limit > 0 && usedUnits > limit) break;
        taken += character;
    }
    return taken;
}

void TextInput::Change(const std::u32string& text, std::size_t caret, Notify notify) {
    const std::string before = std::exchange(value_, Text::FromCodePoints(text));
    // The value must be in place by now, as `MoveCaret` limits the caret to its length. The
    // handler comes last and so sees value, caret and label in agreement.
    MoveCaret(caret);
    if (notify == Notify::Yes && value_ != before) onChange();
}

void TextInput::MoveCaret(std::size_t to) {
    caret_ = std::min(to, Text::CodePoints(value_).size());
    caretMovedAt_ = Clock::RealTime();
    Show();
}

void TextInput::MoveCaretByLines(int linesUp) {
    if (kind != Kind::Lines || !composing_.empty() || !FindLabel()) return;
    const TextWindow window = Print();
    MoveCaret(window.IndexNear(window.PointOf(caret_) + Vec2(0, window.LineHeight() * linesUp)));
}

// Needs a label that `FindLabel` has found. The mask has one character for each of the text's, so
// caret positions still hold. Outside editing the caret is passed as 0, which brings the window
// back to the start of the text.
TextWindow TextInput::Print() {
    std::u32string text = Text::CodePoints(value_).insert(caret_, composing_);
    if (kind == Kind::Password) text.assign(text.size(), kMask);
    label->useMarkup = false;
    const TextWindow window(*label, std::move(text), firstShown_, IsEditing() ? PrintedCaret() : 0,
                            kind == Kind::Lines);
    firstShown_ = window.First();
    shown_ = label->Text();
    return window;
}

void TextInput::Show() {
    if (!FindLabel()) return;
    if (label->Text() != shown_ && label->Text() != value_) hint_ = label->Text();

    const bool isHint = value_.empty() && composing_.empty();
    ShowHintColor(isHint);
    const TextWindow window = Print();
    if (IsEditing()) {
        ShowCaret(window.PointOf(PrintedCaret()));
    } else if (caretMark_) {
        caretMark_->SetActive(false);
    }
    if (isHint) {
        // The hint goes on last, because printing and `PointOf` both write the field's own text to
        // the label.
        label->useMarkup = true;
        label->SetText(shown_ = hint_);
    }
}

// Colours are compared without alpha, so a fade of the label survives the exchange. If the label
// no longer has the hint's colour, someone else has set it, and that colour is kept as the text's.
void TextInput::ShowHintColor(bool isHint) {
    Color& color = label->color;
    if (textColor_ && color.WithAlpha(1) == hintColor.WithAlpha(1)) color = textColor_->WithAlpha(color.a);
    textColor_.reset();
    if (isHint) textColor_ = std::exchange(color, hintColor.WithAlpha(color.a));
}

void TextInput::ShowCaret(Vec2 at) {
    if (!caretMark_) {
        Picture& mark = label->GetNode().AddChild("Caret").Add<Picture>();
        mark.texture = Texture::White();
        caretMark_ = mark;
    }
    caretMark_->SetActive(true);
    caretMark_->depth = label->depth;
    // While the hint shows, `textColor_` holds the label's real colour, so the caret does not take
    // the hint's. This relies on `ShowHintColor` having run before.
    caretMark_->color = caretColor.value_or(textColor_.value_or(label->color));
    caretMark_->SetSize(kCaretWidth, label->fontSize * 5 / 4);
    caretMark_->GetNode().position = at;
}
