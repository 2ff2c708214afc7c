#pragma once

#include "engine/content/asset.h"
#include "engine/ui/pointer.h"

namespace dravelund {

namespace engine {
class Button;
class Label;
class RectTransform;
} // namespace engine
class AbilityData;
class AudioClipData;
class InventoryElement;
class JoystickButton;
class MusicClipSo;
class ToggleButton;

// Music, sound and vibration, saved as soon as they change.
class GuiMainMenuSettingsScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScreen();
    void HideScreen();

private:
    void Awake() override;
    void OnEnable() override;

    Ref<GameObject> _screenRoot;
    Ref<ToggleButton> _musicButton, _sfxButton, _vibrationButton;
};

// Whether the movement joystick follows the finger or stays put, each choice shown by a hand. It starts hidden.
class JoystickSettingsScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScreen();
    void HideScreen();

private:
    void Awake() override;
    void Choose(bool canFollowPointer, bool followIsSelected);

    Ref<JoystickButton> _joystickCanFollow, _joystickNoCanFollow;
    Ref<GameObject> _root;
};

// One ability of a finished run: its picture, name, damage and time owned.
class AbilityPrefab : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::string& name, const std::string& usageTimeString, int damageDeal,
               const AbilityData& abilityData);
    float Height() const;

private:
    Ref<Label> _nameText, _damageText, _usageTimeText;
    Ref<InventoryElement> _inventoryElement;
    Ref<RectTransform> _root;
};

// A sound as a usable button is pressed, before the click is complete.
class AudioOnButtonClick : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}

private:
    Ref<Button> _button; // Else the one on its own object.
    AssetRef<AudioClipData> _audioClip;
};

// The caption of the track that plays. It shows only while the music is switched on, and follows the switch.
class MusicClipDescription : public Component {
public:
    void Describe(Fields& fields) override;
    void Configure(const MusicClipSo& clip);

private:
    void Awake() override;

    Ref<Label> _clipNameLabel;
};

} // namespace dravelund
