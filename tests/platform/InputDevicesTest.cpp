/*
 * Checks how a Qt key with its modifiers becomes the app's VirtualKey, and how the presence of a
 * physical keyboard is decided. The mapping is a table of cases run through one parameterized
 * test. Detection is tried first on blocks of text in the format of the kernel's device list, then
 * through LinuxKeyboardCapabilities, which reads such text from the path it is given. The results
 * therefore do not depend on the hardware of the machine that runs the tests.
 */
#include "platform/KeyboardCapabilities.h"
#include "platform/VirtualKey.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::VirtualKey;

// One row of the mapping table. An expected value of None means that the combination has no
// counterpart in the app.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    VirtualKey expected;
};

class VirtualKeyFromQtKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyFromQtKeyTest, MapsToTheAppsKeyNumbers) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(platform::VirtualKeyFromQtKey(c.qtKey, c.modifiers), c.expected);
}

// The keypad modifier separates the two sets of digits: Key_1 alone is Number1, with
// KeypadModifier it is NumberPad1. Return and the keypad's Enter meet in one value. Alt+Left must
// match exactly, since adding Control turns GoBack into None.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyFromQtKeyTest,
    testing::Values(KeyCase{Qt::Key_1, Qt::NoModifier, VirtualKey::Number1},
                    KeyCase{Qt::Key_1, Qt::KeypadModifier, VirtualKey::NumberPad1},
                    KeyCase{Qt::Key_4, Qt::KeypadModifier, VirtualKey::NumberPad4},
                    KeyCase{Qt::Key_F, Qt::NoModifier, VirtualKey::F},
                    // Shift gives the same letter key: shortcuts are not case-sensitive.
                    KeyCase{Qt::Key_F, Qt::ShiftModifier, VirtualKey::F},
                    KeyCase{Qt::Key_Z, Qt::NoModifier, VirtualKey::Z},
                    // Desktop and editing shortcuts never reach the page's letter keys.
                    KeyCase{Qt::Key_F, Qt::ControlModifier, VirtualKey::None},
                    KeyCase{Qt::Key_Q, Qt::AltModifier, VirtualKey::None},
                    KeyCase{Qt::Key_2, Qt::MetaModifier, VirtualKey::None},
                    KeyCase{Qt::Key_Return, Qt::NoModifier, VirtualKey::Enter},
                    KeyCase{Qt::Key_Enter, Qt::KeypadModifier, VirtualKey::Enter},
                    KeyCase{Qt::Key_F5, Qt::NoModifier, VirtualKey::None},
                    // The desktop's back gestures.
                    KeyCase{Qt::Key_Left, Qt::AltModifier, VirtualKey::GoBack},
                    KeyCase{Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, VirtualKey::None},
                    KeyCase{Qt::Key_Back, Qt::NoModifier, VirtualKey::GoBack},
                    KeyCase{Qt::Key_Escape, Qt::NoModifier, VirtualKey::Escape}));

// Shaped like /proc/bus/input/devices on a laptop: the power button is a "kbd" device too, but
// it has no key repeat.
constexpr const char* kPowerButton = "I: Bus=0019 Vendor=0000 Product=0001 Version=0000\n"
                                     "N: Name=\"Power Button\"\n"
                                     "H: Handlers=kbd event0 \n"
                                     "B: PROP=0\n"
                                     "B: EV=3\n"
                                     "B: KEY=10000000000000 0\n"
                                     "\n";
// EV is a hexadecimal mask of event types. 120013 has bit 20 (0x100000) set, the kernel's mark for
// key repeat; the power button's 3 has only bits 0 and 1.
constexpr const char* kKeyboard =
    "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\n"
    "N: Name=\"AT Translated Set 2 keyboard\"\n"
    "H: Handlers=sysrq kbd leds event3 \n"
    "B: PROP=0\n"
    "B: EV=120013\n"
    "B: KEY=402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n"
    "\n";
// Fails on both counts: no kbd among its handlers, and 17 in hexadecimal lacks the repeat bit.
constexpr const char* kMouse = "I: Bus=0003 Vendor=046d Product=c077 Version=0111\n"
                               "N: Name=\"Logitech USB Optical Mouse\"\n"
                               "H: Handlers=mouse0 event5 \n"
                               "B: EV=17\n"
                               "\n";

TEST(InputDevicesListKeyboardTest, OnlyARepeatingKbdDeviceCounts) {
    // The power button comes first, so the search must go on past a kbd device that does not
    // repeat.
    EXPECT_TRUE(platform::InputDevicesListKeyboard(QByteArray(kPowerButton) + kKeyboard + kMouse));
    // The last block without a closing blank line counts as well.
    EXPECT_TRUE(platform::InputDevicesListKeyboard(QByteArray(kKeyboard).trimmed()));
    EXPECT_FALSE(platform::InputDevicesListKeyboard(QByteArray(kPowerButton) + kMouse));
    EXPECT_FALSE(platform::InputDevicesListKeyboard(QByteArray()));
    // zz is not a hexadecimal number, so no repeat bit can be read from it and the kbd handler
    // alone is not enough.
    EXPECT_FALSE(platform::InputDevicesListKeyboard("H: Handlers=kbd\nB: EV=zz\n"));
}

TEST(LinuxKeyboardCapabilitiesTest, ReadsTheListAndAssumesAKeyboardWhenItIsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("devices"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kPowerButton) + kMouse);
    // Closing flushes the buffered bytes, which the reader below would otherwise miss.
    file.close();

    EXPECT_FALSE(platform::LinuxKeyboardCapabilities(path).KeyboardPresent());
    // The parser answers false for empty text, so a missing file has to be told apart from an
    // empty list before parsing.
    EXPECT_TRUE(platform::LinuxKeyboardCapabilities(dir.filePath(QStringLiteral("missing")))
                    .KeyboardPresent());
}

} // namespace
