// The main program's fuel library file (".flc") and the fuel-cost loader
// that the core calls back through (NFUELLD) to fill its library from one.
//
// The file is a little-endian archive: the version (float, 1.0), the rates
// (an archive count, every record as an archived object: the new-class tag
// 0xFFFF, schema 0, the class name "CFuelCostData" before the first and the
// class-index tag 0x8001 before each later one, each followed by its
// fields; then the count of live records and their fields again, without
// tags), the default rate identifier of each fuel type (count, uint32s),
// the read-only flag (int32) and the next identifier (int16).
#include "rt/std_common.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/blocks/host_fields.h"
#include "qor/econ.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace qor {
namespace {

constexpr const char* kClassName = "CFuelCostData";
constexpr std::size_t kMaxFuelLibraryBytes = std::size_t(4) << 20;

struct Writer {
    std::string out;
    template <class T>
    void put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out.append(b, sizeof(T));
    }
    void count(std::uint32_t n) {
        if (n < 0xFFFF) {
            put<std::uint16_t>(std::uint16_t(n));
        } else {
            put<std::uint16_t>(0xFFFF);
            put<std::uint32_t>(n);
        }
    }
    void text(const std::string& s) {
        const std::size_t n = s.size();
        if (n < 255) {
            put<std::uint8_t>(std::uint8_t(n));
        } else if (n < 0xFFFE) {
            put<std::uint8_t>(0xFF);
            put<std::uint16_t>(std::uint16_t(n));
        } else {
            put<std::uint8_t>(0xFF);
            put<std::uint16_t>(0xFFFF);
            put<std::uint32_t>(std::uint32_t(n));
        }
        out += s;
    }
    void fields(const FuelRate& r) {
        text(r.name);
        put<std::int32_t>(r.id);
        text(r.comment);
        put<std::int16_t>(r.units);
        put<std::int32_t>(r.fuel_type);
        put<float>(r.minimum_charge);
        put<float>(r.minimum_limit);
        for (float p : r.block_price) put<float>(p);
        for (float l : r.block_limit) put<float>(l);
    }
};

