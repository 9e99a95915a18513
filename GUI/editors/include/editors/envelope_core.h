// The core routines the envelope editors call while the user edits: the
// effective resistance of a construction code, a window code's values and
// the standard's window test, and the air-tightness set-up.  Each goes
// through a replaceable step (the core's routine by default) so that tests
// record exactly what a page sends.
#pragma once
#include <array>
#include <functional>
#include <string>

class CHouseDoc;

struct EnvelopeCoreSteps {
    // NCALLAYX: eight integers, eight reals (the third receives the
    // effective RSI), the flag argument and the three 32-character code
    // fields.
    std::function<void(std::array<int, 8>& ints, std::array<float, 8>& reals, int flag, const std::string& code,
                       const std::string& second, const std::string& third)>
        ncallayx;
    // WINDOWCALC: the 32-character code field, metric flag, width, height,
    // tilt and leakage parameter; RSI, SHGC and energy rating out.
    std::function<void(const std::string& field, int metric, float width, float height, float tilt, float parameter,
                       float& rsi, float& shgc, float& rating)>
        windowcalc;
    // ASTERPASS: non-zero when the code's rating passes.
    std::function<int(const std::string& field, float rating)> asterpass;
    // SPCE03 with the function number; the arrays are 1-based in the core,
    // 0-based here.
    std::function<void(int function, std::array<int, 16>& ints, std::array<float, 16>& reals)> spce03;
};

EnvelopeCoreSteps& envelope_core_steps();
void set_envelope_core_steps(const EnvelopeCoreSteps& steps);
void reset_envelope_core_steps();

// A user-defined code ("D" and a number) sent into the core's code blocks:
// from the code library, then from the house's own code list; the text
// under which the core knows it, `found` false when neither holds it.  The
// program installs the code library's service; until then only the
// house's own list is asked.
using UserCodeStep = std::function<std::string(CHouseDoc* house, const std::string& key, int codeType, bool& found)>;
void set_user_code_step(UserCodeStep step);
std::string SendUserCodeToCore(CHouseDoc* house, const std::string& key, int codeType, bool& found);
