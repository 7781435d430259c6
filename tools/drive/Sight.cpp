/*
 * Answers what is visible and tappable by searching the scene tree and the web page's text. Labels
 * are found by their text through `LabelsWith`, nodes by a path of names through `NodesAt`, and
 * the public functions filter those lists further. Points count from the bottom left, so they are
 * flipped wherever a page or a reader expects distances from the top. Nothing is kept between
 * calls: each one looks at the scene as it is at that moment.
 */
#include "tools/drive/Sight.h"

#include "platform/backend/MediaProbe.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TapArea.h"

namespace Sight {
namespace {

struct SeenLabel {
    Label* label;
    std::string text;
    Placement placement;
    /// The part of the text that is on screen.
    Rect rect;
};

// Turns "Buy\n  now " into "Buy now". Both the wanted text and the label's go through it, so the
// way a label wraps does not matter for a match.
std::string OneLine(const std::string& text) {
    return Text::Join(Text::SplitNonEmpty(Text::Replace(text, "\n", " "), " "), " ");
}

/// The labels with this text that are neither hidden nor faded out: exact matches first, then from front to back.
std::vector<SeenLabel> LabelsWith(const std::string& wanted) {
    const std::string part = OneLine(wanted);
    std::vector<SeenLabel> labels;
    for (Label* label : Scene::Root().AllBelow<Label>()) {
        std::string text = OneLine(label->PlainText());
        if (!label->IsEnabled() || text.empty() || !Text::Contains(text, part)) continue;
        const Placement placement = Placement::Of(label->GetNode());
        if (!placement.isShown || placement.alpha < 0.01f) continue;
        // The rectangle may come out empty for a label scrolled out of view. `FindText` accepts
        // such a label, while `VisibleLabelsWith` drops it.
        const Rect rect = placement.toScreen.MapBounds(label->TextRect()).Intersected(placement.clip);
        labels.push_back({label, std::move(text), placement, rect});
    }
    std::stable_sort(labels.begin(), labels.end(), [&](const SeenLabel& a, const SeenLabel& b) {
        // For "Shop", a label saying "Shop" comes before "Shop now" even if the latter lies in
        // front. Among equals the higher drawing order goes first.
        if ((a.text == part) != (b.text == part)) return a.text == part;
        return a.placement.order > b.placement.order;
    });
    return labels;
}

std::vector<SeenLabel> VisibleLabelsWith(const std::string& text) {
    std::vector<SeenLabel> labels = LabelsWith(text);
    std::erase_if(labels, [](const SeenLabel& seen) { return seen.rect.IsEmpty(); });
    return labels;
}

bool IsNamed(const Node& node, const std::string& name) {
    return node.name == name || node.name == name + "(Clone)";
}

// Matches names from the node upwards and allows other nodes in between: "Shop/Close" fits Shop >
// Panel > Close, as Close is taken off, Panel passed over and Shop taken off. The list is a copy
// because it is used up on the way, and it must not be empty.
bool IsAt(const Node& node, std::vector<std::string> names) {
    // The last name has to be the node's own; without this test everything below a match would
    // match too.
    if (!IsNamed(node, names.back())) return false;
    for (const Node* above = &node; above && !names.empty(); above = above->Parent()) {
        if (IsNamed(*above, names.back())) names.pop_back();
    }
    return names.empty();
}

void CollectNodes(const Node& parent, const std::vector<std::string>& names, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        // An inactive node hides its whole branch from the search.
        if (!child->IsActive()) continue;
        // A faded node is left out, yet its children are still visited and judged by their own
        // alpha. A parent is added before its children, and that order decides which node counts
        // as the first elsewhere.
        if (IsAt(*child, names) && Placement::Of(*child).alpha >= 0.01f) found.push_back(child);
        CollectNodes(*child, names, found);
    }
}

std::vector<Node*> NodesAt(const std::string& path) {
    std::vector<Node*> found;
    CollectNodes(Scene::Root(), Text::Split(path, '/'), found);
    return found;
}

/// A tap on a label is meant for an area around it, behind it, or laid over it within its own panel.
bool Serves(const TapArea& area, const SeenLabel& seen) {
    const Node& areaNode = area.GetNode();
    const Node& labelNode = seen.label->GetNode();
    // The label is part of the area's node, as a caption in a button, or the area is drawn before
    // the label and so lies behind it.
    if (labelNode.IsInside(areaNode) || Placement::Of(areaNode).order < seen.placement.order) return true;
    // An area in front of the label counts only if the label is below the area's parent and both
    // have the same nearest panel. An area of another panel laid over the label therefore does not
    // serve it.
    return areaNode.Parent() && labelNode.IsInside(*areaNode.Parent()) &&
           areaNode.FindAbove<Panel>() == labelNode.FindAbove<Panel>();
}

bool IsUnderPage(Vec2 point) {
    // On a screen 854 high, a point at y 800 is 54 from the top.
    return MediaProbe::IsPageAt(static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y));
}

