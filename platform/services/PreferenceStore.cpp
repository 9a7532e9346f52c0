/*
 * Answers reads from a map and tracks what the file behind it has yet to receive. Setters change
 * values_ and note the key in changed_; DeleteAll empties both and sets cleared_. Save turns these
 * marks into one PreferenceFile::Write and resets them only after it succeeds. Without a file_ the
 * same code runs purely in memory.
 */
#include "platform/services/PreferenceStore.h"

#include <vector>

#include "platform/engine/Log.h"
#include "platform/services/PreferenceFile.h"

PreferenceStore::PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->path_ = file;
    PreferenceFile::Opened opened = PreferenceFile::Open(file);
    store->file_ = std::move(opened.file);
    store->values_ = std::move(opened.values);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

PreferenceStore::~PreferenceStore() {
    Save();
}

template <class T>
const T* PreferenceStore::Find(const std::string& key) const {
    // A value of another type counts as absent: after SetInt("a", 3), GetFloat("a") gives the
    // default although HasKey is true.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

void PreferenceStore::Put(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed_.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    changed_.clear();
    // With a=1 and b=2 in the file, DeleteAll and then SetInt("a", 5) makes the next Save remove
    // both rows and write a=5 alone.
    cleared_ = true;
}

bool PreferenceStore::Save() {
    if (!file_) return true;
    if (!cleared_ && changed_.empty()) return true;
    std::vector<PreferenceFile::Entry> entries;
    entries.reserve(changed_.size());
    // The lookup cannot miss, as Put adds a key to both containers and DeleteAll empties both. The
    // entries point into them, so neither may change before Write returns.
    for (const std::string& key : changed_) entries.emplace_back(&key, &values_.at(key));
    std::string error;
    if (!file_->Write(cleared_, entries, error)) {
        if (!saveFailureReported_)
            Debug::LogError("Preference store " + path_.string() + " could not be saved (" + error +
                            "); the changes are kept in memory");
        // Further failures stay out of the log until a save succeeds. The marks are kept, so the
        // next Save sends everything again.
        saveFailureReported_ = true;
        return false;
    }
    changed_.clear();
    cleared_ = false;
    saveFailureReported_ = false;
    return true;
}

void PreferenceStore::Close() {
    // Saving must come first, since Save writes nothing once file_ is gone.
    Save();
    file_.reset();
}
