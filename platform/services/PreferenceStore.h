// The preference store: integer, float and string values by key. Values live in
// memory; each save writes the changes since the last one to a SQLite file in
// one transaction, so a crash loses at most the unsaved writes.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

class PreferenceFile;

class PreferenceStore {
public:
    // Opens the file, creating it and its directory when missing. Never fails:
    // a damaged file is set aside (its name plus ".corrupt-" and a time stamp)
    // and the store starts empty; a file or directory that cannot be used is
    // reported once and the store lives in memory for this run.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store without a file (the one in use before the app sets one up).
    static std::unique_ptr<PreferenceStore> InMemory();
    ~PreferenceStore();  // saves first
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key held with another type reads as the default, like an absent one.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // A write replaces the key's value and its type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteAll();

    // Writes every change since the last save in one transaction. False when the
    // file would not take them (reported once); they stay here for the next save.
    bool Save();
    // Saves and lets go of the file; later writes stay in memory.
    void Close();

    bool IsPersistent() const { return file_ != nullptr; }
    // The file this store was opened on (empty for an in-memory store).
    const std::filesystem::path& Path() const { return path_; }
    size_t Count() const { return values_.size(); }

    using Value = std::variant<int, float, std::string>;

private:
    PreferenceStore();
    template <class T>
    const T* Find(const std::string& key) const;
    void Put(const std::string& key, Value value);

    std::filesystem::path path_;
    std::unique_ptr<PreferenceFile> file_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;  // keys written since the last save
    bool cleared_ = false;           // DeleteAll since the last save
    bool saveFailureReported_ = false;
};
