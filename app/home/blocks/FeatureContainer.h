// Rows of feature tiles. A tile opens the list of its group's stories, a chapter, a title, a story, a web page
// outside or inside the app, or a screen.
#pragma once

#include "app/core/widgets/IHomeBanner.h"

class FeatureContainer : public IHomeBanner {
public:
    using Groups = OrderedMap<int, Rows<MFeatureGroupDto>>;

    /// The groups of this layout by row, in the order the server sent the rows.
    void SetFeatureLayout(const MHomeLayoutDto& layout, const Groups& featureGroupDtoList,
                          const MFeatureListDao& featureDtoList);

private:
    void SetColumnsLayout(const Rows<MFeatureGroupDto>& columnsList, int rowNo, const MFeatureListDao& featureDtoList);
    void ShowPopupSeeMore(Ref<HomeLayoutBannerItem> item, Rows<MFeatureListDto> list, std::string label, int popupId,
                          int typeId, std::string imageUrl);

    std::string headerLabel;
};
