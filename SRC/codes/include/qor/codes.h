// Construction codes and layers: a construction code turned into its layer
// list (slots of CODAT1/CODAT2), the effective thermal resistance (RSI) of
// above-grade assemblies and of basement walls and floors, the material
// table lookup, and the component lists and descriptions of the basement
// insulation configurations.
//
// Every routine takes its arguments by reference.  Texts the routines only
// read are std::string_view: a code is blank-padded to 32 characters by the
// routine itself when the caller's field is shorter, and never read beyond
// the caller's length.  No routine ends the process: a failure is a
// negative resistance after a message, or a status.
#pragma once
#include <string_view>

#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// Argument arrays of the resistance routines (16 elements each; the
// routines read and write the elements their descriptions name).
using CodeInts = rt::FArray<rt::int32, 16>;
using CodeReals = rt::FArray<rt::real4, 16>;
// The basement codes of NBSMLAY: (1) wall code, (2) exterior insulation
// code, (3) floor code, 10 characters each.
using BasementCodes = rt::FArray<rt::FText<10>, 4>;
using ConfigList = rt::FArray<rt::int32, 8>;
using ConfigLines = rt::FArray<rt::FText<80>, 9>;

// ---------------------------------------------------------------------------
// Material table and layer lists
// ---------------------------------------------------------------------------

// RSI per mm of a material code ("MLA17"; characters 1..5 significant) into
// `rsi` (0.000001 when the table does not hold the code, with a log line);
// `thickness` becomes the standard thickness of the seven solid materials
// that have one and is left alone otherwise.
void MLVAL(std::string_view THECODE, rt::real4& rsi, rt::real4& thickness);

// Expands a standard above-grade construction code (characters 1..10)
// into layer-list slot `slot` (1..32): NUMLAY(slot) and its layers, the
// layers above NUMLAY reset.  A slot outside 1..32 is refused (log line).
void GENLAY(const rt::int32& slot, std::string_view code);

// Basement wall (GENBM1) and floor (GENBM2) layer builders: the 10-character
// basement layer code into slot `slot` (1..32).
void GENBM1(const rt::int32& slot, std::string_view LAYCODE);
void GENBM2(const rt::int32& slot, std::string_view LAYCODE);

// ---------------------------------------------------------------------------
// Effective resistance of above-grade assemblies
// ---------------------------------------------------------------------------

// INTVAL: (1) component type, (2) component number, (3) assembly kind
// 1 ceiling 2 wall 3 exposed floor, (4) openings described in SCTCH1/SCTCH2,
// (5) ceiling type, (6) wall corners or framing mode, (7) wall
// intersections.  REALVAL: (1) gross area m2, (2) net area m2, (3) result,
// (4) wall height or heel height m, (5) wall perimeter m, (6), (7) section
// values, (8) roof slope.  floor_film non-zero: the floor outer film.
// REALVAL(3) is -2.34 for a code that is not a wall, ceiling or floor code
// and -1 after the other failures, each after its message.
void NCALLAY(CodeInts& INTVAL, CodeReals& REALVAL, const rt::int32& floor_film,
             std::string_view LAYCODE, std::string_view lintel, std::string_view name);

// The editors' entry: INTVAL(8) 2 or 3 means the areas (ft2), lengths (ft)
// and the result (R-value) are imperial.  Raises the layer builders'
// diagnostics level IODFLT(7) to 7 for the call and puts it back.
void NCALLAYX(CodeInts& INTVAL, CodeReals& REALVALX, const rt::int32& floor_film,
              std::string_view LAYCODE, std::string_view lintel, std::string_view name);

// Effective RSI of component c of type t of the house in the core's blocks
// (assembly kind k, n openings in SCTCH1/SCTCH2, gross and net areas m2).
void CALLAY(const rt::int32& t, const rt::int32& c, std::string_view code, const rt::int32& k,
            const rt::int32& n, const rt::real4& Ag, const rt::real4& An, rt::real4& result);

// ---------------------------------------------------------------------------
// Basement walls and floors
// ---------------------------------------------------------------------------

// INTVAL: (1) foundation kind (7 walkout), (2) inner film selector (1 gives
// 0.12), (3) corners, (4) 2 wall 3 floor, (5) foundation number for the
// lintel entry, (6) component number (10 may carry lintels), (7) openings.
// REALVAL: (1) wall height m, (2) perimeter m, (3) floor width m, (4), (5)
// walkout plan dimensions m, (6) RSI added for an empty wall code, (7)
// exterior insulation RSI (read, and written from the generated board),
// (8) gross area m2, (9) net area m2, (10) result (-1 after a lintel
// failure).
void NBSMLAY(CodeInts& INTVAL, CodeReals& REALVAL, const BasementCodes& CHRVAR,
             const rt::log4& floor_film);

// The foundation pages' entry: INTVAL(8) 2 or 3 imperial; INTVAL(10) 1..10
// a standard exterior layer's RSI, above 10 refused with a message (result
// 0).  INTVAL(2) is rewritten (1 for foundation kind 6, else 0).
void NBSMLAYX(CodeInts& INTVAL, CodeReals& REALVALX, const BasementCodes& CHRVAR);

// Effective RSI of a wall (kind 2) or the floor (kind 3) of foundation i
// (1..24) from the foundation blocks; component number 10 is the
// above-grade wall that may carry lintels, 11 the below-grade wall.
void BSMLAY(const rt::int32& comp, const rt::int32& i, const rt::int32& kind, const rt::int32& n,
            const rt::real4& Ag, const rt::real4& An, rt::real4& rsi);

// ---------------------------------------------------------------------------
// Basement insulation configurations
// ---------------------------------------------------------------------------

// Component list of configuration `config` (1..NPARM): N components in
// JLIST, the rest 0; status the read error of a list text when this call
// rebuilt the component table and an entry failed to read, else 0.
void BSMCFGL(const rt::int32& config, rt::int32& N, ConfigList& JLIST, rt::int32& status);

// Description of configuration `config`: a title line and one line per
// component; N lines filled.
void BSMCFG(const rt::int32& config, rt::int32& N, ConfigLines& LINE, rt::int32& status);

// ---------------------------------------------------------------------------
// User-defined codes
// ---------------------------------------------------------------------------

// Slots 1..31 hold user-defined codes; slot 32 is the scratch slot of every
// standard code's expansion, so a 32nd user-defined code cannot be kept.
constexpr rt::int32 MAX_USER_CODES = 31;

// The slot for one more user-defined code (UCODCNT + 1).  When all 31 are
// in use, a message box names the refused code, `slot` is 0 and the result
// false; the caller keeps the codes it has.
bool next_user_code_slot(std::string_view code, rt::int32& slot);

// Forget every value the routines keep between calls (first-call copies,
// the material count, the configuration table).
void reset_codes();

}  // namespace qor
