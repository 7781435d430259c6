/*
 * A button that opens a menu of strings and keeps the chosen one. A tap runs Open, which builds
 * the menu under the root from a press-catching backdrop, a card and a scrolling list with a row
 * for each item. A row's tap runs Choose, which closes the menu and passes the item to SetValue.
 * The menu exists only while open, so menu_ alone tells whether it is.
 */
#include "platform/ui/PullDownList.h"

#include "platform/core/Binder.h"
#include "platform/input/Input.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kMenuDepth = 10000;
constexpr float kRowHeight = 44;
/// The half shows that there is more to scroll to.
constexpr float kMostRows = 8.5f;
constexpr float kMargin = 8;
constexpr float kTextMargin = 16;
constexpr float kCheckRoom = 28;

Sprite& AddSprite(Node& parent, std::string name, std::string sprite, const Rect& place) {
    Sprite& added = parent.AddChild(std::move(name)).Add<Sprite>();
    added.SetSprite(std::move(sprite));
    added.SetRect(place);
    return added;
}

}  // namespace

REGISTER_COMPONENT(PullDownList);

void PullDownList::Describe(Binder<PullDownList>& bind) {
    bind.Base<Button>();
    bind.Field("items", &PullDownList::items);
    bind.Field("value", &PullDownList::value_);
    bind.Field("label", &PullDownList::label);
    bind.Field("onChange", &PullDownList::onChange);
}

// Takes a string whether or not it is among the items, and with Notify::Yes raises onChange even
// when the value stays the same.
void PullDownList::SetValue(std::string value, Notify notify) {
    value_ = std::move(value);
    if (label) label->SetText(value_);
    if (notify == Notify::Yes) onChange();
}

void PullDownList::Clear() {
    Close();
    items.clear();
    value_.clear();
}

bool PullDownList::IsOpen() const {
    return static_cast<bool>(menu_);
}

void PullDownList::Open() {
    if (IsOpen() || items.empty()) return;

    // Right under the root, so that no panel clips it.
    const Root* root = GetNode().FindAbove<Root>();
    menu_ = (root ? root->GetNode() : GetNode()).AddChild("PullDownMenu");
    // The layer decides which camera shows the menu, and PlaceOfMenu reads that camera's clip, so
    // this comes before it.
    menu_->SetLayer(GetNode().GetLayer());
    menu_->Add<Panel>().depth = kMenuDepth;
    TapArea& outside = menu_->Add<TapArea>();
    outside.size = Vec2(10000, 10000);
    outside.onPress.Set(Bind(&PullDownList::Close));

    const Rect place = PlaceOfMenu();
    // The card has a tap area of its own, so that a press on its margin does not count as one
    // outside and close the menu.
    AddSprite(*menu_, "Card", "pulldown_menu", place).GetNode().Add<TapArea>();
    Node& list = menu_->AddChild("List");
    // Its depth stays 0, so it sorts with the menu's panel around it.
    Panel& panel = list.Add<Panel>();
    panel.clipping = Panel::Clipping::Hard;
    panel.clipRegion = Rect::Around(place.Center(), place.Size() - Vec2(kMargin, kMargin) * 2);
    list.Add<ScrollView>().dragEffect = ScrollView::DragEffect::Momentum;

    Rect row{panel.clipRegion.x, panel.clipRegion.Top(), panel.clipRegion.width, kRowHeight};
    for (const std::string& item : items) {
        // Moved down before use, as y is a row's bottom edge: with the region's top at 100, the
        // first row spans 56 to 100 and the second 12 to 56.
        row.y -= kRowHeight;
        AddRow(list, item, row);
    }
}

void PullDownList::Close() {
    // menu_ is emptied first, so a further Close finds nothing to do.
    if (Node* menu = std::exchange(menu_, nullptr).Get()) {
        menu->SetActive(false);
        menu->Destroy();
    }
}

void PullDownList::OnStart() {
    // A layout writes value_ directly, so the label has not been given its text yet.
    if (!value_.empty()) SetValue(value_);
}

void PullDownList::OnDisable() {
    Button::OnDisable();
    // The menu usually hangs under the root, not below this node, and would otherwise stay up
    // without its list.
    Close();
}

