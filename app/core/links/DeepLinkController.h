// Takes the links that the app is opened with, and lives for the run. The scheme is not looked at.
//
//     ://title/12/gstory/345   a story's detail        ://home/1/layout/8   the whole list of a home block
//     ://title/12              a title's page          ://home/1            the home screen
//     ://resume                the launcher's shortcut to the story read last
#pragma once

#include "app/core/scene/SceneName.h"
#include "platform/core/Component.h"

class DeepLinkController : public Component {
public:
    /// In the start scene it only leaves a mark, and that scene calls `MoveScene` when it is ready.
    void Receive(const std::string& link);
    void MoveScene(const std::string& link);

    /// Prepares the session for the link's target and gives its scene. Nothing for an unknown form or a bad id.
    static std::optional<SceneName> Route(const std::string& link);

protected:
    void OnUpdate() override;

private:
    Task Follow(std::string link);
};
