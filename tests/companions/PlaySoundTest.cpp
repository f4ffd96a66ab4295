/*
 * Checks which clip the signal buzzer plays for a signal strength, how often it beeps, and how it
 * behaves while clips load, fail or have no device to sound on. A fake sound output replaces the
 * audio device and notes each play and stop, and a virtual clock drives both the loading and the
 * beat, so exact milliseconds can be tested. The output has to be in the platform, with its
 * failures chosen, before a buzzer is made, because loading begins with the buzzer and not with
 * StartPlaying. Most tests then call LoadAll first and count plays from there.
 */
#include "companions/PlaySound.h"
#include "fakes/FakePlatform.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <limits>

using std::chrono::milliseconds;
using Tolvane::Audio::PlaySound;

namespace {

// Clips that record their plays; loading takes 10 ms of virtual time per clip, and chosen clips
// fail to load.
class FakeSoundOutput final : public platform::SoundOutput {
public:
    struct Clip final : platform::SoundClip {
        // A plain pointer back to the output, which the clip does not own; the output must outlive
        // its clips, since each play and stop is written into it.
        FakeSoundOutput* owner;
        int number;
        Clip(FakeSoundOutput* o, int n) : owner(o), number(n) {}
        void Play(double volume) override { owner->plays.push_back({number, volume}); }
        void Stop() override { ++owner->stops; }
    };
    explicit FakeSoundOutput(fakes::VirtualScheduler& scheduler) : scheduler_(scheduler) {}
    bool IsAvailable() const override { return available; }
    QCoro::Task<std::shared_ptr<platform::SoundClip>> LoadAsync(QUrl source) override {
        QCoro::Task<> pause = scheduler_.Delay(milliseconds{10});
        co_await std::move(pause);
        const QString name = source.fileName(); // Sound-<n>.wav
        // Cuts off the six characters of the prefix and the four of the extension: Sound-115.wav
        // has 13 characters, so three remain and give 115.
        const int number = name.mid(6, name.size() - 10).toInt();
        if (failing.contains(number)) {
            // A failed load is reported as a null clip, not as an exception.
            co_return std::shared_ptr<platform::SoundClip>();
        }
        co_return std::make_shared<Clip>(this, number);
    }

    struct Play {
        int clip;
        double volume;
    };
    std::vector<Play> plays;
    int stops = 0;
    bool available = true;
    QSet<int> failing;

private:
    fakes::VirtualScheduler& scheduler_;
};

struct BuzzerRig : fakes::FakePlatform {
    // The scheduler comes from the base class, which is built before this member, so it can
    // already be used here.
    std::shared_ptr<FakeSoundOutput> sound = std::make_shared<FakeSoundOutput>(*scheduler);
    BuzzerRig() { platform.sound = sound; }
    void LoadAll(PlaySound& buzzer) {
        // Allows 2 s of virtual time. The 110 clips need 1.1 s even when loaded one after another,
        // and the limit keeps a loader that never finishes from hanging the test.
        for (int i = 0; i < 200 && !buzzer.LoadingDone(); ++i) {
            scheduler->AdvanceBy(milliseconds{10});
        }
        // A failure here leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(buzzer.LoadingDone());
    }
};

} // namespace

TEST(SignalBuzzer, ClipForEachSignal) {
    // From -1 to -100 dBm the clip is 10 minus the signal, so -55 gives 65. Below that one clip
    // serves five values, with -101 to -105 sharing 115, and both ends are held at 11 and 160.
    const std::pair<int, int> rows[] = {
        {5, 11},     {0, 11},     {-1, 11},    {-2, 12},    {-55, 65},
        {-100, 110}, {-101, 115}, {-105, 115}, {-106, 120}, {-110, 120},
        {-141, 155}, {-145, 155}, {-146, 160}, {-150, 160}, {std::numeric_limits<int>::min(), 160},
    };
    for (const auto& [dbm, clip] : rows) {
        EXPECT_EQ(PlaySound::ClipNumberFor(dbm), clip) << dbm << " dBm";
    }
    const auto numbers = PlaySound::ClipNumbers();
    EXPECT_EQ(numbers.front(), 11);
    // The first hundred numbers are consecutive, 11 to 110; the steps of five begin at the next
    // index.
    EXPECT_EQ(numbers[99], 110);
    EXPECT_EQ(numbers[100], 115);
    EXPECT_EQ(numbers.back(), 160);
}

