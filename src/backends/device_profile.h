#pragma once

#include "engine/base/namespaces.h"

#include <string>

namespace dravelund {

// What the device says of itself. Memory and storage are in megabytes, frequencies in megahertz.
struct DeviceProfile {
    static constexpr const char* Unknown = "Unknown";

    std::string Brand = Unknown, Manufacturer = Unknown, Model = Unknown, OperatingSystem = Unknown;
    int ApiVersion = 0;
    float BatteryLevel = -1; // From 0 to 1, when there is a battery.
    std::string BatteryStatus = Unknown;
    bool IsRooted = false, IsEmulator = false;

    std::string GpuName = Unknown, GpuVendor = Unknown, GraphicsApi = Unknown;
    bool IsGpuMultithreaded = false;
    int GpuMemory = 0;

    std::string CpuNameSource, CpuName = Unknown, CpuType = Unknown, CpuVendor = Unknown;
    int CpuCores = 0, CpuMinFrequency = 0, CpuMaxFrequency = 0;

    std::int64_t RamFree = 0, RamTotal = 0;
    std::int64_t StorageFree = 0, StorageTotal = 0, ExtendedStorageFree = 0, ExtendedStorageTotal = 0;
    float Dpi = 0, Brightness = 1;
    std::string Locale, TimeZone, CarrierName;
    bool AreHeadphonesConnected = false;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    // Reads it afresh: not for every frame.
    virtual DeviceProfile Profile() const = 0;
    virtual bool IsInternetReachable() const = 0;
    virtual float Dpi() const = 0;
};

// Reads what Linux tells any program, and leaves the rest unknown. The application's is PerApplication<LocalDevice>().
class LocalDevice : public IDevice {
public:
    DeviceProfile Profile() const override;
    bool IsInternetReachable() const override { return IsOnline; }
    // The window counts as a phone's screen, whatever its size.
    float Dpi() const override;

    // The stand-ins need no network, so only a test takes it away.
    bool IsOnline = true;
};

IDevice& Device();

} // namespace dravelund
