// A field that the reader types into. A press begins the editing; Enter, the back key or a press elsewhere ends it.
//
// While the field is empty its label shows the hint: the text that the layout or code last gave that label.
#pragma once

#include <array>

#include "platform/core/Color.h"
#include "platform/input/Input.h"
#include "platform/ui/Notify.h"
#include "platform/ui/TapArea.h"

class Label;
class TextWindow;
class Widget;

class TextInput : public TapArea, public TapListener {
public:
    enum class Kind { Text, Digits, Password, Lines };

    /// By default the first at or below the node. It needs a fixed size.
    Ref<Label> label;
    Kind kind = Kind::Text;
    /// In UTF-16 units; 0 for none. It holds for `SetValue` too.
    int limit = 0;
    Color hintColor = Color::Rgb(0xAAADBC);
    /// The label's colour unless set.
    std::optional<Color> caretColor;

    Event<> onChange;
    /// Enter, in a field of one line.
    Event<> onSubmit;

    /// label, kind (text, digits, password, lines), limit, hint, hintColor, caretColor, value, onChange, onSubmit.
    static void Describe(Binder<TextInput>& bind);

    const std::string& Value() const { return value_; }
    /// Drops what the field would not let the reader type. Notifies only if the value changes.
    void SetValue(std::string_view value, Notify notify = Notify::Yes);
    void SetHint(std::string hint);
    bool IsEditing() const { return Input::Selected() == this; }

    // For `Input`

    void Type(std::string_view text);
    void Compose(std::string_view text);
    void PressKey(Input::Key key);
    /// In the pixels of the screen.
    Rect CaretOnScreen() const;

protected:
    void OnCreate() override { Show(); }
    void OnStart() override { Show(); }
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnTap() override;
    void OnSelect(bool isSelected) override;
    bool OnBack() override;

private:
    Label* FindLabel();
    /// The part of `text` that the field takes, when `usedUnits` of its limit are taken already.
    std::u32string Acceptable(std::string_view text, int usedUnits) const;
    void Change(const std::u32string& text, std::size_t caret, Notify notify);
    void MoveCaret(std::size_t to);
    /// The caret's place in what is printed.
    std::size_t PrintedCaret() const { return caret_ + composing_.size(); }
    void MoveCaretByLines(int linesUp);
    /// Gives the label the value: masked if need be, and with what is being composed.
    TextWindow Print();
    void Show();
    void ShowHintColor(bool isHint);
    void ShowCaret(Vec2 at);

    std::string value_;
    std::string hint_;
    std::u32string composing_;
    /// What the label was last given here; anything else that it holds is a new hint.
    std::string shown_;
    /// The label's own colour, while it has the hint's.
    std::optional<Color> textColor_;
    /// In code points: the caret, and the first one that a text too long for the label shows.
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
    Ref<Widget> caretMark_;
    double caretMovedAt_ = 0;
    /// The tap that begins the editing leaves the caret at the end.
    bool tapMovesCaret_ = false;
};

constexpr std::array<const char*, 4> FieldNames(TextInput::Kind) {
    return {"text", "digits", "password", "lines"};
}
