// Record layouts of the core's binary start-up files, shared by the readers
// in the core and the generator that builds them from data/.
//
// Both files are sequential unformatted: each record is a 4-byte
// little-endian length, the bytes, and the length again.
//
// The program resource file "<L>QORMEN8.DAT" (L = language letter):
//    1  "QORMEN8" and the language letter (8), version (int32)
//    2  MONTH(12) month names, 3 characters each
//    3  MIH(2,32) unit labels, 8 characters, (metric, imperial) per
//       quantity; then the imperial and the US gallon labels (8 each)
//    4  SRCE(5) fuel-source names (11 each), EGOPW fuel letters (5)
//    5  COMPNM(25) component-type names (40 each)
//    6  FOUND(14) foundation-kind names (10 each)
//    7  FILDSC(12) file-kind descriptions (16 each)
//    8  DEGCFF temperature marks (3), ABCD air-tightness letters (4),
//       location letters (8)
//    9  HSEVNT(2,4) reals          10  C8AR(4) reals
//   11  CVRPTR(96) int32
//   12..17  window tables CGUVAL(14,8,12), EGUVAL(4,3), GCAWID(7,8),
//       FRAMEU(4,7,7), FRAMEH(2,7,7), CGSHGC(8,12), reals
//   18  export tables: NumVar (int32), ARRFL(8,16) int32, then NumVar
//       groups of a VARLIST entry (16), an FMTS entry (8), ARRFMT (int32)
// Arrays are stored first index fastest, reals as 4-byte IEEE singles.
//
// The parameter file "PARAM8.DAT": record 1 the number of sets (int32);
// then one record per set: its name (8 characters), 40 reals, IUNINSUL,
// WALKSLAB, IFNDFLAG(set,1..16) (int32).
#pragma once

namespace qor::corefile {

inline const char* menu_magic() { return "QORMEN8"; }  // + language letter
constexpr int kMenuVersion = 1;
constexpr int kMaxExportVars = 512;
constexpr int kMaxParamSets = 256;
constexpr int kParamCoefficients = 40;
constexpr int kParamRecordBytes = 8 + 40 * 4 + 4 + 4 + 16 * 4;

}  // namespace qor::corefile
