// Text and message blocks of the core: control characters and preference
// texts (CTLCHR), the string store (REPTCH, REPTCHC), the justification
// record with the unit factors of the reports (JUSTIFYDLG) and the paragraph
// marks of the last report (PAGBRK).
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

// ---------------------------------------------------------------- CTLCHR
struct CTLCHR_t {
    rt::FArray<rt::FText<1>, 3> DEGCFF;  // temperature unit letter by unit system ((1) metric, (2) imperial)
    rt::FText<3> RSV3;                   // bytes 3-5: not used
    rt::FText<4> ABCD;                   // one letter per standard air-tightness category 1..4
    rt::FText<8> LOCLET;                 // one location letter per component kind ("C", "M", "D", ...)
    rt::FText<5> EGOPW;                  // code letter of fuels 1..5
    rt::FText<21> RSV23;                 // bytes 23-43: not used
    rt::FText<32> CODALF;                // code alphabet "0123456789ABCDEFGHIJKLMNOPQRSTUV" (initial data)
    rt::FText<240> RSV76;                // bytes 76-315: not used
    rt::FText<30> PREFNAME;              // preparer's name
    rt::FText<30> PREFADDR;
    rt::FText<20> PREFPROV;
    rt::FText<20> PREFCITY;
    rt::FText<32> PREFID;                // preparer's identifier
    rt::FText<32> PREFCOMP;
    rt::FText<10> PREFPOSTAL;
    rt::FText<12> PREFTELE;
    rt::FText<64> PREFEMAIL;

    // Other names of the same storage.
    rt::FText<32>& FSTCHAR() { return CODALF; }
    rt::FText<12>& CTT1() { return PREFTELE; }  // the 12-character preference text of the house file
};

static_assert(offsetof(CTLCHR_t, DEGCFF) == 0);
static_assert(offsetof(CTLCHR_t, ABCD) == 6);
static_assert(offsetof(CTLCHR_t, LOCLET) == 10);
static_assert(offsetof(CTLCHR_t, EGOPW) == 18);
static_assert(offsetof(CTLCHR_t, CODALF) == 44);
static_assert(offsetof(CTLCHR_t, PREFNAME) == 316);
static_assert(offsetof(CTLCHR_t, PREFADDR) == 346);
static_assert(offsetof(CTLCHR_t, PREFPROV) == 376);
static_assert(offsetof(CTLCHR_t, PREFCITY) == 396);
static_assert(offsetof(CTLCHR_t, PREFID) == 416);
static_assert(offsetof(CTLCHR_t, PREFCOMP) == 448);
static_assert(offsetof(CTLCHR_t, PREFPOSTAL) == 480);
static_assert(offsetof(CTLCHR_t, PREFTELE) == 490);
static_assert(offsetof(CTLCHR_t, PREFEMAIL) == 502);

// ---------------------------------------------------------------- REPTCH
struct REPTCH_t {
    rt::FArray<rt::int32, 2, 24> ROWCOL;     // work table of the report routines
    rt::FArray<rt::int32, 17> RSV192;        // bytes 192-259: not used
    rt::int32 REQLEN;                        // used length of the text GETSTR loaded last
    rt::FArray<rt::int32, 11298> RSV264;     // bytes 264-45455: kept for the string index of the language store
    rt::int32 QADDLO;                        // question-list entries added after start-up: lower bound a
    rt::int32 QADDHI;                        // ... upper bound b (entries a+1..b)
    // Placement chosen here.
    rt::FArray<rt::int32, 768> ZEMNQU;       // question-list index of the string store
};

static_assert(offsetof(REPTCH_t, ROWCOL) == 0);
static_assert(offsetof(REPTCH_t, REQLEN) == 260);
static_assert(offsetof(REPTCH_t, QADDLO) == 45456);
static_assert(offsetof(REPTCH_t, QADDHI) == 45460);

// --------------------------------------------------------------- REPTCHC
struct REPTCHC_t {
    rt::FArray<rt::FText<3>, 12> MONTH;      // month names ("Jan".."Dec" until the language files load)
    // Unit labels MIH(u,k): u = 1 metric, 2 imperial (and US); k the quantity:
    // 1 length, 2 area, 3 volume, 4 mm/in, 5 thermal resistance, 6 power,
    // 7 energy, 11 temperature, 12 liquid volume, 13..17 energy units of the
    // fuel sources, 18 heating capacity, 19 small area, 20 air flow,
    // 22 leakage per area, 23 pilot consumption, 24..28 weather labels.
    rt::FArray<rt::FText<8>, 2, 32> MIH;
    rt::FArray<rt::FText<10>, 14> FOUND;     // foundation kind names (placement chosen here)
    rt::FArray<rt::FText<11>, 5> SRCE;       // names of the fuel sources 1..5
    rt::FText<20> RGNAME;                    // region name of the current location
    rt::FText<10> RPTDATE;                   // report date
    rt::FText<10> RPTTIME;                   // report time
    rt::FArray<rt::FText<40>, 25> COMPNM;    // component-type names (18..25 window orientations)
    rt::FText<48> RSV1783;                   // bytes 1783-1830: not used
    rt::FArray<rt::FText<16>, 12> FILDSC;    // file-kind descriptions of the open diagnostics
    rt::FText<64> DUM64C;                    // scratch text
    rt::FText<640> REQSTR;                   // common text buffer of GETSTR
    rt::FText<256> ASTRING;                  // message and diagnostics line buffer
    rt::FText<1024> MSTRING;                 // long message text
    rt::FText<24> RSV4007;                   // bytes 4007-4030: not used
    rt::FText<1> TMARK;                      // temperature mark of the current unit system
    // Placement chosen here.
    rt::FText<80> DUM80C;                    // message line of the room window check

