// Writes the signal buzzer's 110 clips: Sound-11.wav to Sound-110.wav and Sound-115.wav to
// Sound-160.wav. Each is a short beep whose pitch falls as the signal it stands for gets
// weaker, so that walking away from the access point is heard as a lower tone.
//
// Usage: GenerateBuzzerClips OUTPUT_DIRECTORY

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSampleRate = 22050;
constexpr double kSeconds = 0.08;
constexpr double kFadeSeconds = 0.005;

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::vector<char> Clip(int number) {
    // 11 (strongest) sounds at 1760 Hz, 160 (weakest) at 220 Hz, evenly on a log scale.
    const double position = (number - 11) / 149.0;
    const double frequency = 1760.0 * std::pow(220.0 / 1760.0, position);
    const auto samples = static_cast<std::uint32_t>(kSampleRate * kSeconds);
    const auto fade = static_cast<std::uint32_t>(kSampleRate * kFadeSeconds);

    std::vector<char> wav;
    const std::uint32_t dataBytes = samples * 2;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    PutLittleEndian(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(wav, 16, 4);              // format chunk size
    PutLittleEndian(wav, 1, 2);               // PCM
    PutLittleEndian(wav, 1, 2);               // mono
    PutLittleEndian(wav, kSampleRate, 4);     // sample rate
    PutLittleEndian(wav, kSampleRate * 2, 4); // byte rate
    PutLittleEndian(wav, 2, 2);               // block align
    PutLittleEndian(wav, 16, 2);              // bits per sample
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(wav, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        double envelope = 1.0;
        if (i < fade) {
            envelope = static_cast<double>(i) / fade;
        } else if (samples - i < fade) {
            envelope = static_cast<double>(samples - i) / fade;
        }
        const double value =
            0.6 * envelope * std::sin(2.0 * std::numbers::pi * frequency * i / kSampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
        PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    std::vector<int> numbers;
    for (int n = 11; n <= 110; ++n) {
        numbers.push_back(n);
    }
    for (int n = 115; n <= 160; n += 5) {
        numbers.push_back(n);
    }
    for (const int n : numbers) {
        const std::string path = std::string(argv[1]) + "/Sound-" + std::to_string(n) + ".wav";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        const std::vector<char> wav = Clip(n);
        file.write(wav.data(), static_cast<std::streamsize>(wav.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
