/*
 * Checks how rfkill switches read from a directory tree become radios, and how switching a radio
 * on is carried out. The tests build a temporary copy of the sysfs layout and pass its root and a
 * control path to RfkillRadios, so the machine's own switches are neither read nor changed.
 * Switches are read from the tree and folded into radios, whose states are then compared; a
 * switch-on request goes either to a callback or, as kernel events, to the control file. The
 * folding rules are also checked on switches made in memory.
 */
#include "platform/linux/Rfkill.h"
#include "platform/PlatformError.h"

#include "AwaitTask.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <linux/rfkill.h>

using namespace platform;

namespace {

// A sysfs class directory of rfkill switches, as the kernel lays it out.
class SysfsTree {
public:
    SysfsTree() { EXPECT_TRUE(dir_.isValid()); }

    // Index picks the directory, so Add(1, ...) fills rfkill1/name, type, soft and hard. For soft
    // and hard, 1 means blocked and 0 means free. Adding the same index again overwrites the four
    // files.
    void Add(int index, const QString& name, const QString& type, int soft, int hard) {
        const QString base = dir_.filePath(QStringLiteral("rfkill%1").arg(index));
        QDir().mkpath(base);
        Write(base + QStringLiteral("/name"), name);
        Write(base + QStringLiteral("/type"), type);
        Write(base + QStringLiteral("/soft"), QString::number(soft));
        Write(base + QStringLiteral("/hard"), QString::number(hard));
    }
    // The switch must have been added before, because Write creates files but no directories.
    void SetSoft(int index, int soft) {
        Write(dir_.filePath(QStringLiteral("rfkill%1/soft").arg(index)), QString::number(soft));
    }
    QString Root() const { return dir_.path(); }
    QString ControlDevice() const { return dir_.filePath(QStringLiteral("control")); }

private:
    // The line break matches the way sysfs ends its attributes. A failed ASSERT_TRUE leaves this
    // function alone: the test is marked as failed, but the caller carries on. The file is closed
    // on return, so a later reader sees the whole text.
    static void Write(const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((text + QLatin1Char('\n')).toUtf8());
    }
    // Deletes the whole tree when it goes out of scope, so a SysfsTree has to outlive the radios
    // that read from it.
    QTemporaryDir dir_;
};

// With no callback given, enableWireless stays an empty function and switching on has to go
// through the control device. Only the path of that device is set here; a test that expects writes
// creates the file itself.
std::shared_ptr<RfkillRadios> RadiosOf(const SysfsTree& tree,
                                       std::function<QCoro::Task<bool>()> enable = {}) {
    RfkillRadios::Options options;
    options.sysfsRoot = tree.Root();
    options.controlDevice = tree.ControlDevice();
    options.enableWireless = std::move(enable);
    return RfkillRadios::Create(options);
}

} // namespace

TEST(RfkillTest, PlatformSwitchesFoldIntoTheWiphyRadio) {
    SysfsTree tree;
    tree.Add(0, QStringLiteral("phy0"), QStringLiteral("wlan"), 0, 0);
    tree.Add(1, QStringLiteral("ideapad_wlan"), QStringLiteral("wlan"), 0, 1);
    tree.Add(2, QStringLiteral("hci0"), QStringLiteral("bluetooth"), 1, 0);

    // Three switches give two radios. phy0 itself is free, but ideapad_wlan has hard = 1, so the
    // WiFi radio is Disabled; hci0 has soft = 1 and no hard block, so Bluetooth is Off.
    const auto radios = RadiosOf(tree);
    const auto list = linuxtest::Await(radios->GetRadiosAsync());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Id(), QStringLiteral("rfkill:phy0"));
    EXPECT_EQ(list[0]->Kind(), RadioKind::WiFi);
    EXPECT_EQ(list[0]->State(), RadioState::Disabled);
    EXPECT_EQ(list[1]->Kind(), RadioKind::Bluetooth);
    EXPECT_EQ(list[1]->State(), RadioState::Off);

    const auto devices = linuxtest::Await(radios->FindAllAsync());
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].Id, QStringLiteral("rfkill:phy0"));
    EXPECT_EQ(linuxtest::Await(radios->RequestAccessAsync()), RadioAccessStatus::Allowed);
}

