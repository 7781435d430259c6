// The fixture for the stores: a virtual clock, empty stored settings and the sample's keys.
#pragma once

#include "platform/io/Settings.h"
#include "tests/support/SceneTest.h"

class DataTest : public SceneTest {
protected:
    DataTest() { Settings::Load(Paths::Share() / "config/sample.json"); }
};
