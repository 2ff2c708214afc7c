/*
 * Holds the record that travels with an ad from request to close. The record has two faces: a
 * module fills it through the writer interface, and listeners get it as the read-only one, so they
 * can't change what the next listener sees. One class implements both over the same fields.
 * Nothing checks that the fields fit the stage, so a reader has to know from the event which of
 * them were set.
 */
#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

inline constexpr AdType AdTypes[] = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

// Counting goes on from -1, so Error is 0 and Success is 1. A value-initialised result therefore
// reads as Error, not as Unknown.
enum class AdActionResultType { Unknown = -1, Error, Success, Skip, NoInternet, NotAvailable };

// May be empty.
using AdResultCallback = std::function<void(AdActionResultType)>;

// One stage of one ad, as its listeners read it; the event that carries it says which stage. What does not apply to
// that stage is left empty.
class IAdActionParams {
public:
    virtual ~IAdActionParams() = default;

    virtual const std::string& MediationName() const = 0;
    virtual AdType Type() const = 0;
    // Unknown until a module sets it, through the constructor or the writer.
    virtual AdActionResultType ActionResultType() const = 0;
    virtual int ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const std::string& AdNetworkName() const = 0;
    virtual const std::string& AdFormatName() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& CreativeId() const = 0;
    virtual const AnalyticsProperties& GetImpressionParameters() const = 0;

    // Only Success counts: Skip, NotAvailable and a result still Unknown all give false.
    bool Succeeded() const { return ActionResultType() == AdActionResultType::Success; }
    // "banner", "interstitial" or, for a rewarded one, "video".
    const char* AdTypeName() const {
        // The last branch takes whatever is neither banner nor interstitial, so a record whose
        // type is still None also reads "video". These words differ from those of AdTypeWord,
        // which event names use.
        return Type() == AdType::Banner ? "banner" : Type() == AdType::Interstitial ? "interstitial" : "video";
    }
};

// How a module fills in the record of a stage.
class IAdActionParamsWriter {
public:
    // Apart from the reader interface, so that code holding only IAdActionParams has no setters to
    // call.
    virtual ~IAdActionParamsWriter() = default;

    virtual void SetMediationName(std::string mediationName) = 0;
    virtual void SetAdType(AdType adType) = 0;
    virtual void SetActionResultType(AdActionResultType result) = 0;
    // Code and message are replaced together, so a message never stays behind with another error's
    // code.
    virtual void SetError(int code, std::string message) = 0;
    virtual void SetAdNetworkName(std::string adNetworkName) = 0;
    virtual void SetAdFormatName(std::string adFormatName) = 0;
    virtual void SetCountryCode(std::string countryCode) = 0;
    virtual void SetRevenue(double revenue) = 0;
    virtual void SetPlacement(std::string placement) = 0;
    virtual void SetCreativeId(std::string creativeId) = 0;
    virtual void SetImpressionParameter(const std::string& key, AnalyticsValue value) = 0;
    // The same signature as in IAdActionParams; the single override in AbstractAdActionParams
    // serves both bases.
    virtual const AnalyticsProperties& GetImpressionParameters() const = 0;
};

// The record itself; a mediation's own kind adds how it is filled from that mediation's ad information.
class AbstractAdActionParams : public IAdActionParams, public IAdActionParamsWriter {
public:
    // The result is the one field that can be given at construction; the others start empty, zero
    // or None and wait for their setters.
    explicit AbstractAdActionParams(AdActionResultType result = AdActionResultType::Unknown)
        : _actionResultType(result) {}

    // The getters that return references point into this record. A listener that needs a text
    // after the record is gone, or after a setter has run, must copy it.
    const std::string& MediationName() const override { return _mediationName; }
    AdType Type() const override { return _adType; }
    AdActionResultType ActionResultType() const override { return _actionResultType; }
    int ErrorCode() const override { return _errorCode; }
    const std::string& ErrorMessage() const override { return _errorMessage; }
    const std::string& AdNetworkName() const override { return _adNetworkName; }
    const std::string& AdFormatName() const override { return _adFormatName; }
    const std::string& CountryCode() const override { return _countryCode; }
    double Revenue() const override { return _revenue; }
    const std::string& Placement() const override { return _placement; }
    const std::string& CreativeId() const override { return _creativeId; }
    const AnalyticsProperties& GetImpressionParameters() const override { return _impressionParameters; }

    // Text setters take their argument by value and move it in, so a caller that passes a
    // temporary pays for no copy.
    void SetMediationName(std::string mediationName) override { _mediationName = std::move(mediationName); }
    void SetAdType(AdType adType) override { _adType = adType; }
    void SetActionResultType(AdActionResultType result) override { _actionResultType = result; }
    void SetError(int code, std::string message) override {
        _errorCode = code;
        _errorMessage = std::move(message);
    }
    void SetAdNetworkName(std::string adNetworkName) override { _adNetworkName = std::move(adNetworkName); }
    void SetAdFormatName(std::string adFormatName) override { _adFormatName = std::move(adFormatName); }
    void SetCountryCode(std::string countryCode) override { _countryCode = std::move(countryCode); }
    void SetRevenue(double revenue) override { _revenue = revenue; }
    void SetPlacement(std::string placement) override { _placement = std::move(placement); }
    void SetCreativeId(std::string creativeId) override { _creativeId = std::move(creativeId); }
    void SetImpressionParameter(const std::string& key, AnalyticsValue value) override {
        // A key set twice keeps the last value.
        _impressionParameters[key] = std::move(value);
    }

private:
    std::string _mediationName;
    AdType _adType = AdType::None;
    AdActionResultType _actionResultType;
    int _errorCode = 0;
    std::string _errorMessage, _adNetworkName, _adFormatName, _countryCode;
    double _revenue = 0;
    std::string _placement, _creativeId;
    AnalyticsProperties _impressionParameters;
};

} // namespace dravelund::TollwickSDK
