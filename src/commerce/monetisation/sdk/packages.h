#pragma once

namespace dravelund::TollwickSDK {

// Hands the locator the installer of every module and service. Once, before the root object is made.
void RegisterPackages();

} // namespace dravelund::TollwickSDK
