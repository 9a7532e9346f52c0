// The game's way to the preference store: static calls on the store the app (or
// a test) installed, or on an in-memory store until one is.
#pragma once
#include <memory>
#include <string>

#include "platform/services/PreferenceStore.h"

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static PreferenceStore& Store();
    // Makes `store` the current one and hands back the one it replaces (empty
    // when none was made yet); an empty `store` goes back to a fresh in-memory one.
    static std::unique_ptr<PreferenceStore> Install(std::unique_ptr<PreferenceStore> store);
};
