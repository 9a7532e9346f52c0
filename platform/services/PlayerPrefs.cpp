/*
 * Forwards the static preference calls to the one store held by Installed. Each call goes through
 * Store, which creates an in-memory store when none is held, so code may read and write before the
 * app installs a file. Values set before that stay in the store that Install hands back; they are
 * not copied to the new one.
 */
#include "platform/services/PlayerPrefs.h"

#include "platform/engine/Log.h"

namespace {
std::unique_ptr<PreferenceStore>& Installed() {
    // The console is made first so it outlives the store: a store still
    // installed at exit saves then, and may need to report a failure.
    static const bool consoleFirst = [] {
        Console::RemoveSink(Console::AddSink([](LogLevel, const std::string&) {}));
        return true;
    }();
    (void)consoleFirst;
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Installed();
    if (!store) store = PreferenceStore::InMemory();
    return *store;
}

std::unique_ptr<PreferenceStore> PlayerPrefs::Install(std::unique_ptr<PreferenceStore> store) {
    // After the swap the parameter holds the old store, so a caller that drops the result destroys
    // it, and its destructor saves it.
    std::swap(Installed(), store);
    return store;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}
