#pragma once

#include "core/events/notification.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

#include <memory>

namespace dravelund {

namespace engine {
class Sprite;
}

// A toast authored as an asset. Each shows for the same time.
class BaseNotificationData : public Asset, public INotification {
public:
    static constexpr float Duration = 4; // Seconds of engine time.

    // For ShowNotificationEvent: the asset outlives every holder.
    std::shared_ptr<INotification> Share() const;
};

// A line of text.
class TextNotification : public BaseNotificationData {
public:
    void Describe(Fields& fields) override;

    // In the language of the moment.
    std::string Text() const { return _textKey.GetString(); }
    engine::Color Color() const { return _color; }

private:
    LocalizationKey _textKey;
    engine::Color _color = engine::Color::White;
};

// The name of a stage event, with its icon.
class EventNotification : public BaseNotificationData {
public:
    void Describe(Fields& fields) override;

    std::string Text() const { return _textKey.GetString(); }
    AssetRef<Sprite> Icon() const { return _icon; }
    engine::Color Color() const { return _color; }

private:
    LocalizationKey _textKey;
    AssetRef<Sprite> _icon;
    engine::Color _color = engine::Color::White;
};

} // namespace dravelund
