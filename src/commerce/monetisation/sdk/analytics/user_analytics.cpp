/*
 * Describes the device and reports it, along with start-up times, returns from the background,
 * consent choices and install sources, to the analytics back ends. UserAnalyticsInfo builds the
 * device properties from a profile kept since its construction and a fresh one.
 * AnalyticsUserService listens to the SDK's timing, its foreground and background events and the
 * conversion sources, and passes each report on to its adapters. An adapter turns the report into
 * an event for its one back end, and hears only what is sent after it was added.
 */
#include "commerce/monetisation/sdk/analytics/user_analytics.h"

#include "backends/consent_platform.h"
#include "backends/device_profile.h"
#include "commerce/monetisation/sdk/analytics/backend_constants.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/core/app_utility.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/application.h"
#include "engine/base/per_application.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

// Keeps one profile for the values that are not read again later, such as the model and the total
// memory.
UserAnalyticsInfo::UserAnalyticsInfo() : _device(Device().Profile()) {}

// Gives nothing both when the utility is not registered and when the preference has no value, so
// callers cannot tell the two apart.
std::optional<int> UserAnalyticsInfo::IsGdprZone() const {
    const auto* utility = GetServiceLocator().Resolve<AppUtility>();
    return utility ? utility->GetPreferenceInt(TcfKeys::GdprApplies) : std::nullopt;
}

std::string UserAnalyticsInfo::ScreenOrientation() const {
    return std::string(EnumName(Screen::Orientation()));
}

// Reads a new profile, because the level in _device dates from construction. Heartbeats ask for
// this each time.
float UserAnalyticsInfo::BatteryLevel() const {
    return Device().Profile().BatteryLevel;
}

std::string UserAnalyticsInfo::BatteryStatus() const {
    return Device().Profile().BatteryStatus;
}

