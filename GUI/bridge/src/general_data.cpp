// The user's identification settings and the house record's general data,
// into the core and back.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "bridge_util.h"
#include "model/house_data.h"
#include "qor/blocks/all.h"
#include "qor/house.h"

using namespace qor;
using bridgeutil::leadingInt;

void CCoreBridge::TransferControlStrings() {
    IBridgeHost& h = Host();
    CTLCHR.PREFNAME = h.GetUserInfo("NAME");
    CTLCHR.PREFADDR = h.GetUserInfo("ADDRESS");
    CTLCHR.PREFPROV = h.GetUserInfo("PROVINCE");
    CTLCHR.PREFCITY = h.GetUserInfo("CITY");
    CTLCHR.PREFID = h.GetUserInfo("FILEID");
    CTLCHR.PREFCOMP = h.GetUserInfo("COMPANY");
    CTLCHR.PREFPOSTAL = h.GetUserInfo("PC");
    CTLCHR.PREFTELE = h.GetUserInfo("PHONE");
    CTLCHR.PREFEMAIL = h.GetUserInfo("EMAIL");
}

namespace {

// The house record's texts and the core fields they fill, with widths.
template <class F>
void forEachText(CHouseData& d, F f) {
    f(d.m_fileId, RAWCHR.FileID);
    f(d.m_identityText20, RAWCHR.PreviousFileID);
    f(d.m_clientName, RAWCHR.HSEID0(1));
    f(d.m_clientAddress, RAWCHR.HSEID0(2));
    f(d.m_city, RAWCHR.HSEID1(1));
    f(d.m_province, RAWCHR.HSEID1(2));
    f(d.m_postalCode, RAWCHR.HSEID2(3));
    f(d.m_telephone, RAWCHR.RCT1);
    f(d.m_mailingText, RAWCHR.HSEID0(16));
    f(d.m_identityText3, RAWCHR.HSEID1(3));
    f(d.m_identityText9, RAWCHR.HSEID1(4));
    f(d.m_advisorName, RAWCHR.HSEID0(15));
    f(d.m_identityText7, RAWCHR.HSEID2(4));
    f(d.m_advisorCompany, RAWCHR.Company);
}

// Multi-unit house types as the core numbers them; 0 keeps the default.
int coreHouseType(int t) {
    switch (t) {
        case 9: return 3;
        case 10: return 4;
        case 11: case 12: case 14: return 6;
        case 13: return 5;
        default: return 0;
    }
}

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

template <std::size_t N>
CString back(const rt::FText<N>& f) { return CString(TextFromCore(f.trimmed())); }

// A text the core's quick-entry fields hold as it stands; back, trimmed and
// read as UTF-8.
struct QuickEntryText {
    template <class S, class M>
    static void put(S& s, const M& m) { s = std::string_view(m); }
    template <class M, class S>
    static void get(M& m, const S& s) { m = back(s); }
};

// The house record's codes and values and its quick-entry texts in the
// core, but for the house type (a multi-unit house's is numbered its own
// way), the window leakage class and rate (back, what the calculation
// uses) and the attic's measures (below).
template <class V, class R>
void generalFields(V&& v, R& d) {
    v(d.m_planShape, RAWDAT.GENDES(68));
    v(d.m_frontOrientation, RAWDAT.GENDES(69));
    v(d.m_storeys, RAWDAT.GENDES(2));
    v(d.m_thermalMass, RAWDAT.GENDES(4));
    v(d.m_yearBuiltCategory, RAWDAT.GENDES(6));
    v(d.m_yearBuilt, RAWDAT.GENDES(7));
    v(d.m_effectiveMassFraction, CALDAT.EffMF);
    v(d.m_wallColour, RAWDAT.GENDES(14));
    v(d.m_soilType, RAWDAT.GENDES(5));
    v(d.m_waterTable, RAWDAT.GENDES(79));
    // The core orders the attic's codes 1, 3, 2, 4.
    v(d.m_atticCode[0], RAWDAT.IATTMTL()(1));
    v(d.m_atticCode[2], RAWDAT.IATTMTL()(2));
    v(d.m_atticCode[1], RAWDAT.IATTMTL()(3));
    v(d.m_atticCode[3], RAWDAT.IATTMTL()(4));
    v(d.m_roofColour, RAWDAT.ATTINT(7));
    v(d.m_atticFlag, RAWDAT.ATTINT(8), bridgeutil::YesOneNoTwo{});
    v(d.m_quickEntryText[0], QEM002.INFO1, QuickEntryText{});
    v(d.m_quickEntryText[1], QEM002.INFO2, QuickEntryText{});
    v(d.m_quickEntryText[2], QEM002.INFO3, QuickEntryText{});
    v(d.m_quickEntryText[3], QEM002.INFO4, QuickEntryText{});
    v(d.m_text24, QEM005.INFO5, QuickEntryText{});
    v(d.m_text25, QEM005.INFO6, QuickEntryText{});
    v(d.m_builderName, QEM005.QEMTX1, QuickEntryText{});
    v(d.m_text22, QEM005.QEMTX3, QuickEntryText{});
}
// The attic's areas, insulation, volume and fraction, which also come back
// after a run (the core may size them). The core orders the insulation
// values 1, 3, 2, 4 around the second area.
template <class V, class R>
void atticMeasureFields(V&& v, R& d) {
    v(d.m_atticArea1, RAWDAT.ATTREL(1));
    v(d.m_atticInsulation[0], RAWDAT.ATTREL(2));
    v(d.m_atticInsulation[2], RAWDAT.ATTREL(3));
    v(d.m_atticArea2, RAWDAT.ATTREL(4));
    v(d.m_atticInsulation[1], RAWDAT.ATTREL(5));
    v(d.m_atticInsulation[3], RAWDAT.ATTREL(6));
    v(d.m_atticInsulation5, RAWDAT.ATTREL(7));
    v(d.m_atticVolume, RAWDAT.ATTREL(8));
    v(d.m_atticFraction, RAWDAT.ATTREL(9));
}

}  // namespace

