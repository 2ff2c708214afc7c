#pragma once

#include "engine/base/namespaces.h"

#include <string>

namespace dravelund::engine {

// Small values by key, kept in the data folder. Changes are written at the end of the frame. A value of another type
// than the one asked for reads as the default.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes now, if anything has changed. A failure is logged.
    static void Save();
};

} // namespace dravelund::engine
