#include "runs_state.h"

#include <cstring>

#include "qor/blocks/all.h"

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
    std::size_t at = 0;
    at = get(bytes_, at, JUSTIFYDLG);
    at = get(bytes_, at, REPTCHC.MIH);
    at = get(bytes_, at, REPTCHC.TMARK);
    get(bytes_, at, CTLCHR.DEGCFF);
}
}  // namespace runsst

void set_home_report_folder(const std::string& stored_folder) { runsst::st().home_folder = stored_folder; }

void reset_runs_state() {
    runsst::st() = runsst::State{};
    reset_home_table();
}

}  // namespace qor
