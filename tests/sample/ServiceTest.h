// The local service over real HTTP. The client here is built on the platform's ciphers, which share no code with it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/data/Crypto.h"
#include "platform/data/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Settings.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Service.h"

constexpr const char* kUser = "/api/user_api.php";

struct Device {
    void Read(const Json& data) {
        data.Required("zimvo_uid", uid);
        data.Required("install_token", token);
        data.Required("secret_key", key);
    }

    std::string uid, token, key;
};

class ServiceTest : public testing::Test {
protected:
    ServiceTest() { service->LoadSettings(); }

    Http Fetch(const std::string& path, Url::Fields form = {}) {
        Http http({.url = service->Origin() + path, .form = form});
        while (!http.IsDone()) usleep(200);
        return http;
    }

    Http Post(const Device& device, const std::string& path, Json body = Json::Object()) {
        body.Set("zimvo_uid", device.uid).Set("install_token", device.token);
        std::string iv = "0123456789abcdeF", key = device.key.empty() ? Settings::Text("DEFAULT_AES_KEY") : device.key;
        std::string cipher = Crypto::EncryptAesCbc(body.Dump(), key, iv, Crypto::Padding::Zeros);
        return Fetch(path + "?pfid=25", {{"param", iv + Crypto::ToBase64(cipher)}, {"zimvo_uid", device.uid}});
    }

    Json Data(const Device& device, const std::string& path, Json body = Json::Object()) {
        Json envelope = Json::Parse(Post(device, path, body).Body());
        EXPECT_EQ(envelope["result"], Json(true)) << path << ": " << envelope.Dump();
        return envelope["data"];
    }

    int ErrorOf(const Device& device, const std::string& path, Json body = Json::Object()) {
        return Json::Parse(Post(device, path, body).Body())["error"].Get("error_status", 0);
    }

    Device Register() { return Data({}, "/user_registration_api.php").To<Device>(); }
    Json User(const Device& device) { return Data(device, kUser)["common_user_data"]; }
    std::string Run(const std::string& line) { return service->Command(line); }

    TempDir folder;
    std::optional<Service> service{folder.path};
};
