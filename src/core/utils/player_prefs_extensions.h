#pragma once

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/storage/player_prefs.h"

// Flags and whole records in the preferences.
namespace dravelund::PlayerPrefsExtensions {

inline void SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value);
}

inline bool GetBool(const std::string& key, bool defaultValue = false) {
    return PlayerPrefs::GetInt(key, defaultValue) == 1;
}

// As JSON.
template <class T>
void SetObject(const std::string& key, const T& object) {
    PlayerPrefs::SetString(key, ToJson(object));
}

// A stored text that cannot be read is logged, and answered with the default.
template <class T>
T GetObject(const std::string& key, T defaultValue = {}) {
    const std::string json = PlayerPrefs::GetString(key);
    if (json.empty()) return defaultValue;
    try {
        if (std::optional<T> object = FromJson<std::optional<T>>(json)) return std::move(*object);
        throw Error("Could not convert {0} to {1}", json, TypeName<T>());
    } catch (...) {
        Log::Exception();
        return defaultValue;
    }
}

} // namespace dravelund::PlayerPrefsExtensions
