#pragma once

#include "fakes/FakePlatform.h"

namespace shelltest {

// The platform the settings store reaches, made of fakes, with the app's real en-US texts.
using SettingsTestPlatform = fakes::FakePlatform;

} // namespace shelltest
