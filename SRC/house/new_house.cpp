// The defaults of a new house: every house-description block cleared and
// the values a new house starts with.
#include "rt/std_common.h"

#include <cstring>
#include <type_traits>

#include "qor/blocks.h"
#include "qor/house.h"
#include "records.h"

namespace qor {

using blockview::blank_block;
using blockview::zero_block;

namespace {
HouseFileStep& results_reset() {
    static HouseFileStep step = nullptr;
    return step;
}
}  // namespace

void set_new_house_reset(HouseFileStep step) { results_reset() = step; }

void NEWHSE() {
    // The results of the last calculation go with the house.
    if (results_reset()) results_reset()();
    // Cleared: the house, its rooms, foundations, codes, equipment, results
    // and garage (the load-time tables of SUMMR1 stay as at load).
    clear_house_description();
    PARM.TBMEAN.fill(0);
    zero_block(ECODEA);
    blank_block(ECODEC);
    // Photovoltaic inputs: no array.
    zero_block(ORBDAT);
    ORBDAT.PV_MODEL.blank();
    ORBDAT.PV_MANUFACTURER.blank();
    // Meter readings belong to the house they were entered for.
    zero_block(METER01);
    blank_block(METER02);
    // The house's fuel use and costs; the fuel library itself stays.
    {
        auto& F = FUELC01;
        F.DEVFT.fill(0);
        F.ECONMN.fill(0);
        F.FCOSTM.fill(0);
        F.FCOSTA.fill(0);
        F.ECONAN.fill(0);
        F.NUMDEV = 0;
        F.FRSet = F.FCCalc = F.FCDONE = 0;
        FUELC02.FCFILN.blank();
    }
    // Justification: every switch clear, the house's flag set.
    JUSTIFYDLG.JUSTIFY_FLAG.fill(2);
    for (auto& t : JUSTIFYDLG.JUSTIFY_TXT) t.blank();
    JUSTIFYDLG.JUSTIFY_FLAG(12) = 1;

    auto& R = RAWDAT;
    auto& X = RAWCHR;
    R.GENDES(10) = 5;   // cooling season May
    R.GENDES(11) = 10;  // to October, design month
    R.GENDES(12) = 7;   // July
    R.GENDES(14) = 10;  // wall colour: entry 10 of the colour list
    R.GENDES(15) = 2;   // allowed temperature rise 2.8 K
    R.GENDAT(10) = 22;  // indoor heating design temperature
    R.GENDAT(11) = 24;  // indoor cooling design temperature
    R.GENDAT(15) = 1.5f;  // depth of the soil temperature, m
    R.GENDAT(118) = 1.0f; // cooling capacity factor
    R.TMAIN = 21;
    R.TBSMNT = 20;
    R.TCRAWL = 15;
    R.RDR8 = kNewHouseWallAbsorptance;
    R.RDR12 = 2.4f;  // occupant gains
    R.AIM2R(4) = 0.3f;
    R.AIM2R(5) = 0.5f;
    R.AIM2R(6) = 0.2f;
    // Terrain and shielding of the air-leakage model as the house editors
    // start a new house: open flat terrain at the weather station (class
    // 3), a suburb at the house (7), heavy shielding of the walls (3) and
    // light shielding of the flue top (2).  Class 0 does not exist and
    // would be read as open sea without any shielding.
    R.AIM2DES(1) = 3;
    R.AIM2DES(2) = 7;
    R.AIM2DES(3) = 3;
    R.AIM2DES(4) = 2;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 64; ++k) X.LTLCOD(s, k) = "N/A";
    X.CSBSMT(1) = "U";
    X.CSBSMT(2) = "C";
    X.CSBSMT(3) = "F";
    X.CHSW(1) = "M";  // metric house
    // The preparer's identifier and company of the program's preferences.
    X.FileID = CTLCHR.PREFID;
    X.Company = CTLCHR.PREFCOMP;
    R.RDI2 = 1;  // space-heating equipment: the first type of its fuel
    X.CHSW(9) = "D";  // air-tightness letter
    hdf::CDR(17) = 1.0f;  // effective mass fraction
    CALDAT.UWCINT.fill(1);
    HRVDAT.HRVTST(2, 1) = 55;  // sensible efficiency at test point 1
    HEATPM.HPMODEL = 1;
    HEATPM.HPCUTTYPE = 1;
    HEATPM.HPBACKUP = 1;
    COOLCM.COOLTS = 25;
    COOLCM.ACRSHR = 0.76f;
}

}  // namespace qor
