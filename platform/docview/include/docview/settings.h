// Settings stores: named keys holding string values, in place of the
// desktop registry.  A key is a path of levels separated by "\"
// ("software\Microsoft\Internet Explorer\PageSetup"); levels and value
// names compare without regard to case.  The store in force is injectable:
// tests install an in-memory store, the program a profile file in the
// user's data folder.  Nothing here touches a desktop-wide setting.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace dv {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Opens a key, creating it (and the levels above it) when `create` is
    // set; false when it cannot be opened or created.
    virtual bool open_key(const std::string& key, bool create) = 0;
    // The value of an entry of an existing key; nothing when either is
    // missing.
    virtual std::optional<std::string> get(const std::string& key, const std::string& entry) const = 0;
    // Sets an entry of a key (created when missing); false when not stored.
    virtual bool set(const std::string& key, const std::string& entry, const std::string& value) = 0;
    // Deletes an entry, or a whole key with its entries and sub-keys.
    virtual bool erase_value(const std::string& key, const std::string& entry) = 0;
    virtual bool erase_key(const std::string& key) = 0;
};

// Keys and values held in memory.  `locked` makes every open and write
// fail (a store whose keys cannot be opened).
class MemorySettings : public SettingsStore {
public:
    bool locked = false;
    bool open_key(const std::string& key, bool create) override;
    std::optional<std::string> get(const std::string& key, const std::string& entry) const override;
    bool set(const std::string& key, const std::string& entry, const std::string& value) override;
    bool erase_value(const std::string& key, const std::string& entry) override;
    bool erase_key(const std::string& key) override;
    // Number of entries held under all keys (tests).
    std::size_t size() const;

protected:
    // Lower-cased key -> (lower-cased entry -> value).
    std::map<std::string, std::map<std::string, std::string>> keys_;
};

// A profile file of sections ("[section]") and entries ("name=value");
// the key is the section name.  The file is read at the start, and again
// at every write: a write changes the one entry (or key) it names in the
// file as it is then, with the file locked against the writes of other
// programs, and replaces the file whole through a temporary file, so
// what other programs (another desktop, a command run meanwhile) wrote is
// kept, and a failed write leaves the old file intact.  After a write the
// store holds what the file holds.  The file is read only when it is a
// regular file of at most kMaxBytes; one that is there but cannot be read
// so is never written over (every write fails).  A key or entry the file
// could not hold as it is (a line end, brackets, "=" in an entry) is
// refused.
class ProfileFileSettings : public MemorySettings {
public:
    explicit ProfileFileSettings(std::string path);
    bool set(const std::string& key, const std::string& entry, const std::string& value) override;
    bool erase_value(const std::string& key, const std::string& entry) override;
    bool erase_key(const std::string& key) override;
    const std::string& path() const { return path_; }
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 20;

private:
    ProfileFileSettings() = default;  // an empty store, no file
    void parse(const std::string& text);
    std::string text() const;
    // Applies `change` to the file's keys as they are now and writes them
    // back; true when the file was written (or held the result already).
    // `change` is applied to this store as well.
    bool change_file(const std::function<bool(MemorySettings&)>& change);
    std::string path_;
    bool unreadable_ = false;  // there, but not read: never written over
    // Names as written, by lower-cased key, and by lower-cased key and entry.
    std::map<std::string, std::string> shown_keys_;
    std::map<std::pair<std::string, std::string>, std::string> shown_entries_;
};

// The store in force (an in-memory store unless replaced).
SettingsStore& settings();
// Install a store; nullptr restores the built-in in-memory store.  Returns
// the previous one.
SettingsStore* set_settings(SettingsStore* s);

}  // namespace dv
