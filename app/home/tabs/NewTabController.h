// The new tab: its blocks, or in their place the new stories that pass the title filter.
#pragma once

#include "platform/core/Binder.h"

class NewTabController : public Component {
public:
    static constexpr char TitleFilterResult[] = "titleFilterResult";
    static constexpr char EmptyLabelObject[] = "EmptyLabel";

    void SetHomeLayout();
    /// No titles and `isNotExchange` off bring the blocks back.
    void SetLayoutWithTitleFilter(const std::vector<int>& titleIds, bool isNotExchange);

    /// The highly recommended story, the latest releases and then each month's, each once, that pass the filter.
    static std::vector<int> FilteredStoryIds(const std::vector<int>& titleIds, bool isNotExchange);
    static bool checkFilter(const std::vector<int>& titleIds, bool isNotExchange, int gstoryId,
                            const std::vector<int>& chosen);

protected:
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();

    /// The tab's own blocks by their place, kept from the first filter on.
    std::vector<Ref<Node>> disableObjectDic_;
};
