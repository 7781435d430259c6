// The fixture for anything that talks to a server: a local service of the test's own, with the settings pointing at it.
// It has the sample catalogue and pages, but its content host holds only what the test puts there.
#pragma once

#include "framework/account/TXUserRegisterUtility.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ServiceEnd.h"

class LocalServiceTest : public SceneTest {
protected:
    /// The service keeps the app's calendar: its clock stands at the app's first moment until a test moves it, so a
    /// date that a test makes from the app's clock means the same to both, whenever the test is run.
    LocalServiceTest() {
        service.Command("clock set " + std::to_string(Clock::UnixMilliseconds() / 1000));
        service.LoadSettings();
    }

    /// Puts a file on the content host and gives its address.
    std::string Host(const std::string& name, std::string_view bytes) const {
        Files::Write(Share() / "content" / name, bytes);
        return UrlOf(name);
    }
    void Unhost(const std::string& name) const { Files::Delete(Share() / "content" / name); }
    std::string UrlOf(const std::string& name) const { return service.Origin() + "/" + name; }

    static void RegisterReader() {
        Await(Tarnix::TXUserRegisterUtility::StartRegister([](bool, const Json&, const Tarnix::ApiErrorInfo&) {}));
    }

    /// The paths asked for since the last call.
    std::vector<std::string> TakePaths() const {
        const Json calls = Json::Parse(service.Command("calls"));
        service.Command("forget-calls");
        std::vector<std::string> paths;
        for (const Json& call : calls.Items()) paths.push_back(call["path"].ToString());
        return paths;
    }

    Service service{dataDir.path / "service", Service::MakeBareShare(Share())};

private:
    Files::Path Share() const { return dataDir.path / "share"; }
};