// Mixes the two profiles: fixed facts come from device, changing ones such as battery, free memory
// and brightness from now. A new property has to take the right one, or it will report a stale
// value.
AnalyticsProperties UserAnalyticsInfo::Properties() const {
    const DeviceProfile& device = _device;
    // One reading serves all the changing values, so they belong to the same moment.
    const DeviceProfile now = Device().Profile();
    const std::optional<int> gdpr = IsGdprZone();
    AnalyticsProperties info{{"brand", device.Brand},
                             {"manufacturer", device.Manufacturer},
                             {"model", device.Model},
                             {"os", device.OperatingSystem},
                             {"api", device.ApiVersion},
                             {"battery_level", now.BatteryLevel},
                             {"battery_status", now.BatteryStatus},
                             {"is_rooted", device.IsRooted},
                             {"is_emulator", device.IsEmulator},
                             {"gpu_name", device.GpuName},
                             {"gpu_vendor", device.GpuVendor},
                             {"graphics_api", device.GraphicsApi},
                             {"gpu_is_multithreaded", device.IsGpuMultithreaded},
                             {"gpu_size", device.GpuMemory},
                             {"cpu_info", device.CpuNameSource},
                             {"cpu_name", device.CpuName},
                             {"cpu_type", device.CpuType},
                             {"cpu_vendor", device.CpuVendor},
                             {"cpu_cores", device.CpuCores},
                             {"cpu_frequency_min", device.CpuMinFrequency},
                             {"cpu_frequency_max", device.CpuMaxFrequency},
                             {"ram_free", now.RamFree},
                             {"ram_total", device.RamTotal},
                             {"screen_orientation", Screen::Orientation()},
                             {"dpi", device.Dpi},
                             {"screen_width", Screen::Width()},
                             {"screen_height", Screen::Height()},
                             {"brightness", now.Brightness},
                             {"storage_main_free", now.StorageFree},
                             {"storage_main_total", device.StorageTotal},
                             {"storage_sd_free", now.ExtendedStorageFree},
                             {"storage_sd_total", device.ExtendedStorageTotal},
                             {"locale", device.Locale},
                             {"time", DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")},
                             {"time_zone", device.TimeZone},
                             {"conn_carrier", device.CarrierName},
                             {"conn_type", Device().IsInternetReachable() ? "Reachable" : "NotReachable"},
                             {"headphones_plugged", now.AreHeadphonesConnected},
                             {"is_gdpr_zone", gdpr ? ToText(*gdpr) : ""},
                             {"dravelund_version", std::string(Application::Version())},
                             {"sdk_version", Tollwick::SDK_VERSION}};
    // These two are taken out after the list is built: cpu_info when the device gave none, and
    // is_gdpr_zone when the consent form is not in use. With the form in use but no answer stored,
    // is_gdpr_zone stays as an empty text.
    if (device.CpuNameSource.empty()) info.Remove("cpu_info");
    if (!Settings::Instance().PrivacyPolicy().UseAdMobConsentForm()) info.Remove("is_gdpr_zone");
    // Turns the values into texts, so back ends receive numbers and flags in that form too.
    return AsTexts(info);
}

namespace {

// Lists a module's own time records by name, then its total. The total is written last and so wins
// over a record of the same name.
AnalyticsProperties TimesOf(const ModuleInfo& module) {
    AnalyticsProperties times;
    for (const TimeRecord& record : module.Records)
        times[record.Name] = record.Time;
    using Keys = HessaryConstants::InitTime;
    times[Keys::ModuleInitTime] = module.InitTime;
    // The time without the user is sent only if the module waited for one: 2.5 in all with 1.0 of
    // waiting gives 1.5.
    if (module.UserDependentTime() > 0)
        times[Keys::ModuleInitTimeNoUser] = module.InitTime - module.UserDependentTime();
    return times;
}

} // namespace

// Taking the timestamp also clears it, so a second foreground without a background in between
// sends nothing. A return after 12.5 seconds sends 12.5.
void AbstractUserAnalytics::SendAppForeground() {
    // A window also gains the focus as it opens, which is no return from anywhere.
    if (const auto left = std::exchange(_backgroundTimestamp, std::nullopt))
        _analytics.SendEvent("app_fg", {{"time_in_bg", Rounded((DateTime::UtcNow() - *left).TotalSeconds(), 2)}});
}

// Sends one event for the whole start-up, with each module's times nested under its name.
void HessaryUser::SendTollwickSdkInited(const ITollwickInitInfo& info) {
    AnalyticsProperties modules;
    float userTime = 0;
    for (const auto& [type, module] : info.ModuleInfos()) {
        modules.Add(module.Name, TimesOf(module));
        userTime += module.UserDependentTime();
    }
    using Keys = HessaryConstants::InitTime;
    AnalyticsProperties properties{{Keys::TimeSinceStartup, info.TimeSinceStartup()},
                                   {Keys::SdkInitTime, info.InitTime()}};
    if (!modules.empty()) properties.Add(Keys::ModulesInfo, modules);
    // Takes the waiting of all modules off the total: 5 seconds with waits of 1.5 and 0.5 gives 3.
    // Left out when nobody waited, as it would equal the total.
    if (userTime > 0) properties.Add(Keys::SdkInitTimeNoUser, info.InitTime() - userTime);
    _analytics.SendEvent(HessaryConstants::Events::TollwickSdkInit, properties);
}

void HessaryUser::SendCmpClosed(const ICmpInfo& info) {
    using Parameters = HessaryConstants::Parameters;
    _analytics.SendEvent(HessaryConstants::Events::CmpChoice,
                         {{Parameters::Num, info.Num()},
                          {Parameters::TcfString, info.TcfString()},
                          {Parameters::AdditionalConsents, info.AdditionalConsents()},
                          {Parameters::Time, ToText(info.Time(), "0.00")}});
}

void HessaryUser::SendTryShowUpdateCmp(int formNumber) {
    _analytics.SendEvent(HessaryConstants::Events::CmpUpdateTryShow, {{HessaryConstants::Parameters::Num, formNumber}});
}

// Subscribes on construction, ahead of ResolveDependencies, so as to be listening when the timing
// data is ready. The event for the game is raised before the adapters are called.
AnalyticsUserService::AnalyticsUserService() {
    StartupTiming().OnInitDataReady.Subscribe(this, [this](const ITollwickInitInfo& info) {
        OnTollwickInitInfoReadyEvent().Raise();
        _analyticsUsers.Call(&IAnalyticsUser::SendTollwickSdkInited, info);
    });
}

// The info pointer may stay null; SendUserInfo allows for that.
void AnalyticsUserService::ResolveDependencies(ServiceLocator& locator) {
    _userAnalyticsInfo = locator.Resolve<IUserAnalyticsInfo>();
    Tollwick::On().OnForeground.Subscribe(this, [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppForeground); });
    Tollwick::On().OnBackground.Subscribe(this, [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppBackground); });
}

// Static, so a listener can subscribe without having the service.
Event<>& AnalyticsUserService::OnTollwickInitInfoReadyEvent() {
    return PerApplication<Event<>, AnalyticsUserService>();
}

// Works on a copy since the data is shared by all the adapters. The service name is written last
// and replaces any value the source put under that key.
void AbstractAnalyticsConversion::SendConversion(const std::string& serviceName, const AnalyticsProperties& data) {
    AnalyticsProperties properties = data;
    properties[ServiceParameter] = serviceName;
    _analytics.SendEvent(ConversionEventName, properties);
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& source) {
    // Compares addresses, so two different sources with the same service name are both accepted.
    // The list does not own the sources.
    if (std::ranges::count(_conversionSources, &source) > 0) return;
    _conversionSources.push_back(&source);
    source.OnConversionDataReceived.Subscribe(
        this, [this, name = source.ServiceName()](const AnalyticsProperties& data) {
            _analyticsConversion.Call(&IAnalyticsConversion::SendConversion, name, data);
        });
}

// Builds the properties once, so every adapter gets the same readings. Without a resolved info
// service a temporary one reads the device on the spot.
void AnalyticsUserService::SendUserInfo() const {
    _analyticsUsers.Call(&IAnalyticsUser::SendUserInfo,
                         _userAnalyticsInfo ? _userAnalyticsInfo->Properties() : UserAnalyticsInfo().Properties());
}

} // namespace dravelund::TollwickSDK
