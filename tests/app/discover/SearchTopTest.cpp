#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/TagListContainer.h"
#include "tests/app/discover/SearchTest.h"

namespace {

class SearchTopTest : public SearchTest {};

TEST_F(SearchTopTest, TheTagsAreLaidOut) {
    Open("SearchTop");
    EXPECT_TRUE(SearchTagDao::isDone);
    EXPECT_EQ(SearchTagDao::_Dto._tags.size(), 10u);
    EXPECT_TRUE(Scene::Single<TagListContainer>());
    Node& root = Scene::Find("TagView/View/Root");
    for (Node* child : root.Children()) std::cerr << child->name << "\n";
    EXPECT_NE(Scene::TryFind("TagView/View/Root/#Fantasy"), nullptr);
}

}  // namespace
