// BASESIMP: the simplified foundation heat-loss model.  From a
// configuration's 40 correlation coefficients, the foundation's geometry,
// its insulation, the soil and the water table it gives the above-grade
// conductance, the below-grade steady and periodic conductances and the
// phase lag of the periodic part, corrected for the corners of the plan.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>

#include "internal.h"
#include "qor/blocks/all.h"
#include "qor/foundation.h"
#include "qor/services.h"

namespace qor {

namespace {

// Corner corrections: row 2T-1 the steady and row 2T the periodic
// correction of configuration type T; coefficients C1..C19 of the
// polynomial in R', k, W', D' and WT.
constexpr rt::real4 kCorner[16][19] = {
    {0.7840434f, 0.0f, -0.0626916f, 0.01588997f, 0.18362466f, -0.0028001f, 0.0f, 0.0f, 0.0f, -0.0005883f, -0.0032332f, 0.0f, 0.01234568f, -0.0188404f, -0.0448429f, 0.0f, 0.00115767f, 0.00186534f, 0.00302408f},  // row 1
    {0.7557278f, 0.0f, -0.0412726f, 0.06788635f, 0.17354284f, -0.0014287f, 0.0f, 0.0f, 0.0f, 0.00369666f, -0.0050814f, 0.0f, 0.01781545f, -0.0194828f, -0.0399347f, 0.0f, -0.0006942f, -0.000235f, 0.00259176f},  // row 2
    {0.89231277f, -0.0059005f, -0.0753549f, -0.0269601f, 0.06201586f, -0.0024922f, 0.00039837f, -0.0006237f, -0.0008924f, 0.00308021f, 0.00185631f, 0.00237192f, 0.01246938f, -0.0207572f, 0.0f, 0.0002305f, 0.00063693f, 0.00189477f, 0.00490457f},  // row 3
    {0.85653204f, 0.00560896f, -0.0470691f, 0.03933353f, 0.07332308f, -0.0026021f, -0.0004921f, -0.0014266f, -0.0006302f, 0.00551828f, -0.0012999f, 0.00224003f, 0.0151238f, -0.0198742f, 0.0f, -0.0000258f, -0.0009848f, -0.000349f, 0.00407644f},  // row 4
    {0.71725273f, -0.0220381f, -0.0656135f, 0.03467739f, 0.11542548f, -0.0024306f, 0.00239333f, 0.00017063f, 0.00078584f, 0.00538004f, -0.0069008f, -0.0068461f, -0.0059268f, -0.0182123f, -0.018053f, 0.00021603f, 0.00007409f, 0.00219304f, 0.00495485f},  // row 5
    {0.66286117f, -0.01117f, -0.0466811f, 0.10415677f, 0.1555825f, -0.0009999f, 0.00123304f, -0.0013884f, 0.00144637f, 0.00813609f, -0.0102919f, -0.0027628f, 0.00179876f, -0.0155533f, -0.023516f, -0.0001317f, -0.0013001f, -0.0001701f, 0.0021117f},  // row 6
    {0.7939941f, -0.0059004f, -0.0630189f, 0.01801793f, 0.1619482f, -0.0037051f, 0.00081849f, -0.000322f, 0.00039037f, -0.0008896f, -0.0041253f, -0.003481f, 0.0026637f, -0.0156874f, -0.0423665f, 0.00004032f, 0.00137467f, 0.00205882f, 0.00345549f},  // row 7
    {0.7530495f, -0.0039446f, -0.0387413f, 0.07195393f, 0.15915442f, -0.001032f, 0.0005113f, -0.0000761f, 0.00059102f, 0.00414472f, -0.0062676f, -0.0022583f, 0.01422931f, -0.0147802f, -0.0393608f, -0.0000722f, -0.0010331f, -0.0001561f, 0.00204608f},  // row 8
    {0.8682674f, -0.0154041f, -0.0675775f, -0.0346579f, 0.10827631f, -0.0000339f, 0.00177775f, 0.000869f, 0.00039226f, 0.00834285f, 0.00051283f, -0.0085254f, -0.0079404f, -0.0189528f, -0.013319f, 0.00024774f, -0.0004417f, 0.00193629f, 0.00554321f},  // row 9
    {0.8599288f, -0.0011788f, -0.0570677f, 0.03259717f, 0.16789688f, -0.00017742f, 0.00041268f, -0.001209f, 0.00075719f, 0.01013219f, -0.0027625f, -0.0034071f, 0.00021417f, -0.0179804f, -0.0217781f, -0.0001507f, -0.0012331f, -0.0000557f, 0.00222115f},  // row 10
    {0.5959323f, -0.0473268f, -0.0311221f, 0.03256568f, 0.21272148f, 0.00202659f, 0.00500298f, 0.00590225f, -0.0011901f, -0.0030183f, -0.0034906f, -0.0008778f, -0.0043652f, -0.0159747f, -0.0378695f, -0.0008238f, -0.0014031f, 0.00155153f, 0.00220878f},  // row 11
    {0.5516162f, -0.0407162f, -0.0182278f, 0.1035924f, 0.24491063f, 0.00285987f, 0.0042279f, 0.00407121f, -0.0004538f, -0.0014684f, -0.0060874f, 0.00187184f, 0.0019923f, -0.0145808f, -0.0465148f, -0.0010338f, -0.00224f, -0.0010916f, 0.00074973f},  // row 12
    {0.67369795f, -0.0074701f, -0.0419024f, 0.02388243f, 0.13744754f, 0.00223426f, 0.00279771f, 0.00605931f, -0.0014437f, -0.0015165f, -0.0038571f, -0.0062085f, 0.00184524f, -0.0112623f, -0.0250573f, -0.0007594f, -0.0014674f, 0.00142162f, 0.00275213f},  // row 13
    {0.6504382f, -0.0062673f, -0.0274498f, 0.08847391f, 0.1644899f, 0.00098788f, 0.00209113f, 0.00376914f, -0.0013728f, 0.00063718f, -0.0062679f, -0.0047384f, 0.00404005f, -0.0099758f, -0.0306925f, -0.0004314f, -0.0021041f, -0.0008337f, 0.00182356f},  // row 14
    {0.7718479f, -0.0386561f, -0.0434294f, -0.0346539f, 0.21522972f, 0.00393668f, 0.00409718f, 0.0054332f, -0.0011813f, 0.00001733f, 0.00349585f, 0.00013448f, -0.0006779f, -0.0197778f, -0.0387323f, -0.000972f, -0.0020006f, 0.00151529f, 0.00269907f},  // row 15
    {0.7768284f, -0.0288403f, -0.0373435f, 0.03387784f, 0.26006714f, 0.00155403f, 0.00309614f, 0.00338795f, -0.0006225f, 0.00132589f, 0.00080919f, 0.00325629f, 0.00538607f, -0.019556f, -0.0503497f, -0.0012334f, -0.0024747f, -0.000763f, 0.00120785f},  // row 16
};

rt::real4 corner(int row, rt::real4 r, rt::real4 k, rt::real4 w, rt::real4 d, rt::real4 wt) {
    const rt::real4* c = kCorner[row - 1];
    return c[0] + c[1] * r + c[2] * k + c[3] * w + c[4] * d + c[5] * wt + c[6] * r * r + c[7] * k * r +
           c[8] * w * r + c[9] * w * k + c[10] * w * w + c[11] * d * r + c[12] * d * k + c[13] * d * w +
           c[14] * d * d + c[15] * wt * r + c[16] * wt * k + c[17] * wt * w + c[18] * wt * d;
}

rt::real4 pw(rt::real4 x, rt::real4 y) { return std::pow(x, y); }

}  // namespace

void BASESIMP(rt::int32& FndNum, rt::int32& NumCC, rt::real4& Height, rt::real4& Depth, rt::real4& Length,
              rt::real4& Width, rt::real4& OverLap, rt::real4& Rsi, rt::real4& SoilK, rt::real4& Wtable) {
    const bool dg = fnd::diag_on();
    if (dg) {
        WINMSG("Caller  FndNum NumCC Height Depth Length Width OverLap Rsi SoilK Wtable");
        fnd::diag("       ", {double(FndNum), double(NumCC), Height, Depth, Length, Width, OverLap, Rsi, SoilK, Wtable});
    }
    // A foundation number outside 1..24 has no record to take the results.
    if (FndNum < 1 || FndNum > 24) return;
    const int i = FndNum;

    // 1. Configuration.
    int c = NumCC;
    if (c < 1 || c > DIRWTH.NPARM || c > 256) {
        WINMB(" BASESIMP argument NumCC is out ofRange, PROGRAM ERROR [Report to authorities] --==-->" +
              rt::fwrite("(2I6)", {c, DIRWTH.NPARM}));
        c = 1;
    }
    auto a = [c](int n) { return PARM.BSMTP7(n, c); };

    // 2. Configuration type.
    int T = int(a(39) + 0.01f);

    // 3. Geometry.
    rt::real4 L = std::max(Length, Width);
    rt::real4 W = std::min(Length, Width);
    rt::real4 H = std::max(Height, 1.0f);
    rt::real4 D = std::max(Depth, kModelLeastDepth);
    const rt::real4 OL = std::max(OverLap, 0.0f);
    if (H - D < 0.1f) D = H - 0.1f;
    // The slab correlations (sets whose name begins with "S") are fitted to
    // a floor at grade: a slab, a crawl-space floor and the slab part of a
    // walkout take that geometry, whatever the basement limits above made
    // of it.
    if (BSMT96.IFNDATN(i, 1) == 3 || PARMCH.BSMNAM(c)[0] == 'S') {
        H = 0.0f;
        D = 0.05f;
    }
    if (Rsi < 0.01f) Rsi = 0.01f;
    // Held at the end of the fitted range (the corner table's own end).
    const rt::real4 R = std::min(Rsi, kModelMostRsi), k = SoilK, WT = Wtable;
    if (dg) {
        WINMSG("Fixed   FndNum NumCC Height Depth Length Width OverLap Rsi SoilK Wtable");
        fnd::diag("       ", {double(i), double(c), H, D, L, W, OL, R, k, WT});
    }

    // 4. Automatic type.
    if (T == 99) {
        if (OL / 0.6f > 0.9999f)
            T = (D + 0.1f) / (H - D + OL) > 1.0f ? 5 : 3;
        else
            T = 4;
    }

    // 5. Above grade.
    const rt::real4 hd = H - D;
    const rt::real4 uo1 = (a(1) + a(2) * hd + a(3) / k) / pw(R, a(4));
    const rt::real4 uo2 = a(5) + a(9) * pw(OL, a(6)) * pw(R, a(7)) * pw(hd, a(8));
    const rt::real4 SumUo = uo1 * 1.0f / uo2 + a(10);
    const rt::real4 Sag = 2.0f * SumUo * (L + W);
    if (dg) fnd::diag(" SumUo", {uo1, uo2, a(10), SumUo});

    // 6. Below grade, steady.
    const rt::real4 U1 = (a(11) + a(12) * W) * (a(13) + a(14) * k) * (a(15) + a(16) * D);
    const rt::real4 P1 = pw(WT, a(17) + a(18) * W + a(19) * D);
    const rt::real4 U2 = a(20) * pw(D, a(21)) * pw(k, a(22));
    const rt::real4 P2 = pw(WT, a(23)) * pw(R, a(24) + a(25) * k + a(26) * D + a(27) * OL);
    rt::real4 SumUr = 0.0f;
    if (P1 > 0.0f) SumUr = U1 / P1;
    if (P2 > 0.0f) SumUr += U2 / P2;
    if (dg) fnd::diag(" SumUr", {U1, P1, U2, P2, SumUr});

    // 7. Corner inputs.
    rt::real4 Rc = R;
    const rt::real4 Wc = std::min(W, 10.0f) / 2.0f;
    const rt::real4 Dc = std::min(D, 2.0f);
    if (T == 98) {
        T = 3;
        Rc = 0.0f;
    }

    // 8. Corner corrections.  A type without a row pair is left without
    // a correction.
    rt::real4 Fcs = 1.0f, Fcv = 1.0f;
    if (T >= 1 && T <= 8) {
        Fcs = corner(2 * T - 1, Rc, k, Wc, Dc, WT);
        Fcv = corner(2 * T, Rc, k, Wc, Dc, WT);
    }
    if (dg) fnd::diag(" Fcs", {double(T), Rc, Wc, Dc, Fcs});

    // 9. Below grade, steady conductance.
    const rt::real4 SbgAvg = SumUr * (2.0f * (L - W) + 4.0f * W * Fcs);

    // 10. Below grade, periodic.
    const rt::real4 P3 = pw(R, a(34) + a(35) * OL);
    rt::real4 Atten = a(28) + a(29) * k + a(30) * D;
    if (P3 > 0.0f) Atten += (a(31) + a(32) * k + a(33) * D) / P3;
    const rt::real4 SbgVar = Atten * (2.0f * (L - W) + 4.0f * W * Fcv);
    if (dg) {
        fnd::diag(" Atten", {P3, Atten});
        fnd::diag(" Fcv", {Fcv});
    }

    // 11. Phase.
    const rt::real4 Phase = a(36) + a(37) / pw(R, a(38));

    // 12. Results.
    BSMT96.RFNDATN(i, 10) = Sag;
    BSMT96.RFNDATN(i, 11) = SbgAvg;
    BSMT96.RFNDATN(i, 12) = SbgVar;
    BSMT96.RFNDATN(i, 13) = Phase;
    if (dg) {
        WINMSG(" T, c, name" + rt::fwrite("(2I5,1X,A)", {T, c, PARMCH.BSMNAM(c).trimmed()}));
        WINMSG(" SumUo    SumUr     Atten     Phase     Sag       SbgAvg    SbgVar");
        fnd::diag("", {SumUo, SumUr, Atten, Phase, Sag, SbgAvg, SbgVar});
        fnd::diag("", {Fcs, Fcv});
    }
}

}  // namespace qor
