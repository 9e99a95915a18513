// Stand-in for the calculation report driver until its own build lands: it
// does only what page 1 needs of it -- the page-control letter, the unit
// column IU, the report date, the region name and the report switches of
// the report kind (restored afterwards) -- and writes page 1.  The brief
// summary (kind 3), pages 2 and 3 and the closing lines are not written.
#include "qor/blocks/all.h"
#include "qor/report/page1.h"
#include "qor/services.h"

namespace qor {

void REPTHC(const rt::int32& /*UNITB*/) {
    DEVICE_t& D = DEVICE;
    RAWDAT_t& R = RAWDAT;
    const std::string PG = D.IODFLT(10) != 0 ? "p" : " ";
    if (R.RPTKND < 0 || R.RPTKND == 3) return;
    JUSTIFYDLG.IU = RAWCHR.OUTUNT().at1(1) == 'M' ? 1 : 2;
    WHEN(REPTCHC.RPTDATE, REPTCHC.RPTTIME);
    REPTCHC.RGNAME.blank();
    const int ireg = R.IREG();
    if (ireg > 0 && ireg <= DIRWTH.NREGON && ireg <= 64)
        REPTCHC.RGNAME = DIRWTHC.REGONS(ireg).view();
    else if (FILNAM.USEPRV.at1(1) != ' ')
        REPTCHC.RGNAME = FILNAM.USEPRV.view();

    rt::int32 saved[32] = {};
    const int kind = R.RPTKND;
    if (kind < 5)
        for (int i = 1; i <= 31; ++i) {
            saved[i] = D.RPTFLAG(i);
            D.RPTFLAG(i) = 2;
        }
    if (kind == 6) {
        const int v = D.RPTFLAG(5) == 1 ? 1 : 2;
        D.RPTFLAG(6) = D.RPTFLAG(7) = D.RPTFLAG(8) = v;
    }
    auto set = [&](int a, int b) {
        for (int i = a; i <= b; ++i) D.RPTFLAG(i) = 1;
    };
    switch (kind) {
        case 0: set(1, 14); set(22, 22); break;
        case 1: set(2, 2); set(9, 14); set(22, 22); break;
        case 2: set(14, 14); break;
        case 4: set(1, 20); set(22, 22); break;
        default: break;
    }
    REPPG1(PG);
    if (kind < 5)
        for (int i = 1; i <= 31; ++i) D.RPTFLAG(i) = saved[i];
}

}  // namespace qor
