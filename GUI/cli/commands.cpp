#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "qor/blocks/all.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace cli {

static std::vector<Option>& registry() {
    static std::vector<Option> r;
    return r;
}
static int (*&default_slot())(Context&) {
    static int (*d)(Context&) = nullptr;
    return d;
}

Registration::Registration(Option o) { registry().push_back(std::move(o)); }
const std::vector<Option>& options() { return registry(); }
DefaultAction::DefaultAction(int (*run)(Context&)) { default_slot() = run; }
int (*default_action())(Context&) { return default_slot(); }

bool parse_int(const std::string& text, long lo, long hi, long& out) {
    // Digits with an optional minus sign, nothing else (no blanks, no "+").
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first || text.find_first_not_of("0123456789", first) != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool use_user_folder(const Context& ctx) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (rt::path_inside(ctx.user_data, ctx.data)) {
        std::fprintf(stderr, "ruvovar: your data folder %s lies in the program folder, which is never written\n",
                     ctx.user_data.c_str());
        return false;
    }
    fs::create_directories(ctx.user_data, ec);
    if (!fs::is_directory(ctx.user_data)) {
        std::fprintf(stderr, "ruvovar: cannot use the data folder %s\n", ctx.user_data.c_str());
        return false;
    }
    // Everything the commands write goes here: a folder that takes no file
    // (read only, full) is said to be so before anything is calculated.
    std::string why;
    if (!rt::folder_writable(ctx.user_data, &why)) {
        std::fprintf(stderr, "ruvovar: your data folder %s cannot be written (%s)\n", ctx.user_data.c_str(),
                     why.c_str());
        return false;
    }
    qor::FILNAM.HFILES(7) = rt::to_stored_path(fs::absolute(ctx.user_data, ec).string());
    qor::FIXPATH(qor::FILNAM.HFILES(7));
    return true;
}

bool check_save_target(const Context& ctx, const std::string& target) {
    const std::string why = rt::save_target_problem(target, ctx.data);
    if (why.empty()) return true;
    std::fprintf(stderr, "ruvovar: not saved: %s\n", why.c_str());
    return false;
}

std::string copy_house_in(const Context& ctx, const std::string& given, const std::string& stem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string house = fs::absolute(given, ec).lexically_normal().string();
    if (!fs::is_regular_file(house, ec)) {
        std::fprintf(stderr, "ruvovar: %s: no such house data file\n", house.c_str());
        return "";
    }
    const fs::path folder(ctx.user_data);
    const std::string name = stem.empty() ? fs::path(house).stem().string() : stem;
    fs::path target = folder / (name + ".hdf");
    if (fs::equivalent(house, target, ec)) return target.string();
    for (int k = 1; fs::exists(target, ec) && k < 10000; ++k)
        target = folder / (name + "-" + std::to_string(k) + ".hdf");
    ec = rt::copy_file_whole(house, target);  // never a cut copy
    if (ec) {
        std::fprintf(stderr, "ruvovar: %s could not be copied into your data folder (%s)\n", house.c_str(),
                     ec.message().c_str());
        return "";
    }
    return target.string();
}

}  // namespace cli
