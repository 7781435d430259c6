// A component that writes its hooks into a shared log.
#pragma once

#include "platform/core/Component.h"

// Logs the create, enable, start, disable and destroy hooks as node name plus hook, in one list
// shared by every probe, so order across nodes shows; an update runs the test's callback instead.
// TakeLog returns the list and empties it.
class Probe : public Component {
public:
    static inline std::vector<std::string> log;

    Ref<Node> target;
    Event<> event;
    TaskHandle task;
    Action whenUpdated;

    static std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    void Note(std::string what) { log.push_back(GetNode().name + ' ' + what); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (whenUpdated) whenUpdated();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
