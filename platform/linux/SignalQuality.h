#pragma once

// The dBm estimate used when a source gives the signal only as a percentage. Bars come from
// dBm by SignalBarsFromDbm (platform/WiFiTypes.h), the one table every backend uses.
namespace platform {

// A percentage (0-100, as NetworkManager's Strength and nl80211's unspecified signal give it)
// back to dBm, on the scale those use: 0 % is -100 dBm and 100 % is -40 dBm, linear between,
// in whole dBm as every measured value is (a tenth would claim a precision the estimate lacks).
double DbmFromPercentage(int percentage);

} // namespace platform