std::string FromTopLeft(Vec2 point) {
    return Format("{0,4} {1,4}", static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y));
}

}  // namespace

bool ShowsText(const std::string& text) {
    return !VisibleLabelsWith(text).empty() || Text::Contains(OneLine(MediaProbe::PageText()), OneLine(text));
}

bool ShowsNode(const std::string& path) {
    const std::vector<Node*> nodes = NodesAt(path);
    return std::any_of(nodes.begin(), nodes.end(), [](const Node* node) {
        const Placement placement = Placement::Of(*node);
        return placement.IsVisible() || (placement.isShown && placement.clip.Contains(placement.rect.Center()));
    });
}

std::optional<Vec2> PointOfText(const std::string& text) {
    // Only the middle of each visible label is tried. If it is covered or takes no tap, the next
    // match gets its turn, so a covered exact match can give way to a longer text.
    for (const SeenLabel& seen : VisibleLabelsWith(text)) {
        const Vec2 point = seen.rect.Center();
        const TapArea* area = Input::TapAreaAt(point);
        if (area && Serves(*area, seen) && !IsUnderPage(point)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> PointOfNode(const std::string& path) {
    for (const Node* node : NodesAt(path)) {
        // Several nodes may fit the path, and each may hold several areas; the first point that
        // can be reached and is not under a page wins.
        for (const TapArea* area : node->AllBelow<TapArea>()) {
            const std::optional<Vec2> point = Input::ReachablePoint(*area);
            if (point && !IsUnderPage(*point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> MiddleOfText(const std::string& text) {
    const std::vector<SeenLabel> labels = VisibleLabelsWith(text);
    if (labels.empty()) return std::nullopt;
    return labels.front().rect.Center();
}

/// What is on screen of the node and all below it that has a size: a node without a widget of its own, such as a row
/// of banners, covers what its children cover.
std::optional<Rect> SeenArea(const Node& node) {
    const Placement placement = Placement::Of(node);
    // Ends the whole branch: children of a hidden or faded node add nothing.
    if (!placement.isShown || placement.alpha < 0.01f) return std::nullopt;
    std::optional<Rect> area;
    if (!placement.VisibleRect().IsEmpty()) area = placement.VisibleRect();
    for (const Node* child : node.Children()) {
        if (!child->IsActive() || child->IsParked()) continue;
        // Children side by side at x 0 to 100 and 120 to 220 give one area from 0 to 220, the gap
        // included.
        if (const std::optional<Rect> seen = SeenArea(*child)) area = area ? area->United(*seen) : *seen;
    }
    return area;
}

std::optional<Vec2> MiddleOfNode(const std::string& path) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (const Node* node : NodesAt(path)) {
        // Cut to the screen before the middle is taken: an area from x 400 to 800 on a screen 480
        // wide gives 440, not 600, which would be outside.
        if (const std::optional<Rect> area = SeenArea(*node)) return area->Intersected(screen).Center();
    }
    return std::nullopt;
}

std::optional<Vec2> SizeOfNode(const std::string& path) {
    for (const Node* node : NodesAt(path)) {
        const Placement placement = Placement::Of(*node);
        // The full rectangle, not the clipped one, so scrolling a node partly out of view does not
        // change its size.
        if (placement.isShown) return placement.rect.Size();
    }
    return std::nullopt;
}

std::optional<float> TopOfNode(const std::string& path) {
    for (const Node* node : NodesAt(path)) {
        const Placement placement = Placement::Of(*node);
        // With a height of 854 and a top edge at y 800 this gives 54. It is negative for a node
        // that begins above the screen.
        if (placement.isShown) return static_cast<float>(Screen::Height()) - placement.rect.Top();
    }
    return std::nullopt;
}

Node* FindText(const std::string& text) {
    // Uses the unfiltered list, so a label out of view is found as well.
    const std::vector<SeenLabel> labels = LabelsWith(text);
    return labels.empty() ? nullptr : &labels.front().label->GetNode();
}

Node* FindNode(const std::string& path) {
    const std::vector<Node*> nodes = NodesAt(path);
    return nodes.empty() ? nullptr : nodes.front();
}

std::string Describe() {
    std::string text = "scene " + Scene::Name() + '\n';
    std::vector<SeenLabel> labels = VisibleLabelsWith("");
    // Larger y is higher up, so this lists from the top of the screen down; labels at the same
    // height keep their earlier order.
    std::stable_sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.rect.Top() > b.rect.Top(); });
    for (const SeenLabel& seen : labels)
        text += "  text " + FromTopLeft(seen.rect.Center()) + "  \"" + seen.text + "\"\n";
    for (const auto& [area, point] : Input::TappableAreas()) {
        text += "  tap  " + FromTopLeft(point) + "  " + Text::Replace(area->GetNode().Path(), "(Clone)", "") + '\n';
    }
    if (const std::string page = OneLine(MediaProbe::PageText()); !page.empty()) text += "  page \"" + page + "\"\n";
    return text;
}

}  // namespace Sight