void PullDownList::OnTap() {
    Button::OnTap();
    Open();
}

bool PullDownList::OnBack() {
    // Read before closing, since the result tells whether there was a menu to close.
    const bool wasOpen = IsOpen();
    Close();
    return wasOpen;
}

// The item is taken by value, so it outlives the row that Close destroys. Closing first lets an
// onChange handler find the list shut.
void PullDownList::Choose(std::string item) {
    Close();
    SetValue(std::move(item));
}

// Everything is measured in the menu's own coordinates, so menu_ must already be in the tree.
Rect PullDownList::PlaceOfMenu() const {
    const Placement placement = Placement::Of(*menu_);
    const Rect whole = placement.toScreen.Inverse().MapBounds(placement.clip);
    const Rect screen = Rect::Around(whole.Center(), whole.Size() - Vec2(kMargin, kMargin) * 2);
    const Rect button = GetNode().TransformTo(*menu_).MapBounds(LocalRect());

    float width = button.width;
    // AddRow leaves the rows' font and size at their defaults, so a plain label measures them
    // rightly.
    const Label plain;
    for (const std::string& item : items) {
        // A text 100 wide asks for 100 + 48 + 28 = 176. Its row is then 160 wide and leaves the
        // label 108.
        width = std::max(width, plain.Measure(item).x + (kMargin + kTextMargin) * 2 + kCheckRoom);
    }
    width = std::floor(std::min(width, screen.width));
    // Centred on the button, then pushed inside the screen: with a right edge of 392, a menu 200
    // wide under a button centred at 350 starts at 192, not 250.
    const float x = std::max(screen.Left(), std::min(button.Center().x - width / 2, screen.Right() - width));

    // Three items want 3 * 44 + 16 = 148; twenty stop at 8.5 rows, which is 390.
    const float wanted = std::min<float>(items.size(), kMostRows) * kRowHeight + kMargin * 2;
    const float top = button.Bottom() - kMargin / 2;
    const float bottom = button.Top() + kMargin / 2;
    const float roomBelow = top - screen.Bottom();
    const float roomAbove = screen.Top() - bottom;
    // Opens upwards only if the menu does not fit below and there is more room above. Wanting 148
    // with 100 below, it goes up if there is 300 above, but stays below, cut to 100, if there is
    // 80.
    if (roomBelow < wanted && roomAbove > roomBelow) return {x, bottom, width, std::min(wanted, roomAbove)};
    return Rect::FromEdges(x, top - std::min(wanted, roomBelow), x + width, top);
}

void PullDownList::AddRow(Node& list, const std::string& item, Rect place) {
    // Compared by text, so equal items are all marked as chosen.
    const bool isChosen = item == value_;
    Sprite& face = AddSprite(list, "Item", "pulldown_row", place);
    face.color = Theme::GetColor(isChosen ? "blush" : "white");
    Node& row = face.GetNode();

    Button& button = row.Add<Button>();
    button.shrinks = false;
    button.sounds = sounds;
    button.SetColor(State::Hover, Theme::GetColor("blush"));
    button.onTap.Set(Bind(&PullDownList::Choose, item));
    // The back key should still find this list after the menu has been scrolled.
    button.onDragEnd.Set(Bind([this] { Input::Select(this); }));

    const float edge = place.width / 2 - kTextMargin;
    Label& text = row.AddChild("Label").Add<Label>();
    text.pivot = Pivot::Left;
    // With the label's default overflow, a text too wide for its one line shrinks to as little as
    // half its size before it is cut.
    text.maxLines = 1;
    text.color = Theme::GetColor(isChosen ? "pink" : "navy");
    // Measured from the row's middle. The text ends 20 short of edge, and the check mark, 20 wide
    // around edge - 6, begins 4 after that.
    text.SetRect(Rect::FromEdges(-edge, -kRowHeight / 2, edge - kCheckRoom + kMargin, kRowHeight / 2));
    text.SetText(item);
    if (isChosen) AddSprite(row, "Check", "icon:check", Rect::Around({edge - 6, 0}, {20, 20})).color = text.color;
}
