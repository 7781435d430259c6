#include "app/gacha/result/GachaEventResultPopup.h"

#include <functional>

#include "app/core/popup/CommonPopupManager.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaPaths.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

namespace {

using testing::ElementsAre;

class GachaEventResultPopupTest : public CoreTest {};

// The names that the reader sees in the popup's cells, in the tree's order.
std::vector<std::string> ShownNames(const Node& node) {
    std::vector<std::string> names;
    const std::function<void(const Node&)> visit = [&](const Node& at) {
        if (!at.IsActive()) return;
        if (at.name == "ItemName") names.push_back(at.Get<Label>().PlainText());
        for (const Node* child : at.Children()) visit(*child);
    };
    visit(node);
    return names;
}

TEST_F(GachaEventResultPopupTest, EveryCellShownHoldsAPrize) {
    GachaPlayDao::getItemInfoList.clear();
    for (const char* name : {"first", "second", "third"}) {
        GetItemInfoDto item;
        item.itemName = name;
        item.rate = 1;
        GachaPlayDao::getItemInfoList.push_back(item);
    }
    auto& popup = CommonPopupManager::ShowPopup<GachaEventResultPopup>(KestleConfig::POPUP_GACHA_MULTI_RESULT);
    popup.ShowGachaResultPopup();
    RunFrames(2);
    const Node& node = popup.GetNode();
    EXPECT_TRUE(node.Find("Grid/0001").IsActive());
    EXPECT_TRUE(node.Find("Grid/0002").IsActive());
    // The cell template, taken out of the grid, shows no prize: left shown it would be an empty cell on the popup.
    EXPECT_FALSE(node.Find("ItemBase").IsActive());
    EXPECT_THAT(ShownNames(node), ElementsAre("first", "second", "third"));
}

}  // namespace
