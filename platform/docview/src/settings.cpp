#include "rt/std_common.h"

#include "docview/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <sstream>

#include "rt/files.h"
#include "rt/paths.h"

namespace dv {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "a\\b\\" and "A\\B" name one key.
std::string norm_key(const std::string& key) {
    std::string k = lower(key);
    std::replace(k.begin(), k.end(), '/', '\\');
    while (!k.empty() && k.back() == '\\') k.pop_back();
    while (!k.empty() && k.front() == '\\') k.erase(k.begin());
    return k;
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

MemorySettings& builtin() {
    static MemorySettings s;
    return s;
}

SettingsStore*& current() {
    static SettingsStore* s = &builtin();
    return s;
}

}  // namespace

bool MemorySettings::open_key(const std::string& key, bool create) {
    if (locked) return false;
    std::string k = norm_key(key);
    if (keys_.count(k)) return true;
    if (!create) return false;
    // The levels above are created with it.
    for (std::size_t p = k.find('\\'); p != std::string::npos; p = k.find('\\', p + 1)) keys_[k.substr(0, p)];
    keys_[k];
    return true;
}

std::optional<std::string> MemorySettings::get(const std::string& key, const std::string& entry) const {
    if (locked) return std::nullopt;
    auto k = keys_.find(norm_key(key));
    if (k == keys_.end()) return std::nullopt;
    auto e = k->second.find(lower(entry));
    if (e == k->second.end()) return std::nullopt;
    return e->second;
}

bool MemorySettings::set(const std::string& key, const std::string& entry, const std::string& value) {
    if (!open_key(key, true)) return false;
    keys_[norm_key(key)][lower(entry)] = value;
    return true;
}

bool MemorySettings::erase_value(const std::string& key, const std::string& entry) {
    if (locked) return false;
    auto k = keys_.find(norm_key(key));
    if (k == keys_.end()) return false;
    return k->second.erase(lower(entry)) != 0;
}

bool MemorySettings::erase_key(const std::string& key) {
    if (locked) return false;
    std::string k = norm_key(key);
    bool found = false;
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it->first == k || it->first.rfind(k + "\\", 0) == 0) {
            it = keys_.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

std::size_t MemorySettings::size() const {
    std::size_t n = 0;
    for (const auto& [k, v] : keys_) n += v.size();
    return n;
}

ProfileFileSettings::ProfileFileSettings(std::string path) : path_(std::move(path)) {
    const std::string file = rt::resolve_path(path_);
    // A settings file: no other writer replaces it.
    rt::note_settings_file(file);
    std::string text;
    std::error_code ec;
    if (!rt::read_regular_file(file, kMaxBytes, text)) {
        // A missing file is an empty profile; anything else there stays
        // as it is.  A file that was missing at the read and is there now
        // was made meanwhile by another program (the empty file that holds
        // its lock, or what it wrote): still a new profile, since every
        // write reads the file again under the lock.  (A link to nothing
        // is there but does not read.)
        const int err = errno;
        const std::filesystem::file_type type = std::filesystem::symlink_status(file, ec).type();
        unreadable_ = type != std::filesystem::file_type::not_found &&
                      !(err == ENOENT && type == std::filesystem::file_type::regular);
        return;
    }
    parse(text);
}

void ProfileFileSettings::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t.front() == '[' && t.back() == ']') {
            section = trim(t.substr(1, t.size() - 2));
            shown_keys_[norm_key(section)] = section;
            keys_[norm_key(section)];
            continue;
        }
        auto eq = t.find('=');
        if (eq == std::string::npos || section.empty()) continue;
        std::string name = trim(t.substr(0, eq));
        shown_entries_[{norm_key(section), lower(name)}] = name;
        keys_[norm_key(section)][lower(name)] = trim(t.substr(eq + 1));
    }
}

std::string ProfileFileSettings::text() const {
    std::ostringstream out;
    for (const auto& [k, entries] : keys_) {
        auto shown = shown_keys_.find(k);
        out << '[' << (shown != shown_keys_.end() ? shown->second : k) << "]\n";
        for (const auto& [e, v] : entries) {
            auto n = shown_entries_.find({k, e});
            out << (n != shown_entries_.end() ? n->second : e) << '=' << v << '\n';
        }
    }
    return out.str();
}

bool ProfileFileSettings::change_file(const std::function<bool(MemorySettings&)>& change) {
    if (unreadable_) return false;
    ProfileFileSettings now;
    const rt::OwnWrite own(rt::resolve_path(path_));
    const bool written = rt::update_file(rt::resolve_path(path_), kMaxBytes, [&](std::string& bytes) {
        now = ProfileFileSettings();
        now.parse(bytes);
        if (!change(now)) return false;
        // The names as this store writes them, for those the file did not
        // hold yet.
        for (const auto& [k, shown] : shown_keys_)
            if (now.keys_.count(k)) now.shown_keys_.emplace(k, shown);
        for (const auto& [ke, shown] : shown_entries_)
            if (auto k = now.keys_.find(ke.first); k != now.keys_.end() && k->second.count(ke.second))
                now.shown_entries_.emplace(ke, shown);
        bytes = now.text();
        return true;
    });
    if (!written) {
        // The store in force keeps the change for this run.
        change(*this);
        return false;
    }
    // What the file holds now, with what other programs wrote meanwhile;
    // a key only opened here (no entries, never written) stays open.
    for (const auto& [k, entries] : keys_)
        if (entries.empty() && !now.keys_.count(k)) now.keys_[k];
    for (const auto& [k, shown] : shown_keys_)
        if (now.keys_.count(k)) now.shown_keys_.emplace(k, shown);
    keys_ = std::move(now.keys_);
    shown_keys_ = std::move(now.shown_keys_);
    shown_entries_ = std::move(now.shown_entries_);
    return true;
}

bool ProfileFileSettings::set(const std::string& key, const std::string& entry, const std::string& value) {
    // What the file's lines could not hold as it is: a line end anywhere,
    // brackets in a section name, "=" or brackets in an entry name, blanks
    // around either (the reader trims them).
    auto plain = [](const std::string& s, const char* bad) {
        return !s.empty() && s.find_first_of(bad) == std::string::npos && trim(s) == s;
    };
    if (unreadable_ || value.find_first_of("\r\n") != std::string::npos || !plain(key, "[]\r\n") ||
        !plain(entry, "=[]\r\n") || entry[0] == ';')
        return false;
    shown_keys_.emplace(norm_key(key), key);
    shown_entries_.emplace(std::make_pair(norm_key(key), lower(entry)), entry);
    return change_file([&](MemorySettings& s) { return s.MemorySettings::set(key, entry, value); });
}

bool ProfileFileSettings::erase_value(const std::string& key, const std::string& entry) {
    // Found here or in the file as it is now.
    bool found = MemorySettings::get(key, entry).has_value();
    const bool written = change_file([&](MemorySettings& s) {
        if (s.MemorySettings::erase_value(key, entry)) found = true;
        return true;
    });
    return found && written;
}

bool ProfileFileSettings::erase_key(const std::string& key) {
    bool found = MemorySettings::open_key(key, false);
    const bool written = change_file([&](MemorySettings& s) {
        if (s.MemorySettings::erase_key(key)) found = true;
        return true;
    });
    return found && written;
}

SettingsStore& settings() { return *current(); }

SettingsStore* set_settings(SettingsStore* s) {
    SettingsStore* prev = current();
    current() = s ? s : &builtin();
    return prev;
}

}  // namespace dv
