// A scene that can be listened to, and sounds and movies made on the spot.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/media/AudioLoopback.h"
#include "tests/support/SceneTest.h"

class MediaTest : public SceneTest {
protected:
    /// What was mixed over some time.
    struct Heard {
        std::vector<float> samples;

        /// The amplitude of a pitch in the left (0) or right (1) channel.
        double Level(double hertz, int channel = 0) const {
            double sine = 0, cosine = 0;
            const std::size_t count = samples.size() / 2;
            for (std::size_t i = 0; i < count; ++i) {
                const double angle = 2 * std::numbers::pi * hertz * i / AudioLoopback::kSampleRate;
                sine += samples[2 * i + channel] * std::sin(angle);
                cosine += samples[2 * i + channel] * std::cos(angle);
            }
            return 2 * std::hypot(sine, cosine) / count;
        }
    };

    /// The first tenth of a second is left out, in which a change of volume glides.
    static Heard Listen(double seconds = 0.2) {
        RunSeconds(0.1);
        AudioLoopback::TakeSamples();
        RunSeconds(seconds);
        return {AudioLoopback::TakeSamples()};
    }

    /// An ffmpeg input: a tone at 0.4 of full scale, in each channel a pitch of `hertz`.
    static std::string Tone(std::vector<int> hertz, double seconds) {
        std::string channels;
        for (int pitch : hertz)
            channels += (channels.empty() ? "" : "|") + ("0.4*sin(2*PI*t*" + std::to_string(pitch) + ")");
        return "-f lavfi -i 'aevalsrc=" + channels + ":d=" + std::to_string(seconds) + "' ";
    }

    std::filesystem::path Encode(const std::string& name, const std::string& arguments) {
        const auto file = dataDir.path / name;
        std::filesystem::create_directories(file.parent_path());
        const std::string command = "ffmpeg -nostdin -v error " + arguments + " '" + file.string() + "'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
        return file;
    }
};