void CCoreBridge::TransferGeneralData(IBridgeDocument& doc) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeHouse) continue;
        auto* d = c->GetDataAs<CHouseData>();
        if (!d) continue;

        // 1. Evaluation date year/month/day.
        const std::string& date = d->m_evaluationDate;
        const std::size_t first = date.find('/'), last = date.rfind('/');
        if (first == std::string::npos) {
            RAWDAT.GENDES(65) = 0;
            RAWDAT.GENDES(66) = 0;
            RAWDAT.GENDES(67) = i16(leadingInt(date));
        } else {
            RAWDAT.GENDES(65) = i16(leadingInt(std::string_view(date).substr(0, first)));
            RAWDAT.GENDES(66) = i16(last > first ? leadingInt(std::string_view(date).substr(first + 1, last - first - 1)) : 0);
            RAWDAT.GENDES(67) = i16(leadingInt(std::string_view(date).substr(last + 1)));
        }
        // 2. Texts.
        forEachText(*d, [](const CString& s, auto& field) {
            field = std::string_view(CoreTextOf(std::string(s), field.width));
        });
        // 3. House type.
        if (doc.IsMURB()) {
            RAWDAT.GENDES(172) = d->m_houseType;
            if (const int t = coreHouseType(d->m_houseType)) RAWDAT.GENDES(1) = i16(t);
        } else {
            RAWDAT.GENDES(1) = d->m_houseType;
        }
        // 4. Codes and values.
        generalFields(bridgeutil::ToCore{}, *d);
        atticMeasureFields(bridgeutil::ToCore{}, *d);
        // The wall's solar absorptance (the one the calculation takes for
        // the user's own colour), read as the calculation reads a house
        // data file's: a record without one keeps the new house's.
        RAWDAT.RDR8 = wall_absorptance_read(d->m_insulationA);
        RAWDAT.GENDES(23) = d->m_code61;
        RAWDAT.GENDAT(24) = d->m_value62;
        FUELC01.FCCalc = static_cast<std::int16_t>(static_cast<std::uint32_t>(d->m_fuelCostSelector) & 0xFFFFu);
        // 5. The builder's second text is not kept.
        QEM005.QEMTX2.blank();
        // 6.-11. Switches, notes and justification.
        RAWDAT.GENDES(139) = d->m_code23;
        RAWDAT.GENDES(152) = 1;
        RAWDAT.GENDES(155) = d->m_multiUnit != 0 ? 1 : 2;
        RAWDAT.GENDES(165) = i16(d->m_value86 - 1);
        DEVICE.IODFLT(26) = d->m_value86 - 1;
        RAWDAT.GENDES(168) = d->m_switch67 != 0 ? 1 : 2;
        RAWCHR.RCT5 = std::string_view(d->m_note2);
        JUSTIFYDLG.JUSTIFY_FLAG(12) = d->m_justificationFlag;
        RAWDAT.GENDES(162) =
            d->m_note2.empty() && (d->m_justificationFlag == 0 || d->m_justificationFlag == 1) ? 2 : 1;
    }
}

