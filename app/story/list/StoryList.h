// The scrolling list in which a novel, a chat or a comic is read, with its title and its picture.
#pragma once

#include "platform/core/Binder.h"

class Label;
class Picture;
class ScrollView;

class StoryList : public Component {
public:
    /// scrollView, childRoot, title, background, defaultBackground
    static void Describe(Binder<StoryList>& bind);

    /// With the item that the reader has stopped at.
    Event<Node&> OnCenterChanged;

    void EnableScroll();
    void DisableScroll();
    /// Names the chapter that the session holds.
    void ShowTitle();
    /// A picture of the title's content; without it the default background shows.
    void SetBackgroundImg(std::string_view fileName);

    /// Null when the list is empty.
    Node* GetEndOfChild() const;
    /// A gap of one row. It gives the node that stands for the gap, where the list needs one.
    virtual Node* AddEmpty() = 0;
    /// A row made from a layout, such as a choice.
    virtual Node& AddRow(std::string_view layout) = 0;
    virtual void RemoveRow(Node& row) { row.Destroy(); }
    /// Empties the list and goes back to its top.
    virtual void Clear();

protected:
    void OnCreate() override;
    virtual std::string Title() const = 0;
    /// The chapter being read as the reader knows it: its name, or its number.
    static std::string ChapterText();
    /// Null when there is nothing to report.
    virtual Node* CenteredChild() const = 0;

    Ref<ScrollView> _ScrollView;
    Ref<Node> _ChildRoot;

private:
    void onStoppedMoving();

    Ref<Label> _StoryTitle;
    Ref<Picture> _BackGroundImg;
    Ref<Node> _DefaultBackground;
};
