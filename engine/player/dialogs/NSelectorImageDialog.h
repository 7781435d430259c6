// A choice as a scrolling row of pictures. A choice whose picture is missing is left out.
#pragma once

#include <map>

#include "engine/model/Article.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

namespace ScriptEngine {

class NSelectorImageDialog : public SceneDialog<NSelectorImageDialog> {
public:
    static void Describe(Binder<NSelectorImageDialog>& bind);

    // False while busy, for any style but IMAGE, and when there is no picture at all.
    bool Show(std::shared_ptr<ArticleSelector> selector);
    void Hide();  // fades out, and then answers if a picture was picked
    void HideSoon() { Destory(); }
    bool IsShown() const { return _Selector != nullptr; }
    void OnPressItem(int index);

    Layout ScrollItemPrefab;

protected:
    void OnCreate() override;

private:
    void CenterRow();
    Task Hiding();
    void Destory();

    std::shared_ptr<ArticleSelector> _Selector;
    int _SelectedIndex = -1;
    Ref<Grid> _Grid;
    Ref<ScrollView> _Scroll;
    std::map<int, Ref<Node>> _Items;  // by the choice's position
    TaskHandle hiding_;
};

}  // namespace ScriptEngine