TEST(SignalBuzzer, IntervalForEachSignal) {
    // The rows fit 250 + 10x + x²/2 ms, where x is the signal without its sign: 50 gives 250 + 500
    // + 1250 = 2000. A positive signal counts like its negative, so 5 dBm gives 312.5.
    const std::pair<int, double> rows[] = {
        {0, 250},    {-1, 260.5}, {-10, 400},   {-30, 1000},   {-50, 2000},
        {-70, 3400}, {-90, 5200}, {-100, 6250}, {-150, 13000}, {5, 312.5},
    };
    for (const auto& [dbm, interval] : rows) {
        EXPECT_DOUBLE_EQ(PlaySound::IntervalFor(dbm), interval) << dbm << " dBm";
    }
    // No overflow at the ends of the integer range: the value is clamped first.
    EXPECT_DOUBLE_EQ(PlaySound::IntervalFor(std::numeric_limits<int>::min()),
                     PlaySound::IntervalFor(PlaySound::kLowestDbm));
    EXPECT_DOUBLE_EQ(PlaySound::IntervalFor(std::numeric_limits<int>::max()),
                     PlaySound::IntervalFor(PlaySound::kHighestDbm));
}

TEST(SignalBuzzer, NeverPlaysAClipThatIsNotLoadedAndLoadsPastAFailure) {
    BuzzerRig rig;
    rig.sound->failing = {65};
    PlaySound buzzer(rig.platform);
    buzzer.ChangeSpeed(-30);
    buzzer.StartPlaying(); // in the first moments: nothing is loaded yet
    EXPECT_TRUE(buzzer.IsPlaying());
    EXPECT_TRUE(rig.sound->plays.empty());

    rig.LoadAll(buzzer);
    EXPECT_EQ(buzzer.LoadedClipCount(), PlaySound::kClipCount - 1)
        << "clip 65 failed, the rest loaded";
    buzzer.StopPlaying();
    // Forgets the plays made while the clips were loading, so that the checks below see only the
    // new signal.
    rig.sound->plays.clear();
    buzzer.ChangeSpeed(-55); // clip 65: the one that failed
    buzzer.StartPlaying();
    // The interval at -55 dBm is 2312.5 ms, so several beats pass here without a sound: no
    // neighbouring clip stands in for the missing one.
    rig.scheduler->AdvanceBy(milliseconds{10000});
    EXPECT_TRUE(rig.sound->plays.empty());
    buzzer.ChangeSpeed(-56);
    // At -56 dBm a beat takes 2378 ms, so 3 s are enough for one play of clip 66.
    rig.scheduler->AdvanceBy(milliseconds{3000});
    ASSERT_FALSE(rig.sound->plays.empty());
    EXPECT_EQ(rig.sound->plays.back().clip, 66);
}

TEST(SignalBuzzer, WeakSignalsKeepBeepingWhileEveryScanHandsInTheSignal) {
    BuzzerRig rig;
    PlaySound buzzer(rig.platform);
    rig.LoadAll(buzzer);
    buzzer.ChangeSpeed(-90); // 5200 ms
    buzzer.StartPlaying();
    ASSERT_EQ(rig.sound->plays.size(), 1u);
    EXPECT_EQ(rig.sound->plays[0].clip, 100);
    // A scan every 2 s hands in the same signal; the beat must not restart each time.
    for (int second = 0; second < 22; second += 2) {
        rig.scheduler->AdvanceBy(milliseconds{2000});
        buzzer.ChangeSpeed(-90);
    }
    EXPECT_EQ(rig.sound->plays.size(), 5u) << "plays at 0, 5.2, 10.4, 15.6 and 20.8 s";
}