    // Other names of the same storage.
    rt::FText<1024>& MSGTXT() { return MSTRING; }
    rt::FArray<rt::FText<40>, 25>& PRMT1() { return COMPNM; }
};

static_assert(offsetof(REPTCHC_t, MONTH) == 0);
static_assert(offsetof(REPTCHC_t, MIH) == 36);
static_assert(offsetof(REPTCHC_t, MIH) + 8 * ((1 - 1) + 2 * (13 - 1)) == 228);
static_assert(offsetof(REPTCHC_t, MIH) + 8 * ((1 - 1) + 2 * (24 - 1)) == 396 + 8 * 1);
static_assert(offsetof(REPTCHC_t, FOUND) == 548);
static_assert(offsetof(REPTCHC_t, SRCE) == 688);
static_assert(offsetof(REPTCHC_t, RGNAME) == 743);
static_assert(offsetof(REPTCHC_t, RPTDATE) == 763);
static_assert(offsetof(REPTCHC_t, RPTTIME) == 773);
static_assert(offsetof(REPTCHC_t, COMPNM) == 783);
static_assert(offsetof(REPTCHC_t, FILDSC) == 1831);
static_assert(offsetof(REPTCHC_t, FILDSC) + 16 * (2 - 1) == 1847);
static_assert(offsetof(REPTCHC_t, DUM64C) == 2023);
static_assert(offsetof(REPTCHC_t, REQSTR) == 2087);
static_assert(offsetof(REPTCHC_t, ASTRING) == 2727);
static_assert(offsetof(REPTCHC_t, MSTRING) == 2983);
static_assert(offsetof(REPTCHC_t, TMARK) == 4031);

// ------------------------------------------------------------ JUSTIFYDLG
struct JUSTIFYDLG_t {
    rt::FArray<rt::int32, 16> JUSTIFY_FLAG;        // justification switches (1 = justified)
    rt::FArray<rt::FText<80>, 16> JUSTIFY_TXT;     // justification texts
    rt::int32 IU;                                  // unit-system code of the reports: 1 metric, 2 imperial
    rt::FArray<rt::int32, 3> RSV1348;              // bytes 1348-1359: not used
    rt::FArray<rt::int32, 32> LSUNIT;              // used length of MIH(IU,k)
    rt::real4 RSIMIN;                              // smallest thermal resistance accepted
    rt::real4 VCON;                                // m3 -> user volume unit
    rt::FArray<rt::int32, 6> RSV1496;              // bytes 1496-1519: not used
    rt::real4 LS2CFM;                              // L/s -> user flow unit
    rt::real4 TRATE;                               // heat-pump rating temperature (8.3 C / 47 F)
    rt::real4 CM2IN2;                              // cm2 -> user small-area unit
    // Placement chosen here.
    rt::real4 M2FT;                                // m -> user length unit
};

static_assert(offsetof(JUSTIFYDLG_t, JUSTIFY_FLAG) == 0);
static_assert(offsetof(JUSTIFYDLG_t, JUSTIFY_TXT) == 64);
static_assert(offsetof(JUSTIFYDLG_t, IU) == 1344);
static_assert(offsetof(JUSTIFYDLG_t, LSUNIT) == 1360);
static_assert(offsetof(JUSTIFYDLG_t, RSIMIN) == 1488);
static_assert(offsetof(JUSTIFYDLG_t, VCON) == 1492);
static_assert(offsetof(JUSTIFYDLG_t, LS2CFM) == 1520);
static_assert(offsetof(JUSTIFYDLG_t, TRATE) == 1524);
static_assert(offsetof(JUSTIFYDLG_t, CM2IN2) == 1528);

// ---------------------------------------------------------------- PAGBRK
// (1) lines of the report file, (2).. line numbers of its "p"/"s" lines
// with the end mark 9999 after the last, (255) 255 when full, (256) 9999.
struct PAGBRK_t {
    rt::FArray<rt::int32, 256> PARAGR;
};

static_assert(offsetof(PAGBRK_t, PARAGR) == 0);
static_assert(sizeof(PAGBRK_t) == 1024);

#pragma pack(pop)

extern CTLCHR_t CTLCHR;
extern REPTCH_t REPTCH;
extern REPTCHC_t REPTCHC;
extern JUSTIFYDLG_t JUSTIFYDLG;
extern PAGBRK_t PAGBRK;
}  // namespace qor
