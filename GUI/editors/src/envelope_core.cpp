/*
 * Routes the editors' calculations through a table of replaceable functions, with default wrappers
 * around the calculation core. The wrappers copy the pages' zero-based arrays into the core's
 * one-based ones and fit text into 32-character fields, then hand back the results. User-defined
 * codes take a separate path, SendUserCodeToCore, which uses an installed step or else the house
 * document. Both the table and that step live in function-local statics, so a replacement affects
 * all later callers in the process.
 */
#include "rt/std_common.h"

#include "editors/envelope_core.h"

#include "doc/house_doc.h"
#include "qor/codes.h"
#include "qor/econ.h"
#include "qor/windows.h"

namespace {

EnvelopeCoreSteps default_steps() {
    EnvelopeCoreSteps s;
    s.ncallayx = [](std::array<int, 8>& ints, std::array<float, 8>& reals, int flag, const std::string& code,
                    const std::string& second, const std::string& third) {
        qor::CodeInts iv;
        qor::CodeReals rv;
        iv.fill(0);
        rv.fill(0);
        for (int i = 0; i < 8; ++i) iv(i + 1) = ints[std::size_t(i)], rv(i + 1) = reals[std::size_t(i)];
        const rt::int32 f = flag;
        qor::NCALLAYX(iv, rv, f, code, second, third);
        // The third real is the one result handed back; the caller's integers and other reals keep
        // the values they went in with.
        reals[2] = rv(3);
    };
    s.windowcalc = [](const std::string& field, int metric, float width, float height, float tilt, float parameter,
                      float& rsi, float& shgc, float& rating) {
        std::string f = field;
        // The core is told the text is 32 characters long, so a shorter name is padded with blanks
        // and a longer one is cut.
        f.resize(32, ' ');
        const rt::int32 m = metric;
        // The core may replace a tilt or a parameter out of its range: in
        // its own copies, never the page's.
        rt::real4 t = tilt, p = parameter, r = 0, s2 = 0, e = 0;
        // Height goes before width here, the reverse of this step's own parameter order; swapping
        // them would still compile.
        qor::WINDOWCALC(rt::TextRef(f.data(), 32), m, height, width, t, p, r, s2, e);
        rsi = r, shgc = s2, rating = e;
    };
    s.asterpass = [](const std::string& field, float rating) {
        std::string f = field;
        f.resize(32, ' ');
        const rt::int32 len = 32;
        rt::real4 limit = 0;
        rt::int32 status = 0;
        return static_cast<int>(qor::ASTERPASS(rt::TextRef(f.data(), 32), len, rating, limit, status));
    };
    s.spce03 = [](int function, std::array<int, 16>& ints, std::array<float, 16>& reals) {
        rt::FArray<rt::int32, 16> iv;
        rt::FArray<rt::real4, 16> rv;
        for (int i = 0; i < 16; ++i) iv(i + 1) = ints[std::size_t(i)], rv(i + 1) = reals[std::size_t(i)];
        const rt::int32 f = function;
        qor::SPCE03(f, iv, rv);
        // Both arrays are copied back whole, unlike in ncallayx, so the caller's inputs are
        // overwritten with whatever the core left there.
        for (int i = 0; i < 16; ++i) ints[std::size_t(i)] = iv(i + 1), reals[std::size_t(i)] = rv(i + 1);
    };
    return s;
}

}  // namespace

EnvelopeCoreSteps& envelope_core_steps() {
    static EnvelopeCoreSteps steps = default_steps();
    return steps;
}

// An empty member falls back to the default and not to the step installed before, so two calls
// that each replace one step do not add up.
void set_envelope_core_steps(const EnvelopeCoreSteps& steps) {
    EnvelopeCoreSteps& s = envelope_core_steps();
    const EnvelopeCoreSteps d = default_steps();
    s.ncallayx = steps.ncallayx ? steps.ncallayx : d.ncallayx;
    s.windowcalc = steps.windowcalc ? steps.windowcalc : d.windowcalc;
    s.asterpass = steps.asterpass ? steps.asterpass : d.asterpass;
    s.spce03 = steps.spce03 ? steps.spce03 : d.spce03;
}

void reset_envelope_core_steps() { envelope_core_steps() = default_steps(); }

namespace {
UserCodeStep& user_code_step() {
    static UserCodeStep step;
    return step;
}
}  // namespace

void set_user_code_step(UserCodeStep step) { user_code_step() = std::move(step); }

// An installed step is asked first and receives the house even when it is null. Otherwise a null
// house returns the key with found false, and found becomes true only if the document's text
// differs from the key.
std::string SendUserCodeToCore(CHouseDoc* house, const std::string& key, int codeType, bool& found) {
    found = false;
    if (user_code_step()) return user_code_step()(house, key, codeType, found);
    if (!house) return key;
    const std::string text = house->TransferCodeToCore(CString(key), codeType);
    found = text != key;
    return text;
}
