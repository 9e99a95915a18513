// The later records of a version-8 house data file, described once for both
// directions like those of v8_records.h: monthly results, the weather and
// fuel-cost file names, the foundations, the names, the upgrade record, the
// quick-entry block with its meters, the pony walls, foundation codes and
// basement headers, the checkpoint with the optional texts behind it, the
// rooms, the photovoltaic inputs and the heating-system model.
//
// The quick-entry edition's files (Ctx::quick) hold six foundations in one
// block, fewer component slots (NUMCMPF) and no option, room or
// photovoltaic records.
#pragma once
#include <deque>
#include <string>

#include "v8_records.h"

namespace qor::v8 {

// Reader-side steps defined with the readers: diagnostics lines of the
// quick-entry edition, the meter message and the basement-wall check.
void note_six_foundations();
void note_names(const Ctx& c, int status, std::string_view lintel);
void note_value(const char* what, int value);
void note_quick_codes();
void note_quick_values();
void meter_message(int meter, int readings);
void basement_wall_check(const Ctx& c);

// Texts of 16 characters the file holds and the house does not keep: read
// into places of their own (blank when written).
class Spare {
public:
    rt::FText<16>& next() { return v_.emplace_back(rt::FText<16>::of("")); }

private:
    std::deque<rt::FText<16>> v_;
};

// Company text of a file that holds none.
inline constexpr std::string_view kNoCompany = "Company NOT defined~";

// The foundations in the per-foundation layout of version 8: per
// foundation its inputs and codes (257 bytes), its N = GENDES(78)
// attachments, and the exposed perimeter and the fourth values when
// GENDES(137) and GENDES(153) say so.  Location 9100.
template <class D>
int foundations_each(D& d, rt::int32& errloc) {
    auto& B = BSMT96;
    auto& T = BSMT96C;
    const int nf = RAWDAT.GENDES(78);
    errloc = 9100;
    if (nf < 0 || nf > 24) return HDF_BAD_COUNT;
    Items it;
    int st = 0;
    for (int i = 1; i <= nf; ++i) {
        for (int k = 1; k <= 12; ++k) it(B.IFNDATN(i, k));
        for (int k = 1; k <= 32; ++k) it(B.RFNDATN(i, k));
        for (int k = 1; k <= 3; ++k) it(T.CFND2(i, k));
        older<D>(it, T.CFND3(i), 3);
        it(T.CFND5(i))(T.CFND7(i))(T.CFNDID(i, 1))(T.CFNDID(i, 2));
        if (hdf::move(d, it, st)) return st;
        if (hdf::foundation_attachments(d, i, nf, RAWDAT.GENDES(137) > 0, RAWDAT.GENDES(153) > 0, st)) return st;
    }
    return st;
}

// C1 to D17, after the assembly results.  Reading, the records end with the
// checks of the checkpoint marker; the closing defaults are the reader's.
template <class D>
int later_records(D& d, Ctx& c) {
    auto& R = RAWDAT;
    auto& G = R.GENDES;
    auto& X = RAWCHR;
    auto& B = BSMT96;
    auto& T = BSMT96C;
    auto& Q = QEM001;
    auto& Q2 = QEM002;
    auto& Q5 = QEM005;
    Items it;
    Spare spare;
    int st = 0;
    const int nc = c.numcmpf;

    // C1: monthly results.
    c.errloc = 15;
    if (c.flag13 && G(61) > 0) {
        it(hdf::CDA1())(hdf::CDA2())(SUMMR1.OTHMON);
        if (hdf::move(d, it, st)) return st;
    }

    // C2, C3: the weather directory and the fuel-cost file of the house.
    c.errloc = 161;
    if constexpr (!D::reading) c.wthfiln = FILNAM.HFILES(6);
    it(c.wthfiln);
    if (hdf::move(d, it, st)) return st;
    c.errloc = 162;
    it(FUELC02.FCFILN);
    if (hdf::move(d, it, st)) return st;

    // C4, C5: foundations, one by one or in one block.
    const bool each = !c.quick && G(131) > 0;
    if (G(78) < 0 || G(78) > 24) return bad_count(c, each ? 9100 : 17);
    if (G(78) > 0) {
        if (each) {
            st = foundations_each(d, c.errloc);
            if (D::stops(st)) return st;
        } else {
            // Integer inputs and codes of 24 foundations (the quick-entry
            // edition: 6), real inputs of 6.
            c.errloc = 17;
            const int nb = c.quick ? 6 : 24;
            for (int k = 1; k <= 12; ++k)
                for (int i = 1; i <= nb; ++i) it(B.IFNDATN(i, k));
            for (int k = 1; k <= 32; ++k)
                for (int i = 1; i <= 6; ++i) it(B.RFNDATN(i, k));
            for (int k = 1; k <= 3; ++k)
                for (int i = 1; i <= nb; ++i) it(T.CFND2(i, k));
            for (int i = 1; i <= nb; ++i) older<D>(it, T.CFND3(i), 3);
            for (int i = 1; i <= nb; ++i) it(T.CFND5(i));
            for (int i = 1; i <= nb; ++i) it(T.CFND7(i));
            for (int j = 1; j <= 2; ++j)
                for (int i = 1; i <= nb; ++i) it(T.CFNDID(i, j));
            st = d.transfer(it);
            it.clear();
            if constexpr (D::reading)
                if (c.quick) note_six_foundations();
            if (D::stops(st)) return st;
        }
    }

    // C6: names of 16 characters: foundation labels, above-grade
    // components 1 to 4, windows, and main-wall lintels (not kept).
    c.errloc = G(112);
    if (G(112) > 0) {
        const int nlab = c.quick ? 6 : 24;
        for (int j = 1; j <= 5; ++j)
            for (int i = 1; i <= nlab; ++i) older<D>(it, T.FNDLABEL(i, j), 16);
        for (int k = 1; k <= nc; ++k)
            for (int j = 1; j <= 2; ++j)
                for (int i = 1; i <= 4; ++i) older<D>(it, X.AGNAME(i, j, k), 16);
        const int nwin = nc == 10 ? 10 : 64;
        for (int k = 1; k <= nwin; ++k)
            for (int j = 1; j <= 2; ++j)
                for (int i = 1; i <= 8; ++i) {
                    if (k <= nc)
                        older<D>(it, X.WINDOWNAME(i, j, k), 16);
                    else
                        it(spare.next());
                }
        const rt::FText<16>* lintel = nullptr;
        for (int k = 1; k <= nc; ++k) {
            auto& s = spare.next();
            if (k == 1) lintel = &s;
            it(s);
        }
        st = d.transfer(it);
        it.clear();
        if constexpr (D::reading)
            if (c.quick) note_names(c, st, lintel->view());
        if (D::stops(st)) return st;
    }

    // C7: the upgrade record, NUMCMPF slots.
    c.errloc = 16;
    if constexpr (D::reading)
        if (c.quick) note_value("GenDes(72)=", G(72));
    if (G(72) > 72) {
        for (int k = 1; k <= nc; ++k)
            for (int i = 1; i <= 3; ++i) it(ECODEA.ECINT(i, k));
        it(ECODEC.ECTXT1)(ECODEC.ECTXT2);
        if (hdf::move(d, it, st)) return st;
    }

    // C8 to C14 and D1, D2: the quick-entry block.
    if (G(86) > 0) {
        for (int k = 1; k <= 128; ++k) it(Q.QEMOPT(k));
        for (int k = 1; k <= 128; ++k) it(Q.QEMREL(k));
        for (int k = 1; k <= 128; ++k) it(Q.QEMIFLG(k));
        for (int k = 1; k <= 128; ++k) it(Q.QEMRFLG(k));
        it(Q2.QEMCHR)(Q.DFLTD01);
        st = d.transfer(it);
        it.clear();
        if constexpr (D::reading) {
            if (c.quick) {
                note_quick_codes();
                if (st != 0) return st;
                note_quick_values();
            }
            if (st == 0) hdf::plan_dimensions();
        }
        c.errloc = 86;
        if (D::stops(st)) return st;

        // C9: values 128 to 256 (128 is in the file twice; this one counts).
        if (Q.QEMOPT(109) > 128) {
            for (int k = 128; k <= 256; ++k) it(Q.QEMREL(k));
            const bool stop = hdf::move(d, it, st);
            c.errloc = 861;
            if (stop) return st;
        }
        // C10: options and switches 129 to 256.
        if (Q.QEMOPT(64) > 128) {
            for (int k = 129; k <= 256; ++k) it(Q.QEMOPT(k));
            for (int k = 129; k <= 256; ++k) it(Q.QEMIFLG(k));
            for (int k = 129; k <= 256; ++k) it(Q.QEMRFLG(k));
            const bool stop = hdf::move(d, it, st);
            c.errloc = 862;
            if (stop) return st;
        }
        // C11: windows.
        c.errloc = 134;
        if (Q.QEMOPT(134) > 0) {
            it(Q.QEMWINT)(Q.QEMWREL)(Q2.QEMWCHR);
            if (hdf::move(d, it, st)) return st;
        }
        // C12, C13: meters and their readings.
        if (G(110) > 0) {
            c.errloc = 1100;
            it(METER01.MSPECS);
            if (hdf::move(d, it, st)) return st;
            for (int m = 1; m <= 5; ++m) {
                c.errloc = 1100 + m;
                const int n = METER01.MSPECS(m, 1);
                if (n < 0) return bad_count(c, c.errloc);
                if (n > 128) {
                    if constexpr (D::reading) meter_message(m, n);
                    return m;
                }
                if (n <= 0) continue;
                it(METER02.MNAMES(m));
                for (int k = 1; k <= n; ++k) it(METER01.MDATA(m, k));
                for (int k = 1; k <= n; ++k) it(METER01.MDATE(m, k));
                if (hdf::move(d, it, st)) return st;
            }
        }
        // C14: the reconciliation's selection.
        if (G(90) > 0) {
            c.errloc = 90;
            it(MCP002.RSELST(1));
            if (hdf::move(d, it, st)) return st;
        }
        if constexpr (D::reading) hdf::after_quick_entry_records();
        // D1: the two saved sets.
        if (Q.QEMOPT(66) > 0) {
            c.errloc = 106;
            auto& L = LIBREC1;
            it(L.QEMOPTA)(L.QEMRELA)(L.DFLTD01A)(L.QEMIFLGA)(L.QEMRFLGA)(L.QEMSPRA)(L.QEMWINTA)(L.QEMWRELA);
            it(L.QEMCHRA)(L.QEMWCHRA);
            if (hdf::move(d, it, st)) return st;
        }
        if constexpr (D::reading)
            if (c.quick) basement_wall_check(c);
        // D2: upgrade measures.
        if (Q.QEMOPT(67) > 0) {
            c.errloc = 113;
            it(Q.ECMFLAG)(Q.ECMREL());
            if (hdf::move(d, it, st)) return st;
        }
    } else {
        if constexpr (D::reading) hdf::quick_entry_defaults();
    }

    // D3: pony walls: lintel codes, locations, names (lintel names not
    // kept), NUMCMPF walls.
    if (G(115) > 0) {
        for (int k = 1; k <= nc; ++k) older<D>(it, X.LTLCOD(3, k), 3);
        for (int k = 1; k <= nc; ++k) it(R.LOCPONY(k));
        for (int k = 1; k <= nc; ++k) it(spare.next());
        for (int k = 1; k <= nc; ++k)
            for (int s = 1; s <= 2; ++s)
                for (int i = 5; i <= 8; ++i) older<D>(it, X.AGNAME(i, s, k), 16);
        if (hdf::move(d, it, st)) return st;
    }

    // D4: foundation codes of 10 characters, 24 per set (quick-entry: 6).
    const int ncodes = c.quick ? 6 : 24;
    if (G(116) > 0) {
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= ncodes; ++i) older<D>(it, T.CFND10(i, j), 10);
        if (hdf::move(d, it, st)) return st;
    } else if constexpr (D::reading) {
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= ncodes; ++i) T.CFND10(i, j) = "0000000000";
    }

    if (!c.quick) {
        // D5: basement headers of 64 walls.
        c.errloc = 138;
        if (G(138) > 0) {
            it(R.LOCBSMHEADER);
            if (hdf::move(d, it, st)) return st;
        }
        if constexpr (D::reading) hdf::option_resets();
    }

    // Texts of records the file lacks are blank.
    c.errloc = 107;
    if constexpr (D::reading) {
        G(107) = 107;
        Q2.INFO1.blank();
        Q2.INFO2.blank();
        Q2.INFO3.blank();
        Q2.INFO4.blank();
        Q5.INFO5.blank();
        Q5.INFO6.blank();
        X.PreviousFileID.blank();
        Q5.QEMTX1.blank();
        Q5.QEMTX2.blank();
        Q5.QEMTX3.blank();
        if (!c.quick) {
            X.OPTTXT()(1).blank();
            X.OPTTXT()(2).blank();
            X.TXT512().blank();
        }
    }

    // D6: the checkpoint: marker, a program text (not kept), file identifier.
    {
        rt::FText<5> text = c.marktxt;
        rt::int16 number = c.marknum;
        rt::FText<12> program = CTLCHR.CTT1();
        if constexpr (!D::reading) number = rt::int16(c.checkpoint != 0 ? c.checkpoint : c.version);
        it(text)(number)(program)(X.FileID);
        st = d.transfer(it);
        it.clear();
        if constexpr (D::reading) {
            if (st != 0) {
                X.Company = kNoCompany;
                return st;
            }
            c.marktxt = text;
            c.marknum = number;
            c.version = number;
        } else if (D::stops(st)) {
            return st;
        }
    }

    // D7 to D14: optional texts; the first that the file lacks ends them,
    // and it and the later ones stay blank (never part of a record).
    {
        int ts = 0;
        auto row = [&]() {
            if constexpr (D::reading) {
                std::string keep;
                for (const auto& i : it.items()) keep.append(static_cast<const char*>(i.p), i.n);
                ts = d.transfer(it);
                if (ts != 0) {
                    std::size_t at = 0;
                    for (const auto& i : it.items()) {
                        keep.copy(static_cast<char*>(i.p), i.n, at);
                        at += i.n;
                    }
                }
            } else {
                ts = d.transfer(it);
            }
            it.clear();
            return ts == 0;
        };
        it(X.Company);
        if (!row()) {
            if constexpr (D::reading) X.Company = kNoCompany;
        }
        if (ts == 0) {
            it(Q2.INFO1)(Q2.INFO2)(Q2.INFO3);
            if (G(174) > 0)
                it(Q2.INFO4);
            else
                older<D>(it, Q2.INFO4, 64);
            row();
        }
        if (ts == 0) {
            it(X.PreviousFileID);
            row();
        }
        if (ts == 0) {
            it(Q5.QEMTX1)(Q5.QEMTX2);
            row();
        }
        if (ts == 0) {
            it(Q5.QEMTX3)(Q5.INFO5)(Q5.INFO6);
            row();
        }
        if (!c.quick) {
            if (ts == 0) {
                it(X.OPTTXT());
                row();
            }
            if (ts == 0) {
                it(X.TXT512());
                row();
            }
            if (ts == 0 && G(162) == 1) {
                it(JUSTIFYDLG.JUSTIFY_FLAG)(JUSTIFYDLG.JUSTIFY_TXT);
                row();
            }
        }
        if constexpr (!D::reading)
            if (D::stops(ts)) return ts;
    }

    if constexpr (D::reading) {
        if (c.marknum != 800) {
            c.marker_exit = true;
            return 800;
        }
    }

    if (!c.quick) {
        // D15: rooms in the current room layout; a failure ends the file.
        if constexpr (D::reading) ROOMDAT.NROOMS = G(130);
        if (G(130) < 0) return bad_count(c, 9001);
        if (G(130) > 0) {
            st = hdf::room_records(d, c.errloc);
            if (D::stops(st)) return st;
        }
        // D16: photovoltaic inputs.
        if (G(164) > 0) {
            auto& V = RETSCR;
            it(V.PVFLAG())(V.PVREL())(V.PVTEXT());
            if (hdf::move(d, it, st)) return st;
        }
    }

    // D17: the heating-system model texts.
    if (G(171) > 0) {
        if (!c.quick) {
            it(Q5.HEATINGSYSTEMMODEL)(LIBREC1.HEATINGSYSTEMMODELA);
            if (hdf::move(d, it, st)) return st;
        }
    } else if constexpr (D::reading) {
        if (X.HSEID0(8).sub(1, 6) == "SPHMod") X.HSEID0(8).blank();
        Q5.HEATINGSYSTEMMODEL.blank();
        LIBREC1.HEATINGSYSTEMMODELA(1).blank();
        LIBREC1.HEATINGSYSTEMMODELA(2).blank();
    }
    return 0;
}

}  // namespace qor::v8
