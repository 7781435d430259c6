// The reader's own top three: a story's place among them, picked from a small list over its page.
#pragma once

#include "platform/core/Binder.h"

class BestStoryPanel : public Component {
public:
    static void Describe(Binder<BestStoryPanel>& bind);

    /// Rank 0 is none. `chosen` hears the rank picked, not a cancel.
    void Open(int rank, std::function<void(int)> chosen);

private:
    void SelectBest(int rank);
    void OnTapBestStoryCancel();
    /// The list's row of that rank: "Unselected", "Best1", "Best2" or "Best3".
    Node& RowOf(int rank);

    std::function<void(int)> chosen_;
    int rank_ = 0;  // held when the list opened
};
