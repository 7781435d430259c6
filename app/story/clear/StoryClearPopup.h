// The frame of the offers after a chapter. It shows one of its containers, which does the rest.
#pragma once

#include "platform/core/Binder.h"

class StoryClearPopup : public Component {
public:
    enum CLEAR_POPUP_TYPE {
        NEXTSTORY = 1,
        GSTORY,
        RECCOMNED,
        REVIEW,
        GSTORYRECOMMEND,
        NEXTGSTORYFREE,
        FREEGSTORYRECOMMEND,
        NEXTSTORYPURCHASE,
    };

    static void Describe(Binder<StoryClearPopup>& bind);

    void ShowClearPopup(CLEAR_POPUP_TYPE popup_type);
    void OnTapCloseutton();
};
