// The fixture for the home screen: a registered reader at the local service, and the real scene.
#pragma once

#include "app/core/net/CommonWebRequest.h"
#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"
#include "tests/support/Gestures.h"
#include "tests/support/LocalService.h"

class HomeTest : public LocalServiceTest {
protected:
    HomeTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    }

    /// `blocks` is as in sample/catalogue/home.json; empty for those.
    void OpenHome(const std::string& blocks = {}) {
        if (!blocks.empty()) service.Command("set homeBlocks " + Json::Parse(blocks).Dump());
        Layout::LoadScene("HomeScene");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return Scene::TryFind("ContentsTable") != nullptr; }, 10));
        RunSeconds(1);
    }

    static Node& Block(const std::string& name) { return Scene::Find("ContentsTable").Find(name); }
};
