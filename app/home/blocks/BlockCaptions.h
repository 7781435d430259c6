// The caption labels of a block's stories. Those that the home data has no caption for yet are fetched once, and
// every label takes its caption on the first frame after it has arrived.
#pragma once

#include <set>
#include <vector>

#include "platform/core/Ref.h"

class Label;

class BlockCaptions {
public:
    /// Shows what is known now.
    void Watch(Label& label, int gstoryId);
    /// Starts the call for the stories without a caption. Nothing is asked twice.
    void RequestMissing();
    /// True once every label shows a caption; until then the block calls it every frame.
    bool Refresh();

private:
    std::vector<std::pair<Ref<Label>, int>> labels_;
    std::set<int> missing_;
    bool isComplete_ = false;
};
