// Notices a drag that is held at the end of a list long enough to ask for its next page, and waits while that page is
// made and until the list comes to rest.
#pragma once

class ScrollView;

class ScrollReadMore {
public:
    enum class SCROLL_STATUS { none, dragStart, displaying, displayFinish };
    /// Frames at the end before the next page comes.
    static constexpr int ScrollMoreReadDelay = 20;

    /// `end`: the scroll amount from which a frame counts as one at the end.
    explicit ScrollReadMore(float end = 1.0f) : end_(end) {}

    /// Call once a frame. True at the frame that asks for the next page; call `Finish` once it is there.
    bool Update(const ScrollView& scroll);
    void Finish() { moreStart = SCROLL_STATUS::displayFinish; }
    void Reset() {
        moreStart = SCROLL_STATUS::none;
        dragvalueCount = 0;
    }

    SCROLL_STATUS moreStart = SCROLL_STATUS::none;
    int dragvalueCount = 0;

private:
    float end_;
    bool wasDragging_ = false;
};
