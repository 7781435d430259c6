// The fixture for the search screen and the title lists: a registered reader at the local service, and the real scene.
#pragma once

#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"
#include "tests/support/Gestures.h"
#include "tests/support/LocalService.h"

class SearchTest : public LocalServiceTest {
protected:
    SearchTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
        Await(MasterDao::Using(false));
    }

    static void Open(const char* scene) {
        Layout::LoadScene(scene);
        RunSeconds(2);
    }
};