struct Reader {
    const std::string& in;
    std::size_t at = 0;
    bool ok = true;
    template <class T>
    T get() {
        T v{};
        if (!ok || in.size() - at < sizeof(T)) {
            ok = false;
            return v;
        }
        std::memcpy(&v, in.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
    std::uint32_t count() {
        const std::uint16_t n = get<std::uint16_t>();
        return n == 0xFFFF ? get<std::uint32_t>() : n;
    }
    std::string text() {
        std::uint32_t n = get<std::uint8_t>();
        if (n == 0xFF) {
            n = get<std::uint16_t>();
            if (n == 0xFFFF) n = get<std::uint32_t>();
        }
        if (!ok || in.size() - at < n) {
            ok = false;
            return {};
        }
        std::string s = in.substr(at, n);
        at += n;
        return s;
    }
    void fields(FuelRate& r) {
        r.name = text();
        r.id = get<std::int32_t>();
        r.comment = text();
        r.units = get<std::int16_t>();
        r.fuel_type = get<std::int32_t>();
        r.minimum_charge = get<float>();
        r.minimum_limit = get<float>();
        for (float& p : r.block_price) p = get<float>();
        for (float& l : r.block_limit) l = get<float>();
    }
};

}  // namespace

std::string fuel_library_bytes(const FuelLibrary& lib) {
    Writer w;
    w.put<float>(lib.version);
    const auto n = std::uint32_t(lib.rates.size());
    w.count(n);
    for (std::uint32_t k = 0; k < n; ++k) {
        if (k == 0) {
            w.put<std::uint16_t>(0xFFFF);
            w.put<std::uint16_t>(0);
            w.put<std::uint16_t>(std::uint16_t(std::strlen(kClassName)));
            w.out += kClassName;
        } else {
            w.put<std::uint16_t>(0x8001);
        }
        w.fields(lib.rates[k]);
    }
    w.count(n);
    for (const auto& r : lib.rates) w.fields(r);
    w.count(std::uint32_t(lib.default_rate_ids.size()));
    for (auto id : lib.default_rate_ids) w.put<std::uint32_t>(id);
    w.put<std::int32_t>(lib.read_only);
    w.put<std::int16_t>(lib.next_id);
    return w.out;
}

namespace {
bool parse_into(const std::string& bytes, FuelLibrary& lib, std::string& why);
}  // namespace

// A library that does not parse leaves an empty one, never part of a file.
bool parse_fuel_library(const std::string& bytes, FuelLibrary& lib, std::string& why) {
    FuelLibrary read;
    if (!parse_into(bytes, read, why)) {
        lib = FuelLibrary{};
        return false;
    }
    lib = std::move(read);
    return true;
}

namespace {
bool parse_into(const std::string& bytes, FuelLibrary& lib, std::string& why) {
    lib = FuelLibrary{};
    if (bytes.empty()) return true;  // an empty file is an empty library
    Reader r{bytes};
    lib.version = r.get<float>();
    if (!r.ok) {
        why = "the file ends before its version";
        return false;
    }
    if (!(lib.version <= 1.0f)) {
        why = "version " + std::to_string(lib.version) + " is newer than this program reads";
        return false;
    }
    const std::uint32_t n = r.count();
    // Each archived record takes at least 46 bytes: a count beyond the file
    // is damage, not a reason to allocate.
    if (!r.ok || n > bytes.size() / 40) {
        why = "the rate count is damaged";
        return false;
    }
    for (std::uint32_t k = 0; k < n && r.ok; ++k) {
        const std::uint16_t tag = r.get<std::uint16_t>();
        if (k == 0) {
            const std::uint16_t schema = r.get<std::uint16_t>();
            const std::uint16_t len = r.get<std::uint16_t>();
            if (tag != 0xFFFF || schema != 0 || len != std::strlen(kClassName) || bytes.size() - r.at < len ||
                bytes.compare(r.at, len, kClassName) != 0) {
                why = "the first rate is not a fuel-cost record";
                return false;
            }
            r.at += len;
        } else if (tag != 0x8001) {
            why = "rate " + std::to_string(k + 1) + " is not a fuel-cost record";
            return false;
        }
        FuelRate skipped;
        r.fields(skipped);
    }
    const std::uint32_t live = r.count();
    if (!r.ok || live > n) {
        why = "the count of live rates is damaged";
        return false;
    }
    lib.rates.resize(live);
    for (auto& rate : lib.rates) r.fields(rate);
    const std::uint32_t ids = r.count();
    if (!r.ok || ids > 64) {
        why = "the default rates are damaged";
        return false;
    }
    for (std::uint32_t k = 0; k < ids; ++k) lib.default_rate_ids.push_back(r.get<std::uint32_t>());
    lib.read_only = r.get<std::int32_t>();
    lib.next_id = r.get<std::int16_t>();
    if (!r.ok) {
        why = "the file ends early";
        lib = FuelLibrary{};
        return false;
    }
    return true;
}
}  // namespace

bool read_fuel_library(const std::string& native_path, FuelLibrary& lib, std::string& why) {
    // At most 80 fuels of a few hundred bytes: 4 MiB is far past any real
    // library and stops a device or a runaway file.
    // Read once while the file is unchanged: every house load reads it.
    std::shared_ptr<const std::string> bytes;
    if (!rt::read_regular_file_cached(native_path, kMaxFuelLibraryBytes, bytes, &why)) return false;
    return parse_fuel_library(*bytes, lib, why);
}

namespace {
// The library last parsed by the loader, with the file cache's bytes it came
// from, and how many times the loader parsed a library's bytes.
struct KeptLibrary {
    std::shared_ptr<const std::string> bytes;
    FuelLibrary lib;
    std::size_t parses = 0;
};
KeptLibrary& kept_library() {
    static KeptLibrary k;
    return k;
}
}  // namespace

namespace econ {
void reset_kept_fuel_library() { kept_library() = KeptLibrary{}; }
}  // namespace econ

std::size_t fuel_library_parses() { return kept_library().parses; }

void load_fuel_library_into_core(const char* file_name) {
    auto& F = FUELC01;
    auto& C = FUELC02;
    F.NUMFUEL = 0;
    if (!file_name) return;
    std::string why;
    // Every house load fills the blocks from the library; its bytes are
    // parsed again only when the file cache gives other bytes than those
    // parsed last (the file changed, or it is another file).  The blocks are
    // always filled again: another step may have changed them since.
    std::shared_ptr<const std::string> bytes;
    KeptLibrary& kept = kept_library();
    if (!rt::read_regular_file_cached(rt::resolve_path(file_name), kMaxFuelLibraryBytes, bytes, &why)) {
        WINMSG(" Fuel library not loaded: " + std::string(file_name) + ": " + why);
        return;
    }
    if (bytes != kept.bytes) {
        kept.bytes.reset();
        ++kept.parses;
        if (!parse_fuel_library(*bytes, kept.lib, why)) {
            WINMSG(" Fuel library not loaded: " + std::string(file_name) + ": " + why);
            return;
        }
        kept.bytes = std::move(bytes);
    }
    const FuelLibrary& lib = kept.lib;
    const int cap = F.NMAXFUEL >= 1 && F.NMAXFUEL <= 80 ? F.NMAXFUEL : 80;
    const int n = int(lib.rates.size()) < cap ? int(lib.rates.size()) : cap;
    for (int i = 1; i <= n; ++i) {
        const FuelRate& r = lib.rates[std::size_t(i - 1)];
        C.FUELNAM(i) = r.name;
        C.FUELDOC(i) = r.comment;
        F.FUELUNT(i) = r.units;
        // A type outside the five fuels (a damaged file) names none.
        F.FUELTYP(i) = r.fuel_type >= 0 && r.fuel_type <= 4 ? r.fuel_type + 1 : 0;
        F.FUELDAT(i, 1) = r.minimum_limit;
        F.FUELDAT(i, 2) = r.minimum_charge;
        for (int k = 0; k < 4; ++k) {
            F.FUELDAT(i, 3 + 2 * k) = r.block_limit[k];
            F.FUELDAT(i, 4 + 2 * k) = r.block_price[k];
        }
    }
    F.NUMFUEL = n;
}

void install_econ_steps() { set_fuel_cost_loader(&load_fuel_library_into_core); }

}  // namespace qor
