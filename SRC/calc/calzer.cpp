// The reset of the calculation's results: every result field of the
// exported blocks to zero, nothing else (the house description, the
// load-time tables of SUMMR1, the fuel library and the areas and
// resistances of the house check stay).  The rooms' floor areas, column 1
// of ROOMSUMMARY, are input from the house data file that the room loads
// read after this reset: they stay too.
#include "rt/std_common.h"

#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/calc/control.h"

namespace qor {

void CALZER() {
    auto& C = CALDAT;
    auto& S = SUMMR1;
    auto& F = FUELC01;
    auto& H = HEATPM;
    auto& K = COOLCM;
    auto& V = HRVDAT;
    auto& O = ORBDAT;
    auto& P = PARM;
    auto& R = RAWDAT;
    auto& M = ROOMDAT;

    for (int m = 1; m <= 12; ++m) {
        C.THRMLD(m) = C.INTGN(m) = C.SOLGN(m) = C.AUXHT(m) = 0;
        H.ESPHR(m) = 0;
        C.YUCON(1, m) = C.YUCON(2, m) = 0;
        P.TBMEAN(m) = 0;
        C.TMPCS(m) = 0;
        O.PV_SOLAR(m) = 0;
        if (m <= 5) O.PV_SUMMARY(m) = 0;
        O.PV_MONTHLY(1, m) = O.PV_MONTHLY(2, m) = 0;
        O.PV_CLEARNESS(m) = 0;
        for (int i = 1; i <= 16; ++i) {
            F.ECONMN(i, m) = 0;
            if (i <= 15) S.OTHMON(i, m) = 0;
        }
        for (int i = 1; i <= 8; ++i) {
            if (i <= 6) F.FCOSTM(i, m) = 0;
            R.DHWMDAT(i, m) = 0;
            for (int j = 1; j <= 24; ++j) P.FHLMON(i, j, m) = 0;
        }
        K.ACOPMN(m) = 0;
    }
    C.BALCOF = 0;
    C.RESET4641 = 0;
    for (int n = 1; n <= 13; ++n) {
        H.HPMPEN(n) = H.FURNEN(n) = H.COPMON(n) = H.FANEN(n) = H.PILOTE(n) = 0;
        K.ACTEN(n) = K.ACMCOP(n) = K.ACTHL(n) = K.ACSCL(n) = K.ACLCL(n) = 0;
        K.ACACE(n) = K.ACIFE(n) = K.ACVE(n) = K.ACRH(n) = 0;
        V.HRVEFF(n) = V.HRVKWD(n) = V.HRVHDC(n) = 0;
        C.ABHTR(1, n) = C.ABHTR(2, n) = 0;
        C.AACHR(1, n) = C.AACHR(2, n) = 0;
    }
    for (int g = 1; g <= 9; ++g)
        for (int z = 1; z <= 3; ++z) S.ZONSUM(z, g, 3) = 0;
    for (int d = 1; d <= 16; ++d) {
        F.ECONAN(d) = 0;
        F.DEVFT(d) = 0;
    }
    C.DSGNHL = C.AUXANN = C.IGNANN = C.SGNANN = C.GHLANN = 0;
    R.GENDES(13) = 0;
    R.GENDES(61) = 0;
    C.SGNFRC = C.IGNFRC = 0;
    V.HVR10 = V.HVR9 = V.HVR11 = V.HVR8 = V.FANHTD = 0;
    for (int k = 1; k <= 27; ++k) {
        for (int m = 1; m <= 12; ++m) C.Q(m, k) = 0;
        C.QCOMP(k) = 0;
    }
    S.FULSUM.fill(0);
    F.FCOSTA.fill(0);
    S.ASTTAR = S.ASDHEC = S.RESET3558 = S.DWCON = S.RESET3560 = S.DHWTGT = 0;
    S.VFANHS = S.RESET3566 = S.VFANOS = S.SPCON = S.SPCTGT = S.BASELE = 0;
    S.FANSUM.fill(0);
    S.BLSIGN.fill(0);
    S.BLSELE.fill(0);
    S.BLSFOS.fill(0);
    M.ROOMTOTALS.fill(0);
    M.RVNTHTR.fill(0);
    M.RFNDHTR.fill(0);
    for (int r = 1; r <= 32; ++r)
        for (int c = 2; c <= 16; ++c) M.ROOMSUMMARY(r, c) = 0;
    // The rooms' component and window loads: entries past the largest
    // entry count in use hold zeros already (the room loads write them only
    // up to the counts), so only the entries in use are cleared.
    clear_room_entry_loads();
}

}  // namespace qor
