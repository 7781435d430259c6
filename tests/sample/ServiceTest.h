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
#include "platform/io/Tcp.h"
#include "tests/support/ServiceEnd.h"
#include "tests/support/TempDir.h"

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

    // A call over a connection of its own, as a crowd's clients need: the transport's few connections to one host
    // would queue them. Gives the whole envelope, or the answer's text when it is not JSON.
    Json CallAlone(const Device& device, const std::string& path, Json body) const {
        body.Set("zimvo_uid", device.uid).Set("install_token", device.token);
        const std::string iv = "0123456789abcdeF";
        const std::string cipher = Crypto::EncryptAesCbc(body.Dump(), device.key, iv, Crypto::Padding::Zeros);
        const std::string form = Url::BuildQuery({{"param", iv + Crypto::ToBase64(cipher)}, {"zimvo_uid", device.uid}});
        TcpSocket socket = TcpSocket::Connect(Url::Parse(service->Origin())->port, 30);
        socket.Send("POST " + path +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(form.size()) + "\r\n\r\n" + form);
        const std::string answer = socket.ReceiveAll(1 << 24);
        const size_t start = answer.find("\r\n\r\n");
        return Json::TryParse(start == answer.npos ? "" : answer.substr(start + 4)).value_or(Json(answer));
    }

    Device Register() { return Data({}, "/user_registration_api.php").To<Device>(); }
    Json User(const Device& device) { return Data(device, kUser)["common_user_data"]; }
    std::string Run(const std::string& line) { return service->Command(line); }

    TempDir folder;
    std::optional<Service> service{folder.path};
};
