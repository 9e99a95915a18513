/*
 * Keeps what the runs share in one static State, handed out by reference through st(). Figures
 * stored for a report file are found again through file_key, so writer and reader must both use
 * it. LabelKeep packs the unit labels into one byte string when built and writes them back on
 * restore.
 */
#include "rt/std_common.h"

#include "runs_state.h"

#include <cstring>
#include <filesystem>

#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"

#include "home_table.h"
#include "qor/runs.h"

namespace qor {
namespace runsst {
State& st() {
    static State s;
    return s;
}

namespace {
template <class T>
void put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}
template <class T>
std::size_t get(const std::string& in, std::size_t at, T& v) {
    std::memcpy(reinterpret_cast<char*>(&v), in.data() + at, sizeof(T));
    return at + sizeof(T);
}
}  // namespace

LabelKeep::LabelKeep() {
    put(bytes_, JUSTIFYDLG);
    put(bytes_, REPTCHC.MIH);
    put(bytes_, REPTCHC.TMARK);
    put(bytes_, CTLCHR.DEGCFF);
}

void LabelKeep::restore() const {
    // The bytes carry no marks between fields, so the order and types here must match the
    // constructor exactly.
    std::size_t at = 0;
    at = get(bytes_, at, JUSTIFYDLG);
    at = get(bytes_, at, REPTCHC.MIH);
    at = get(bytes_, at, REPTCHC.TMARK);
    get(bytes_, at, CTLCHR.DEGCFF);
}
}  // namespace runsst

void set_home_report_folder(const std::string& stored_folder) { runsst::st().home_folder = stored_folder; }

std::string runsst::file_key(const std::string& native_path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(native_path, ec), ec);
    // If the path cannot be resolved it serves as the key unchanged, so lookups still work for the
    // same spelling.
    return ec ? native_path : p.lexically_normal().string();
}

float wood_cords_per_kwh() {
    const auto& S = SUMMR1;
    double energy = 0;
    for (int e = 1; e <= 22; ++e)
        if (S.JFUEL(e) == 5 && S.FULSUM(e) > 0.00001f && S.PTRS(e) >= 1 && S.PTRS(e) <= 4) energy += S.FULSUM(e);
    const double cords = S.FULCON(5, 5);
    // Cords a unit of the house's energy (MJ, or million Btu in feet),
    // then a kWh of it.
    const double per_unit = energy > 0 && cords > 0 ? cords / energy : double(S.FCVRT(5));
    const char u = RAWCHR.IUNITS()[0];
    return float(per_unit * unit_facts::report_energy_per_kwh(u != 'I' && u != 'U'));
}

float home_report_wood_cords_per_kwh(const std::string& native_path) {
    const auto& m = runsst::st().home_wood_cords;
    const auto it = m.find(runsst::file_key(native_path));
    return it == m.end() ? 0.0f : it->second;
}

void reset_runs_state() {
    // Assigns over the same object, so references from st() stay valid.
    runsst::st() = runsst::State{};
    reset_home_table();
}

}  // namespace qor
