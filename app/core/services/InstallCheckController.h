// Finds out which titles' own apps are installed. Add it, fill it in, and it answers when it starts.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/data/OrderedMap.h"

class InstallCheckController : public Component {
public:
    /// Title id to the link scheme of its app.
    using TitleList = OrderedMap<int, std::string>;

    TitleList SendTitleList;
    /// Gets the titles whose app is *not* installed: fewer than were sent means that the reader has one. None: the
    /// phone could not tell.
    std::function<void(const std::optional<TitleList>&)> Callback;

protected:
    void OnStart() override;
};
