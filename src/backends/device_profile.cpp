/*
 * Fills a device profile from Linux's proc files, the disk that holds the data folder, the screen
 * and the clock. Nothing is kept between calls, and fields that are not set here keep the defaults
 * of the struct.
 */
#include "backends/device_profile.h"

#include "engine/application.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"

#include <fstream>
#include <thread>

namespace dravelund {

namespace {

constexpr float PhoneWidthInInches = 2.5f;
constexpr std::int64_t Kilo = 1024;

// From a file of "key: value" lines. Empty when it is not there.
std::string SystemValue(const char* file, std::string_view wanted) {
    // A file that cannot be opened fails the first getline, so the loop is skipped. The first
    // match ends the search, which suits /proc/cpuinfo, where the keys repeat for each processor.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        if (const auto [key, value] = SplitOnce(line, ':'); Trim(key) == wanted) return std::string(Trim(value));
    return {};
}

std::int64_t Memory(std::string_view key) {
    const std::string kilobytes = SystemValue("/proc/meminfo", key);
    // The value reads like "16384000 kB": the part before the space is parsed, and 16384000 / 1024
    // gives 16000 megabytes. A missing or unreadable value gives 0.
    return ParseNumber<std::int64_t>(SplitOnce(kilobytes, ' ').first).value_or(0) / Kilo;
}

} // namespace

DeviceProfile LocalDevice::Profile() const {
    DeviceProfile profile{.Model = "Desktop", .OperatingSystem = "Linux", .GraphicsApi = "OpenGL ES 3.0"};
    profile.CpuNameSource = "/proc/cpuinfo";
    profile.CpuName = SystemValue("/proc/cpuinfo", "model name");
    profile.CpuVendor = SystemValue("/proc/cpuinfo", "vendor_id");
    // The standard library may answer 0 here when it cannot tell.
    profile.CpuCores = static_cast<int>(std::thread::hardware_concurrency());
    profile.RamFree = Memory("MemAvailable");
    profile.RamTotal = Memory("MemTotal");

    std::error_code error;
    // With the error code the call does not throw, and on failure both sizes stay 0.
    if (const auto space = std::filesystem::space(Application::DataFolder(), error); !error) {
        profile.StorageFree = space.available / Kilo / Kilo;
        profile.StorageTotal = space.capacity / Kilo / Kilo;
    }
    profile.Dpi = Dpi();
    profile.Locale = Application::DeviceCulture().TwoLetterISOLanguageName;
    // The offset comes from two separate clock readings, so it can be off by a sliver that
    // rounding to two decimals hides. Five and a half hours ahead gives "UTC+5.5".
    profile.TimeZone = Format("UTC{0:+0.##;-0.##;+0}", (DateTime::Now() - DateTime::UtcNow()).TotalHours());
    return profile;
}

float LocalDevice::Dpi() const {
    // The shorter side counts as the width, so turning the window changes nothing: 1080 pixels
    // give 1080 / 2.5 = 432.
    return std::min(Screen::Width(), Screen::Height()) / PhoneWidthInInches;
}

IDevice& Device() {
    return PerApplication<LocalDevice>();
}

} // namespace dravelund
