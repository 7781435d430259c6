// Accounts, retries, files and test commands of the local service.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>

#include "tests/sample/ServiceTest.h"

#include "platform/data/Url.h"
#include "platform/io/Tcp.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kNotice = "/api/get_xsolla_payment_notice_api.php";

TEST_F(ServiceTest, KeepsEachReaderApartAndAcrossARestart) {
    Run("set coins 7");
    Device first = Register(), second = Register();
    Run("set coins 8");
    Data(first, "/api/tutorial_regist_api.php", {{"title_id", 2}, {"tutorial_id", 6}, {"display_flag", 1}});

    service.emplace(folder.path);
    EXPECT_EQ(User(first)["free_point"], Json(7));
    EXPECT_EQ(User(first)["u_tutorial"].Dump(), R"([{"title_id":2,"tutorial_id":6,"display_flag":1}])");
    EXPECT_EQ(User(second)["free_point"], Json(8));
    EXPECT_EQ(User(second)["u_tutorial"].Size(), 0u);
}

TEST_F(ServiceTest, RefusesWhatItCannotTrustOrDoesNotKnow) {
    Device device = Register(), other = Register();
    EXPECT_EQ(ErrorOf({}, kUser), 1002);
    EXPECT_EQ(ErrorOf({device.uid, other.token, device.key}, kUser), 1002);
    EXPECT_EQ(ErrorOf({device.uid, device.token, other.key}, kUser), 1000);
    EXPECT_EQ(ErrorOf({"unknown", device.token, device.key}, kUser), 1003);
    EXPECT_EQ(ErrorOf({"", "", other.key}, "/user_registration_api.php"), 1000);
    EXPECT_EQ(ErrorOf(device, "/api/no_such_api.php"), 1000);
    EXPECT_EQ(ErrorOf(device, "/api/get_mgstory_by_chara_api.php", {{"chara_id", 9999}}), 1000);
    EXPECT_EQ(ErrorOf(device, "/api/tutorial_regist_api.php", {{"title_id", "x"}}), 1000);
    EXPECT_EQ(ErrorOf(device, "/api/error_call_api.php", {{"content", std::string(50'000, 'x')}}), 0);

    for (const char* line :
         {"", "dance", "set coins", "clock add soon", "fail /x", "fail /x error", "fail /x http x"}) {
        EXPECT_THROW(Run(line), std::runtime_error) << line;
    }
}

TEST_F(ServiceTest, ChecksWhatAReaderTypesAndKeepsItsOwnFailuresToItself) {
    Device device = Register();
    const Json names{{"first_name", "Robin"}, {"last_name", "Ashby"}};
    auto profile = [&](Json changes) {
        Json body = names;
        for (const auto& [key, value] : changes.Members()) body.Set(key, value);
        return Json::Parse(Post(device, "/api/post_profile_api.php", body).Body());
    };
    // Letters, not bytes: ten accented letters are a name.
    EXPECT_EQ(profile({{"first_name", "\u00c9lodie\u00e9\u00e9\u00e9\u00e9"}})["result"], Json(true));
    EXPECT_EQ(profile({{"nickname", std::string(30, 'n')}, {"birthday", 20000229}})["result"], Json(true));
    for (const Json& bad : std::vector<Json>{{{"nickname", std::string(31, 'n')}},
                                             {{"first_name", std::string(11, 'r')}},
                                             {{"last_name", "\xff\xfe"}},
                                             {{"birthday", 20010229}},
                                             {{"birthday", 20300101}},
                                             {{"birthday", 123}},
                                             {{"birthday", "soon"}}}) {
        EXPECT_EQ(profile(bad)["error"]["error_status"], Json(1000)) << bad.Dump();
    }
    EXPECT_EQ(User(device)["nickname"], Json(std::string(30, 'n')));
    EXPECT_EQ(User(device)["birthday"], Json(20000229));

    for (const Json& answers : std::vector<Json>{{{"x", 1}}, {{"1", "one"}}, Json::Array()}) {
        Json error =
            Json::Parse(Post(device, "/api/story_end_api.php", {{"scenario_id", 10111}, {"choice_answer", answers}})
                            .Body())["error"];
        EXPECT_EQ(error["error_message"], Json("The choices could not be read.")) << answers.Dump();
    }
    // A failure inside a handler is not the reader's business.
    Json error = Json::Parse(Post(device, "/api/tutorial_regist_api.php", {{"title_id", "x"}}).Body())["error"];
    EXPECT_EQ(error["error_message"], Json("The request could not be read."));
}

TEST_F(ServiceTest, MovesAnAccountAndRestoresADeletedOne) {
    Device former = Register();
    Run("set nickname Wren");
    Data(former, "/api/user_transfer_info_register_api.php",
         {{"mail_address", "w@x.test"}, {"password", "open sesame"}});
    EXPECT_EQ(User(former)["password_regist_flag"], Json(true));
    Run("set deleted true");
    EXPECT_EQ(ErrorOf(former, kUser), 1004);

    Device fresh = Register();
    auto transfer = [&](Json body) { return Data(fresh, "/user_transfer_api.php", body); };
    EXPECT_EQ(transfer({{"mail_address", "w@x.test"}, {"password", "wrong"}})["error_flag"], Json(1));
    std::string ownCode = Data(fresh, "/api/get_user_transfer_status_api.php").Get<std::string>("private_code");
    EXPECT_EQ(transfer({{"private_code", ownCode}, {"password", ""}})["status"], Json(false));

    Json refusal = transfer({{"mail_address", "w@x.test"}, {"password", "open sesame"}});
    ASSERT_EQ(refusal["user_delete_flag"], Json(1));
    Json claim{{"restore_type", 2}, {"private_code", refusal["private_code"]}, {"password", "wrong"}};
    EXPECT_EQ(Data(fresh, "/api/user_restore_api.php", claim)["restore_result"], Json(0));
    claim.Set("password", "open sesame");
    EXPECT_EQ(Data(fresh, "/api/get_user_restore_info_api.php", claim)["nickname"], Json("Wren"));
    EXPECT_EQ(Data(fresh, "/api/user_restore_api.php", claim)["restore_result"], Json(1));

    Device moved = transfer(claim).To<Device>();
    EXPECT_EQ(User(moved)["nickname"], Json("Wren"));
    EXPECT_EQ(ErrorOf(former, kUser), 1003);

    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_THAT(Files::Read(file), Not(testing::AnyOf(HasSubstr("open sesame"), HasSubstr(moved.token))));
    }
}

// Whether someone else has registered an address is no one's business: another account may register it with a
// password of its own, and each take-over lands on the account whose password it brings.
TEST_F(ServiceTest, TheRegisterFormTellsNotWhetherAnAddressIsTaken) {
    const Device first = Register();
    Run("set nickname First");
    Data(first, "/api/user_transfer_info_register_api.php", {{"mail_address", "w@x.test"}, {"password", "sesame1"}});
    const Device second = Register();
    Run("set nickname Second");
    auto isFree = [&](const char* mail, const char* password) {
        return Data(second, "/api/check_user_transfer_info_api.php", {{"mail_address", mail}, {"password", password}})
            .Get("is_valid_mail_address", false);
    };
    EXPECT_TRUE(isFree("w@x.test", "other22"));
    EXPECT_TRUE(isFree("nobody@x.test", "other22"));
    EXPECT_FALSE(isFree("w@x.test", "sesame1"));  // known only to one who knows the password
    Data(second, "/api/user_transfer_info_register_api.php", {{"mail_address", "w@x.test"}, {"password", "other22"}});
    EXPECT_TRUE(isFree("w@x.test", "other22"));  // the reader's own
    // The checks, the register's own among them, are slowed as wrong passwords are, so that they guess no password:
    // the fifth, just above, is the last at once.
    EXPECT_EQ(ErrorOf(second, "/api/check_user_transfer_info_api.php", {{"mail_address", "w@x.test"}}), 1000);

    for (auto [password, nickname] : {std::pair{"sesame1", "First"}, {"other22", "Second"}}) {
        const Device moved =
            Data(Register(), "/user_transfer_api.php", {{"mail_address", "w@x.test"}, {"password", password}})
                .To<Device>();
        EXPECT_EQ(User(moved)["nickname"], Json(nickname)) << password;
    }
}

// An address that several accounts share opens no way around the count of guesses at it: neither the register form,
// which refuses an address and password that another account has, nor one's own right password, which lets go of the
// count only for an address that is one account's.
TEST_F(ServiceTest, ASharedAddressOpensNoWayAroundTheCountOfGuesses) {
    Run("clock set 1799323200");
    const char* kRegisterPath = "/api/user_transfer_info_register_api.php";
    auto registerAs = [&](const Device& device, const char* password) {
        return ErrorOf(device, kRegisterPath, {{"mail_address", "w@x.test"}, {"password", password}});
    };
    const Device victim = Register(), guesser = Register();
    EXPECT_EQ(registerAs(victim, "sesame1"), 0);
    EXPECT_EQ(registerAs(guesser, "sesame1"), 1000);
    EXPECT_EQ(registerAs(guesser, "mine222"), 0);

    auto transfer = [&](const char* password) {
        return Data(Register(), "/user_transfer_api.php", {{"mail_address", "w@x.test"}, {"password", password}});
    };
    const Json wrong("The mail address or the password is wrong."),
        wait("Too many attempts. Please wait a while and try again.");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(transfer("guess")["error_message"], wrong);
    EXPECT_EQ(transfer("mine222")["status"], Json(true));
    EXPECT_EQ(transfer("guess")["error_message"], wrong);
    EXPECT_EQ(transfer("sesame1")["error_message"], wait);
}

// A reader who keeps her password while she moves to an address that other accounts share is asked for it again,
// since it could not be found there, rather than losing it without a word.
TEST_F(ServiceTest, MovingToASharedAddressKeepsThePasswordOrAsksForIt) {
    const char* kRegisterPath = "/api/user_transfer_info_register_api.php";
    const Device mover = Register();
    Run("set nickname Mover");
    Data(mover, kRegisterPath, {{"mail_address", "a@x.test"}, {"password", "sesame1"}});
    Data(Register(), kRegisterPath, {{"mail_address", "b@x.test"}, {"password", "other22"}});
    EXPECT_EQ(ErrorOf(mover, kRegisterPath, {{"mail_address", "b@x.test"}, {"transfer_check_flag", 0}}), 1000);
    EXPECT_EQ(User(mover)["password_regist_flag"], Json(true));
    const Device moved =
        Data(Register(), "/user_transfer_api.php", {{"mail_address", "a@x.test"}, {"password", "sesame1"}})
            .To<Device>();
    EXPECT_EQ(User(moved)["nickname"], Json("Mover"));
}

TEST_F(ServiceTest, SlowsRepeatedWrongPasswordsForEachMailKnownOrNotAndForEachDevice) {
    Run("clock set 1799323200");
    Data(Register(), "/api/user_transfer_info_register_api.php",
         {{"mail_address", "w@x.test"}, {"password", "sesame"}});
    auto transfer = [&](const Device& device, const std::string& mail, const char* password) {
        return Data(device, "/user_transfer_api.php", {{"mail_address", mail}, {"password", password}});
    };
    const Json wrong("The mail address or the password is wrong."),
        wait("Too many attempts. Please wait a while and try again.");
    for (const char* mail : {"w@x.test", "nobody@x.test"}) {
        // Each from a device of its own, so that only the mail's count holds.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(transfer(Register(), mail, "guess")["error_message"], wrong) << mail;
        EXPECT_EQ(transfer(Register(), mail, "sesame")["error_message"], wait) << mail;
    }
    // And a device's own count holds whatever mail it tries.
    const Device guesser = Register();
    for (int i = 0; i < 5; ++i) transfer(guesser, std::to_string(i) + "@x.test", "guess");
    EXPECT_EQ(transfer(guesser, "w@x.test", "sesame")["error_message"], wait);

    // One who must wait is refused before the password is hashed, which is what a crowd of guesses would cost the
    // other readers; one who may try is hashed as before.
    auto hashed = [&] {
        std::vector<bool> hashes;
        for (const Json& call : service->Calls("/user_transfer_api.php"))
            hashes.push_back(call["hashed"] == Json(true));
        Run("forget-calls");
        return hashes;
    };
    hashed();
    transfer(guesser, "nobody@x.test", "guess");
    transfer(Register(), "w@x.test", "sesame");
    EXPECT_THAT(hashed(), testing::ElementsAre(false, false));
    Run("clock add 31");
    EXPECT_EQ(transfer(Register(), "w@x.test", "sesame")["status"], Json(true));
    EXPECT_THAT(hashed(), testing::ElementsAre(true));
}

TEST_F(ServiceTest, ARetryGetsTheFirstAnswerAndTakesNoEffectAgain) {
    Device device = Register();
    auto attempt = [&](int count) { return Data(device, kNotice, {{"retry_count", count}}); };
    Run("set webPayment.coins 30");
    Run(std::string("fail ") + kNotice + " lost times 1");
    EXPECT_EQ(Post(device, kNotice, {{"retry_count", 0}}).Status(), 408);
    Run("set webPayment.coins 5");

    Json retried = attempt(1);
    EXPECT_EQ(retried["common_user_data"]["xsolla_payment_notice"]["notice_point"], Json(30));
    EXPECT_EQ(retried["common_user_data"]["charge_point"], Json(30));

    // An equal call whose first attempt was not handled is a new call.
    Run(std::string("fail ") + kNotice + " http times 1");
    EXPECT_EQ(Post(device, kNotice, {{"retry_count", 0}}).Status(), 500);
    EXPECT_EQ(attempt(1)["common_user_data"]["charge_point"], Json(35));

    // So is one whose first attempt was refused, and a refusal undoes what its handler had done.
    Run("set webPayment.coins 1");
    attempt(0);
    Run("set webPayment.coins 100");
    Run("set chargedHearts many");
    for (int count : {0, 1}) EXPECT_EQ(ErrorOf(device, kNotice, {{"retry_count", count}}), 1000);
    Run("set chargedHearts 0");
    EXPECT_EQ(attempt(2)["common_user_data"]["charge_point"], Json(136));
}

// Two copies of the app on one account send the same identity, so nothing tells their calls apart but what they ask
// for: a retry finds the answer of its own call, also when the other's came between.
TEST_F(ServiceTest, TwoClientsOfOneReaderEachRetryingOnceAreChargedOnceEach) {
    Device reader = Register();
    Run("set hearts 100");
    constexpr const char* kExchange = "/api/use_vote_ticket_exchange_api.php";
    auto exchange = [&](int hearts, int retry) {
        return Post(reader, kExchange, {{"vote_id", 7}, {"use_heart", hearts}, {"retry_count", retry}});
    };
    Run(std::string("fail ") + kExchange + " lost times 2");
    EXPECT_EQ(exchange(3, 0).Status(), 408);
    EXPECT_EQ(exchange(5, 0).Status(), 408);

    EXPECT_EQ(Json::Parse(exchange(3, 1).Body())["data"]["after_count"], Json(30));
    EXPECT_EQ(Json::Parse(exchange(5, 1).Body())["data"]["after_count"], Json(80));
    EXPECT_EQ(User(reader)["heart"], Json(92));
    EXPECT_EQ(Data(reader, "/api/get_vote_ticket_check_api.php", {{"vote_id", 7}})["total_ticket"], Json(80));
}

TEST_F(ServiceTest, FailsAsOrderedAndListsTheCalls) {
    Device device = Register();
    Run("fail /api/* error 7000 Back in 3 times 5 minutes. times 1");
    Run("fail /api/user_api.php garbage times 1");
    Run("fail /api/user_api.php cut times 1");
    Run("fail /api/user_api.php patch config_data.other.src_domain times 1");
    Run("fail /api/user_api.php patch common_user_data.heart \"many\"");

    EXPECT_EQ(Json::Parse(Post(device, kUser).Body())["error"],
              Json({{"error_status", 7000}, {"error_message", "Back in 3 times 5 minutes."}}));
    EXPECT_FALSE(Json::TryParse(Post(device, kUser, {{"id", 4}}).Body()));
    EXPECT_EQ(Post(device, kUser).Status(), Http::kFailed);
    EXPECT_FALSE(Data(device, kUser)["config_data"].At("other").Has("src_domain"));
    EXPECT_EQ(User(device)["heart"], Json("many"));
    Run("heal");
    EXPECT_EQ(User(device)["heart"], Json(100));

    EXPECT_EQ(service->Calls("/user_registration_api.php").at(0)["key"], Json("default"));
    std::vector<Json> calls = service->Calls(kUser);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1]["key"], Json("reader"));
    EXPECT_EQ(calls[1]["params"]["id"], Json(4));
    EXPECT_EQ(calls[1]["params"]["pfid"], Json("25"));
    EXPECT_EQ(calls[4]["injected"], Json(true));
    EXPECT_EQ(calls[5]["injected"], Json(false));
    Run("forget-calls");
    EXPECT_EQ(Run("calls"), "[]");
}

// A long run keeps only the latest calls that fit in 4 MiB, and says so rather than give a count from part of them; a
// long text is kept cut, and the call says so.
TEST_F(ServiceTest, TheListOfCallsRefusesOnceItHasLetTheOldestGo) {
    auto request = [&](int count, size_t size) {
        const std::string line = "GET /nowhere?v=" + std::string(size, 'a') + " HTTP/1.1\r\nHost: x\r\n";
        std::string requests;
        for (int i = 0; i < count; ++i) requests += line + "\r\n";
        TcpSocket socket = TcpSocket::Connect(Url::Parse(service->Origin())->port, 30);
        socket.Send(requests + line + "Connection: close\r\n\r\n");
        socket.ReceiveAll(1 << 24);
    };
    // Each call takes some 10,100 bytes.
    request(399, 10'000);
    EXPECT_EQ(service->Calls("/nowhere").size(), 400u);
    request(19, 10'000);
    EXPECT_THAT([&] { Run("calls"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("forget-calls")));
    Run("forget-calls");
    request(0, 10'000);
    request(0, 20'000);
    const std::vector<Json> calls = service->Calls("/nowhere");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["params"]["v"].ToString().size(), 10'000u);
    EXPECT_FALSE(calls[0].Has("cut"));
    EXPECT_EQ(calls[1]["params"]["v"].ToString().size(), 16u << 10);
    EXPECT_EQ(calls[1]["cut"], Json::Parse(R"(["v"])"));
}

// What the list keeps of large posts is cut, so the service's memory stays as it was however many come: once the
// handlers' heaps have held a few such bodies, it stays flat.
TEST_F(ServiceTest, KeepsItsMemoryThroughLargePosts) {
    const auto resident = [&] {
        const std::string status = Files::Read("/proc/" + std::to_string(service->Process()) + "/status");
        return std::stoll(status.substr(status.find("VmRSS:") + 6)) << 10;
    };
    const std::string body = "v=" + std::string(4'000'000, 'a');
    const std::string request =
        "POST /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    const auto post = [&](int count) {
        for (int i = 0; i < count; ++i) {
            TcpSocket socket = TcpSocket::Connect(Url::Parse(service->Origin())->port, 30);
            socket.Send(request);
            EXPECT_THAT(socket.ReceiveAll(1 << 16), testing::StartsWith("HTTP/1.1 404"));
        }
    };
    post(6);
    const int64_t before = resident();
    post(18);
    EXPECT_LT(resident() - before, 32 << 20) << "from " << (before >> 20) << " MiB";
}

TEST_F(ServiceTest, FollowsItsClockAndDataVersion) {
    setenv("TZ", "UTC", 1);
    service.emplace(folder.path);
    Device device = Register();
    Run("clock set 1700000000");
    Run("clock add 3600");
    EXPECT_EQ(User(device)["now_datetime"], Json("2023-11-14 23:13:20"));

    Json known{{"last_renew_data_time", Data(device, kUser)["last_base_time_u"]}};
    EXPECT_EQ(Data(device, kUser, known)["renew_data_flag"], Json(false));
    Run("set dataVersion 2");
    EXPECT_EQ(Data(device, kUser, known)["renew_data_flag"], Json(true));
}

TEST_F(ServiceTest, ServesPagesEscapedAndNothingOutsideItsFolders) {
    // A page that gives the app commands is only the reader's own. The app scrambles the token in a page's address,
    // so a plain one must not read as scrambled: one that begins with a letter cannot.
    Device device = Register();
    for (int tries = 0; tries < 64 && std::isdigit(static_cast<unsigned char>(device.token.front())); ++tries)
        device = Register();
    const std::string page = "/webview/common_title.php?tid=6&zimvo_uid=" + device.uid + "&install_token=";
    EXPECT_THAT(Fetch(page + device.token).Body(), HasSubstr("<h2>Callum</h2>"));
    EXPECT_EQ(Fetch(page + "forged").Status(), 403);
    EXPECT_EQ(Fetch("/webview/common_title.php?tid=6").Status(), 403);
    EXPECT_THAT(Fetch("/webview/common.php?zimvo_uid=&tf=" + Settings::Text("PAGE_TOKEN_SPECIAL_THANKS")).Body(),
                HasSubstr("Special thanks"));
    EXPECT_THAT(Fetch("/ggl/view_inquire.php?d=%3Cb%3E").Body(), HasSubstr("<code>&#60;b&#62;</code>"));
    for (const char* path : {"/..%2fconfig/sample.json", "/titles/..%2f..%2fconfig/sample.json", "/titles",
                             "/webview/common.php?tf=../frame", "/webview/nowhere.php", "/img/enc/x.png"}) {
        EXPECT_EQ(Fetch(path).Status(), 404) << path;
    }
}

TEST_F(ServiceTest, ListsDownloadsWithTheirHashesAndServesEncipheredNames) {
    std::filesystem::path share = folder.path / "share";
    for (std::string name : {"dlc/1/a.png", "dlc/1/bg/b.png", "dlc/2/c.png", "img/card/card_m/12.jpg"}) {
        Files::Write(share / "content" / name, "bytes of " + name);
    }
    for (const char* name : {"catalogue", "config"})
        std::filesystem::create_symlink(Paths::Share() / name, share / name);
    service.emplace(folder.path, share);

    Device device = Register();
    EXPECT_EQ(Data(device, "/download_api.php", {{"download_group_list", nullptr}})["dlc_list"].Size(), 3u);
    Json files = Data(device, "/download_api.php", {{"download_group_list", Json::Array({1})}})["dlc_list"];
    ASSERT_EQ(files.Size(), 2u);
    for (const Json& file : files.Items()) {
        std::string bytes = Fetch("/dlc/" + file["file_dir"].AsString() + file["file_path"].AsString()).Body();
        EXPECT_EQ(file["hash"].AsString(), Crypto::ToHex(Crypto::Md5(bytes)));
        EXPECT_EQ(file["download_group"].ToInt(), 1);
    }

    std::string key = Settings::Text("IMAGE_NAME_KEY_WORD");
    key.resize(32);
    std::string cipher = Crypto::EncryptAesEcb("card/card_m/12", key, Crypto::Padding::Pkcs7);
    std::string name = Text::Trim(Crypto::ToBase64(Crypto::ToBase64(cipher)), "=");
    EXPECT_EQ(Fetch("/img/enc/" + name + ".jpg").Body(), "bytes of img/card/card_m/12.jpg");
}

// A connection from another address of the loopback, as another client's would be.
int ConnectFrom(const char* address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address, &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    return socket;
}

bool IsHungUp(int socket) {
    char byte;
    const ssize_t got = recv(socket, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// What a connection receives until the service closes it, or until the wait is over.
std::string ReadUntilClosed(int socket) {
    std::string got;
    char buffer[16384];
    pollfd ready{socket, POLLIN, 0};
    while (::poll(&ready, 1, 30'000) > 0) {
        const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
        if (size <= 0) break;
        got.append(buffer, static_cast<size_t>(size));
    }
    return got;
}

TEST_F(ServiceTest, HangsUpOnClientsThatStallAndServesTheOthersMeanwhile) {
    service.emplace(folder.path, Paths::Share(), std::vector<std::string>{"--read-timeout", "0.2"});
    const int port = Url::Parse(service->Origin())->port;
    // Many, each promising a body that never comes, or sending nothing at all: from three clients, each within what one
    // client may hold, so that only the time limits hang up on them.
    std::vector<int> stalled;
    for (int i = 0; i < 300; ++i) {
        const char* from[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
        stalled.push_back(ConnectFrom(from[i % 3], port));
        if (i % 2 == 0) {
            const std::string_view head = "POST /api/user_api.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n";
            EXPECT_EQ(send(stalled.back(), head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
        }
    }
    Http http({.url = service->Origin() + "/user_registration_api.php", .timeoutSeconds = 10});
    while (!http.IsDone()) usleep(1000);
    EXPECT_EQ(http.Status(), 200);
    for (int client : stalled) {
        EXPECT_THAT(ReadUntilClosed(client), Not(HasSubstr(" 200 "))) << "hung up";
        close(client);
    }
}

TEST_F(ServiceTest, HangsUpOnHeadsThatTrickleAndOnAClientsExtraConnections) {
    service.emplace(folder.path, Paths::Share(), std::vector<std::string>{"--read-timeout", "0.5"});
    const int port = Url::Parse(service->Origin())->port;
    // Twice what one client may hold, from one client, each sending a byte of a head that never ends every 0.1 s: no
    // single wait is long, but the head is.
    std::vector<int> slow;
    for (int i = 0; i < 256; ++i) slow.push_back(ConnectFrom("127.0.0.2", port));
    const std::string_view head = "GET /api/user_api.php HTTP/1.1\r\nX-Slow: ";
    for (int socket : slow) send(socket, head.data(), head.size(), MSG_NOSIGNAL);

    std::optional<Http> reader;
    std::optional<double> answeredAfter;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    size_t hungUp = 0;
    while (seconds() < 4 && (hungUp < slow.size() || !answeredAfter)) {
        if (!reader && seconds() > 0.2) {
            reader.emplace(HttpRequest{.url = service->Origin() + "/user_registration_api.php", .timeoutSeconds = 3});
        }
        if (reader && reader->IsDone() && !answeredAfter) answeredAfter = seconds();
        hungUp = 0;
        for (int socket : slow) {
            if (IsHungUp(socket)) {
                ++hungUp;
            } else {
                send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        usleep(100'000);
    }
    ASSERT_TRUE(answeredAfter) << "the reader's call was never answered";
    EXPECT_EQ(reader->Status(), 200);
    EXPECT_LT(*answeredAfter, 1.5);
    EXPECT_EQ(hungUp, slow.size()) << "heads that still trickle after " << seconds() << " s";
    for (int socket : slow) close(socket);
}

// An idle connection or one whose head trickles holds no thread: with thousands of them open, within what each client
// may hold and long before any of them is due to be hung up on, a reader's calls are answered as ever.
TEST_F(ServiceTest, HoldsThousandsOfIdleAndTricklingConnectionsWhileItAnswersAReader) {
    service.emplace(folder.path, Paths::Share(), std::vector<std::string>{"--read-timeout", "60"});
    const int port = Url::Parse(service->Origin())->port;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GE(files.rlim_cur, 2'400u) << "too few files allowed for this test";

    const Device device = Register();
    // 2,000 idle from twenty clients, and 300 trickling from three.
    std::vector<int> idle, trickling;
    for (int i = 0; i < 2'000; ++i) {
        idle.push_back(ConnectFrom(("127.0.1." + std::to_string(10 + i % 20)).c_str(), port));
    }
    const std::string_view head = "GET /api/user_api.php HTTP/1.1\r\nX-Slow: ";
    for (int i = 0; i < 300; ++i) {
        trickling.push_back(ConnectFrom(("127.0.2." + std::to_string(10 + i % 3)).c_str(), port));
        send(trickling.back(), head.data(), head.size(), MSG_NOSIGNAL);
    }
    // Each on a connection of its own, which gives up after a while rather than wait in a queue.
    for (int call = 0; call < 5; ++call) {
        for (int socket : trickling) send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        EXPECT_EQ(CallAlone(device, kUser, Json::Object())["result"], Json(true));
    }
    EXPECT_EQ(std::ranges::count_if(idle, IsHungUp), 0);
    EXPECT_EQ(std::ranges::count_if(trickling, IsHungUp), 0);
    for (int socket : idle) close(socket);
    for (int socket : trickling) close(socket);
}

}  // namespace
