/*
 * Joins two ends of a Unix socket pair and checks that messages sent by one WebChannel come out of
 * another whole, in order and with their files, and that a malformed message or a vanished peer
 * closes the channel. The fixture opens the near end at once and holds the far end as a bare
 * descriptor until Listen gives it a channel. Both ends live in one thread, so ProcessUntil has to
 * run Qt's event loop for messages to get across.
 */
#include "platform/media/WebChannel.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>

#include <gtest/gtest.h>
#include "platform/backend/QtApp.h"

namespace {

struct Received {
    QJsonObject message;
    std::string fileText;
};

class WebChannelTest : public testing::Test {
protected:
    WebChannelTest() {
        EnsureQtApp();
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        near_.emplace(
            ends[0], [](const QJsonObject&, int) {}, [] {});
        far_ = ends[1];
    }

    /// Listens at the far end.
    void Listen() {
        farChannel_.emplace(
            far_,
            [this](const QJsonObject& message, int file) {
                std::string text;
                if (file >= 0) {
                    char buffer[64] = {};
                    // A passed descriptor shares its offset with the sender's, which stands at the
                    // end after the write; without the rewind nothing would be read.
                    lseek(file, 0, SEEK_SET);
                    text.assign(buffer, std::max<ssize_t>(0, read(file, buffer, sizeof buffer)));
                    // The receiver owns the descriptor it is handed and has to close it.
                    close(file);
                }
                received.push_back({message, text});
            },
            [this] { isClosed = true; });
    }

    static void ProcessUntil(const std::function<bool()>& condition) {
        // Returns after 10 s even if the condition never held, so callers check it again
        // themselves.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < end) QCoreApplication::processEvents();
    }

    std::optional<WebChannel> near_, farChannel_;
    int far_ = -1;
    std::vector<Received> received;
    bool isClosed = false;
};

TEST_F(WebChannelTest, MessagesArriveWholeAndInOrderWithTheirFiles) {
    Listen();
    const int file = memfd_create("test", MFD_CLOEXEC);
    ASSERT_EQ(write(file, "picture", 7), 7);
    // Larger than the socket takes at once, so that the rest waits for the event loop.
    const QString large(3 << 20, QChar('x'));
    EXPECT_TRUE(near_->Send({{"k", "first"}}));
    EXPECT_TRUE(near_->Send({{"k", "large"}, {"text", large}}));
    EXPECT_TRUE(near_->Send({{"k", "with a file"}}, file));
    // The large message ahead may still be queued, so the channel cannot rely on the caller's
    // descriptor staying open after Send.
    close(file);
    EXPECT_TRUE(near_->Send({{"k", "last"}, {"text", "é♥"}}));
    ProcessUntil([&] { return received.size() == 4; });

    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].message["k"], "first");
    EXPECT_EQ(received[1].message["text"].toString().size(), large.size());
    EXPECT_EQ(received[2].fileText, "picture");
    EXPECT_EQ(received[3].message["text"], "é♥");
    EXPECT_FALSE(isClosed);
}

TEST_F(WebChannelTest, AnEndThatBreaksTheFramingOrGoesIsClosed) {
    // The first four bytes give the length, lowest byte first. The cases are an array instead of
    // an object, a length of 2147483647, and a message that announces a file when none is sent.
    // The explicit sizes keep the zero bytes in the strings.
    for (const std::string& bytes : {std::string("\x05\0\0\0[1,2]", 9), std::string("\xff\xff\xff\x7f", 4),
                                     std::string("\x0d\0\0\0{\"file\":true}", 17)}) {
        SCOPED_TRACE(bytes);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        bool isBroken = false;
        WebChannel channel(
            ends[0], [](const QJsonObject&, int) { ADD_FAILURE() << "No message was whole"; },
            [&] { isBroken = true; });
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ProcessUntil([&] { return isBroken; });
        EXPECT_TRUE(isBroken);
        EXPECT_FALSE(channel.IsOpen());
        EXPECT_FALSE(channel.Send({{"k", "after"}}));
        close(ends[1]);
    }

    Listen();
    near_.reset();
    ProcessUntil([&] { return isClosed; });
    EXPECT_TRUE(isClosed);
    EXPECT_TRUE(received.empty());
}

}  // namespace