TEST(RfkillTest, FoldedStates) {
    struct Case {
        const char* name;
        std::vector<RfkillSwitch> switches;
        std::vector<RadioState> wifiStates;
    };
    // The last member marks the switch as readable; the "unreadable" case below clears it on a
    // copy.
    const auto wlan = [](std::uint32_t index, const char* name, bool soft, bool hard) {
        return RfkillSwitch{index, QString::fromLatin1(name), QStringLiteral("wlan"), soft, hard,
                            true};
    };
    RfkillSwitch unreadable = wlan(0, "phy0", false, false);
    unreadable.readable = false;
    const std::vector<Case> cases = {
        {"on", {wlan(0, "phy0", false, false)}, {RadioState::On}},
        {"own soft block", {wlan(0, "phy0", true, false)}, {RadioState::Off}},
        {"platform soft block",
         {wlan(0, "phy0", false, false), wlan(1, "acer-wireless", true, false)},
         {RadioState::Off}},
        {"hard beats soft",
         {wlan(0, "phy0", true, false), wlan(1, "dell-wifi", false, true)},
         {RadioState::Disabled}},
        {"a platform switch blocks every wiphy",
         {wlan(0, "phy0", false, false), wlan(1, "phy1", false, false),
          wlan(2, "ideapad_wlan", false, true)},
         {RadioState::Disabled, RadioState::Disabled}},
        {"platform switches alone are no radio", {wlan(1, "ideapad_wlan", false, false)}, {}},
        {"unreadable", {unreadable}, {RadioState::Unknown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RadioState> states;
        // Only WiFi radios are collected, in the order FoldRadios returns them. Comparing whole
        // vectors checks the number of radios as well, so an empty expectation means that no WiFi
        // radio may appear.
        for (const RfkillRadioInfo& radio : FoldRadios(c.switches)) {
            if (radio.kind == RadioKind::WiFi) {
                states.push_back(radio.state);
            }
        }
        EXPECT_EQ(states, c.wifiStates);
    }
}

TEST(RfkillTest, OldKernelsStateFile) {
    SysfsTree tree;
    tree.Add(0, QStringLiteral("phy0"), QStringLiteral("wlan"), 0, 0);
    // With soft and hard gone, the block can be learned only from the single state file.
    QFile::remove(tree.Root() + QStringLiteral("/rfkill0/soft"));
    QFile::remove(tree.Root() + QStringLiteral("/rfkill0/hard"));
    QFile state(tree.Root() + QStringLiteral("/rfkill0/state"));
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write("0\n"); // soft-blocked
    state.close();
    const auto switches = ReadRfkillSwitches(tree.Root());
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_TRUE(switches[0].soft);
    EXPECT_FALSE(switches[0].hard);
}

TEST(RfkillTest, SwitchingOnWritesChangeEventsForTheRadioAndItsPlatformSwitches) {
    SysfsTree tree;
    tree.Add(3, QStringLiteral("phy0"), QStringLiteral("wlan"), 1, 0);
    tree.Add(5, QStringLiteral("thinkpad_wlan"), QStringLiteral("wlan"), 1, 0);
    // An ordinary empty file takes the place of the control device, so the raw events can be read
    // back afterwards.
    QFile control(tree.ControlDevice());
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.close();

    const auto radios = RadiosOf(tree);
    const auto radio = linuxtest::Await(radios->FromIdAsync(QStringLiteral("rfkill:phy0")));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->State(), RadioState::Off);
    EXPECT_EQ(linuxtest::Await(radio->SetStateAsync(RadioState::On)), RadioAccessStatus::Allowed);

    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    const QByteArray written = control.readAll();
    // Events are packed back to back at 8 bytes each, so two switches give 16 bytes and the second
    // event starts at offset 8. The radio's own switch, index 3, comes first, followed by the
    // platform switch, index 5.
    ASSERT_EQ(written.size(), 2 * RFKILL_EVENT_SIZE_V1);
    const auto* first = reinterpret_cast<const rfkill_event*>(written.constData());
    EXPECT_EQ(first->idx, 3u);
    EXPECT_EQ(first->op, RFKILL_OP_CHANGE);
    EXPECT_EQ(first->soft, 0);
    const auto* second =
        reinterpret_cast<const rfkill_event*>(written.constData() + RFKILL_EVENT_SIZE_V1);
    EXPECT_EQ(second->idx, 5u);

    // The state is read again, not remembered.
    tree.SetSoft(3, 0);
    // No kernel acts on the events in the plain file, so the test clears both soft files itself;
    // either one left at 1 would keep the radio Off.
    tree.SetSoft(5, 0);
    EXPECT_EQ(radio->State(), RadioState::On);
}

TEST(RfkillTest, SwitchingOnPrefersTheNetworkService) {
    SysfsTree tree;
    tree.Add(0, QStringLiteral("phy0"), QStringLiteral("wlan"), 1, 0);
    int serviceCalls = 0;
    // The lambda counts through a reference, so serviceCalls is declared before the radios that
    // hold the callback.
    const auto radios = RadiosOf(tree, [&serviceCalls]() -> QCoro::Task<bool> {
        ++serviceCalls;
        co_return true;
    });
    const auto radio = linuxtest::Await(radios->FromIdAsync(QStringLiteral("rfkill:phy0")));
    ASSERT_NE(radio, nullptr);
    // No control device exists in the tree: it is not needed when the service did the work.
    EXPECT_EQ(linuxtest::Await(radio->SetStateAsync(RadioState::On)), RadioAccessStatus::Allowed);
    EXPECT_EQ(serviceCalls, 1);
}

TEST(RfkillTest, HardBlockedRadioCannotBeSwitchedOn) {
    SysfsTree tree;
    tree.Add(0, QStringLiteral("phy0"), QStringLiteral("wlan"), 0, 1);
    const auto radios = RadiosOf(tree);
    const auto radio = linuxtest::Await(radios->FromIdAsync(QStringLiteral("rfkill:phy0")));
    ASSERT_NE(radio, nullptr);
    // Software cannot lift a hard block, so the request ends in an exception instead of an access
    // status.
    EXPECT_THROW(linuxtest::Await(radio->SetStateAsync(RadioState::On)), PlatformError);
}

TEST(RfkillTest, MissingTreeMeansNoRadiosNotADenial) {
    RfkillRadios::Options options;
    // A missing directory counts as a machine without radios: access is still Allowed, the list is
    // empty, and looking up an id gives null instead of throwing.
    options.sysfsRoot = QStringLiteral("/nonexistent/rfkill");
    const auto radios = RfkillRadios::Create(options);
    EXPECT_EQ(linuxtest::Await(radios->RequestAccessAsync()), RadioAccessStatus::Allowed);
    EXPECT_TRUE(linuxtest::Await(radios->GetRadiosAsync()).empty());
    EXPECT_EQ(linuxtest::Await(radios->FromIdAsync(QStringLiteral("rfkill:phy0"))), nullptr);
}