TEST(SignalBuzzer, AChangedIntervalKeepsThePhase) {
    BuzzerRig rig;
    PlaySound buzzer(rig.platform);
    rig.LoadAll(buzzer);
    // Started before any signal: clip 160, and the next play an hour away ...
    buzzer.StartPlaying();
    ASSERT_EQ(rig.sound->plays.size(), 1u);
    EXPECT_EQ(rig.sound->plays[0].clip, 160);
    rig.scheduler->AdvanceBy(milliseconds{700});
    // ... unless a signal comes: the next play is one new interval after the last play.
    buzzer.ChangeSpeed(-30); // 1000 ms
    // 700 + 299 = 999 ms since the first play, one short of the new interval; the next millisecond
    // brings the beep.
    rig.scheduler->AdvanceBy(milliseconds{299});
    EXPECT_EQ(rig.sound->plays.size(), 1u);
    rig.scheduler->AdvanceBy(milliseconds{1});
    ASSERT_EQ(rig.sound->plays.size(), 2u);
    EXPECT_EQ(rig.sound->plays[1].clip, 40);
    rig.scheduler->AdvanceBy(milliseconds{1000});
    EXPECT_EQ(rig.sound->plays.size(), 3u);
    // A longer interval that has already passed since the last play plays at once.
    rig.scheduler->AdvanceBy(milliseconds{600});
    buzzer.ChangeSpeed(-10); // 400 ms, and 600 ms have passed
    // Adds no time: the play must already be due, because the interval is measured from the last
    // play and not from the change.
    rig.scheduler->RunDue();
    EXPECT_EQ(rig.sound->plays.size(), 4u);
}

TEST(SignalBuzzer, VolumeCutsTheClipAndStopSilences) {
    BuzzerRig rig;
    PlaySound buzzer(rig.platform);
    rig.LoadAll(buzzer);
    buzzer.ChangeSpeed(0); // 250 ms
    buzzer.StartPlaying();
    // Compared with a count taken here, since starting may already have stopped a clip.
    const int stopsBefore = rig.sound->stops;
    buzzer.ChangeVolume(40);
    EXPECT_GT(rig.sound->stops, stopsBefore) << "the sounding clip is cut off";
    // 250 ms after the start the next beat still comes on time, so the volume change has not moved
    // it. The volume is given in percent and reaches the clip as a fraction, 40 as 0.4.
    rig.scheduler->AdvanceBy(milliseconds{250});
    ASSERT_EQ(rig.sound->plays.size(), 2u);
    EXPECT_DOUBLE_EQ(rig.sound->plays[1].volume, 0.4);

    buzzer.StopPlaying();
    EXPECT_FALSE(buzzer.IsPlaying());
    rig.scheduler->AdvanceBy(milliseconds{5000});
    EXPECT_EQ(rig.sound->plays.size(), 2u);
}

TEST(SignalBuzzer, WithoutAnAudioDeviceItStaysSilent) {
    BuzzerRig rig;
    // Set before the buzzer is made; it then has nothing to load and reports loading as done at
    // once.
    rig.sound->available = false;
    PlaySound buzzer(rig.platform);
    EXPECT_TRUE(buzzer.LoadingDone());
    buzzer.ChangeSpeed(-40);
    buzzer.StartPlaying();
    rig.scheduler->AdvanceBy(milliseconds{5000});
    EXPECT_TRUE(rig.sound->plays.empty());
    EXPECT_EQ(buzzer.LoadedClipCount(), 0u);
}

TEST(SignalBuzzer, EveryClipIsEmbeddedAsPcmWave) {
    for (const int n : PlaySound::ClipNumbers()) {
        QFile file(QStringLiteral(":/sounds/Sound-%1.wav").arg(n));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
        const QByteArray data = file.readAll();
        // The header of a plain PCM wave file takes 44 bytes, so a longer file holds at least some
        // sound. The data mark stands at byte 36 only when no other chunk comes before it.
        ASSERT_GT(data.size(), 44) << n;
        EXPECT_EQ(data.left(4), "RIFF");
        EXPECT_EQ(data.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(data.mid(36, 4), "data");
        // The same embedded file has two spellings: QFile opens it with a leading colon, while a
        // URL names it with the qrc scheme.
        EXPECT_EQ(PlaySound::ClipSource(n).toString(),
                  QStringLiteral("qrc:/sounds/Sound-%1.wav").arg(n));
    }
}
