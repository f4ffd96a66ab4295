/*
 * Checks the device names read from a firmware folder and the facts about the running machine. The
 * first tests pass their own folder; the last uses the default one.
 */
#include "platform/DeviceInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::LinuxDeviceInfo;

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failure here ends just this helper; the test itself goes on and fails at its comparisons.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DeviceInfoTest, FirmwareNamesAreTrimmedPrintableText) {
    QTemporaryDir dmi;
    Write(dmi.filePath("sys_vendor"), "LENOVO\n");
    // The escape byte is dropped but the printable "[31m" after it stays, and the outer spaces go.
    Write(dmi.filePath("product_name"), "  20XW0026GE\x1b[31m \n");
    const LinuxDeviceInfo device(dmi.path());
    EXPECT_EQ(device.SystemManufacturer(), QStringLiteral("LENOVO"));
    EXPECT_EQ(device.SystemProductName(), QStringLiteral("20XW0026GE[31m"));
}

TEST(DeviceInfoTest, UnreadableFirmwareNamesAreEmpty) {
    const LinuxDeviceInfo device(QStringLiteral("/nonexistent/dmi"));
    EXPECT_EQ(device.SystemManufacturer(), QString());
    // A null string also compares equal to an empty one, so this needs its own check.
    EXPECT_FALSE(device.SystemManufacturer().isNull());
    EXPECT_EQ(device.SystemProductName(), QString());
}

TEST(DeviceInfoTest, TheRunningMachineIsADesktop) {
    const LinuxDeviceInfo device;
    EXPECT_EQ(device.DeviceFamily(), QString::fromLatin1(LinuxDeviceInfo::kDesktopFamily));
    // These values differ between machines, so they are only required not to be empty.
    EXPECT_FALSE(device.Architecture().isEmpty());
    EXPECT_FALSE(device.OperatingSystemVersion().isEmpty());
}

} // namespace