void CCoreBridge::TransferGeneralDataBack(IBridgeDocument& doc, int fullImport) {
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* c = list.GetAt(i);
        if (c->m_type != kTypeHouse) continue;
        auto* d = c->GetDataAs<CHouseData>();
        if (!d) continue;
        if (fullImport == 1) {
            d->m_evaluationDate.Format("%d/%d/%d", int(RAWDAT.GENDES(65)), int(RAWDAT.GENDES(66)),
                                       int(RAWDAT.GENDES(67)));
            forEachText(*d, [](CString& s, auto& field) { s = back(field); });
            d->m_houseType = RAWDAT.GENDES(1);
            generalFields(bridgeutil::FromCore{}, *d);
            d->m_insulationA = RAWDAT.RDR8;
            // The window air-leakage class and rate.  A house the core
            // built itself (quick entry, older files) holds neither; the
            // core's check then takes class 1, and a class 1-4 its rate of
            // the window standard.  The record takes what the calculation
            // uses, so the window routine is never given a rate of 0.
            const int leakClass = RAWDAT.GENDES(23) < 1 ? 1 : RAWDAT.GENDES(23);
            float leakRate = RAWDAT.GENDAT(24);
            if (leakClass <= 4 && !(leakRate >= 0.01f && leakRate <= 99.0f)) leakRate = CONDAT.CSA440(leakClass);
            d->m_code61 = static_cast<decltype(d->m_code61)>(leakClass);
            d->m_value62 = leakRate;
            d->m_value86 = RAWDAT.GENDES(165) + 1;
            // Justification flags (1 only when exactly 1) and their texts
            // (empty unless the flag is 1).
            auto flag = [](int n) { return JUSTIFYDLG.JUSTIFY_FLAG(n) == 1 ? 1 : 0; };
            auto text = [](int n) {
                return JUSTIFYDLG.JUSTIFY_FLAG(n) == 1 ? StringFromCore(JUSTIFYDLG.JUSTIFY_TXT(n).view()) : CString();
            };
            d->m_switch67 = flag(1);
            d->m_values68to71[0] = flag(2);
            d->m_values68to71[1] = flag(3);
            d->m_values68to71[2] = flag(4);
            d->m_values68to71[3] = flag(5);
            d->m_text72 = text(5);
            d->m_value73 = flag(6);
            d->m_texts87to90[0] = text(6);
            d->m_triples[0].i = flag(7);
            d->m_texts87to90[1] = text(7);
            d->m_triples[1].i = flag(8);
            d->m_texts87to90[2] = text(8);
            d->m_triples[2].i = flag(9);
            d->m_texts87to90[3] = text(9);
            d->m_value91 = flag(10);
            d->m_value83 = flag(11);
            d->m_noteSplitFlag = flag(13);
            d->m_note1 = text(13);
            d->m_justificationFlag = static_cast<std::int16_t>(flag(12));
        }
        atticMeasureFields(bridgeutil::FromCore{}, *d);
    }
}
