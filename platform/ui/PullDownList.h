// A button that opens a menu of texts to choose one from. The menu is made here and lies above everything else that
// the button's camera draws.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Notify.h"

class Label;

class PullDownList : public Button {
public:
    std::vector<std::string> items;
    /// Shows the value, if set.
    Ref<Label> label;
    /// Raised by every choice, even of the present value, and once at start if there is a value by then.
    Event<> onChange;

    /// items, value, label, onChange, and those of `Button`.
    static void Describe(Binder<PullDownList>& bind);

    /// Empty when nothing is chosen.
    const std::string& Value() const { return value_; }
    void SetValue(std::string value, Notify notify = Notify::Yes);
    /// Forgets the items and the value, without notifying.
    void Clear();

    bool IsOpen() const;
    void Open();
    void Close();

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnTap() override;
    bool OnBack() override;

private:
    void Choose(std::string item);
    /// Below the button or, where there is more room, above it; in the coordinates of `menu_`.
    Rect PlaceOfMenu() const;
    void AddRow(Node& list, const std::string& item, Rect place);

    std::string value_;
    Ref<Node> menu_;
};
