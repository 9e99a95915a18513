// The keyed lists of the program's resources: every "@text N" names list
// whose "@text N+1" holds as many keys, read from the files of a folder
// whose names end in `suffix` (".en.txt", ".fr.txt").
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"

namespace coretest {

// List number -> (key -> name).
inline std::map<int, std::map<int, std::string>> resource_lists(const std::filesystem::path& folder,
                                                                const std::string& suffix) {
    std::map<int, std::string> texts;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!name.ends_with(suffix)) continue;
        std::istringstream in(read_file(e.path()));
        int pending = 0;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("@text ", 0) == 0) {
                pending = std::atoi(line.c_str() + 6);
                continue;
            }
            if (pending && !line.empty() && line[0] == '|') texts[pending] = line.substr(1);
            pending = 0;
        }
    }
    auto split = [](const std::string& s) {
        std::vector<std::string> v;
        std::istringstream in(s);
        for (std::string one; std::getline(in, one, ';');) v.push_back(one);
        return v;
    };
    std::map<int, std::map<int, std::string>> lists;
    for (const auto& [n, body] : texts) {
        auto keys = texts.find(n + 1);
        if (keys == texts.end()) continue;
        const auto names = split(body), k = split(keys->second);
        if (names.size() != k.size()) continue;
        for (std::size_t i = 0; i < k.size(); ++i) lists[n][std::atoi(k[i].c_str())] = names[i];
    }
    return lists;
}

}  // namespace coretest
