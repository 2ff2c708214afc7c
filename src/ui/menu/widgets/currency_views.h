#pragma once

#include "engine/animation/keyframes.h"
#include "engine/base/date_time.h"
#include "engine/routines/routine.h"
#include "engine/ui/label.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

class CurrencyToStringSo;
class ICurrencyChangeNotificationService;
class IStorageService;
class MainMenuContext;
class UiParticleWithTarget;
class WalletProvider;

// A label that shows one number through a format of its own, such as "<sprite=0> {0}".
class FormattedValueView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Write(std::string_view value) const;
    Label& GetLabel() const { return *_label; }

private:
    Ref<Label> _label;
    std::string _format = "{0}";
};

// One balance of the wallet, as the amount and the currency's sign.
class CurrencyLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Start() override;
    void Write(int value) const;

    CurrencyEnum _currency = CurrencyEnum::Gold;
    Ref<Label> _label;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<IStorageService> _storage;
};

// A wallet balance that counts up to a new value and shakes as it does.
class CurrencyCounterView : public FormattedValueView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    CurrencyCounterView(CurrencyEnum currency, bool autoUpdate, float shakeIntensity)
        : _currency(currency), _autoUpdate(autoUpdate), _shakeIntensity(shakeIntensity) {}

    void SetValue(int value) const { Write(std::to_string(value)); }
    void SetValue(int startValue, int newValue);

private:
    void Start() override;
    void OnDisable() override;
    Routine CountUp(int startValue, int newValue);
    Routine Shake();

    CurrencyEnum _currency;
    bool _autoUpdate;
    float _updateValueDuration = 0.2f;
    AnimationCurve _shakeSmoothingCurve;
    float _shakeIntensity;
    Ref<IStorageService> _storage;
    RoutineHandle _countUp, _shake;
};

class CoinsView : public CurrencyCounterView {
public:
    CoinsView() : CurrencyCounterView(CurrencyEnum::Gold, true, 0) {}

    void SetCoinsValue(int value) const { SetValue(value); }
    void SetCoinsValue(int startValue, int newValue) { SetValue(startValue, newValue); }
};

class KeysView : public CurrencyCounterView {
public:
    KeysView() : CurrencyCounterView(CurrencyEnum::Key, false, 20) {}

    void SetKeysValue(int value) const { SetValue(value); }
    void SetKeysValue(int startValue, int newValue) { SetValue(startValue, newValue); }
};

// The menu's gold, keys and dust. Rewards granted while it stands fly into them once no overlay is up; what was
// earned before it, such as a run's pay that its results counted up, shows at once.
class CurrenciesGroup : public Component {
public:
    struct CurrencyView {
        void Describe(Fields& fields);

        CurrencyEnum Currency = CurrencyEnum::Gold;
        Ref<Label> Label;
        Ref<UiParticleWithTarget> Particle;
    };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetValue(const CurrencyView& view, int amount) const;

private:
    void Start() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    Routine ShowNotifications();
    Routine FlyIn(const CurrencyView& view, int start, int target, float delay);

    bool _showLabelOnNotification = true;
    CurrencyView _gold, _keys, _dust;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    float _attractDuration = 0.5f;
    Ref<ICurrencyChangeNotificationService> _currencyChangeNotifications;
    Ref<MainMenuContext> _mainMenuContext;
    Ref<IStorageService> _storage;
    bool _didSubscribe = false;
};

// Hours, minutes and seconds, as 01:02:03. Whole days are left out.
class TimeSpanView : public FormattedValueView {
public:
    void Setup(TimeSpan timeSpan);
};

} // namespace dravelund
