// The envelope editors' fixture: the house editors' fixture with a
// component selected as the house tree selects it, the core's routines
// recorded, and the hints the document sends its views.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "docview/user_input.h"
#include "controls/services.h"
#include "editors/envelope_core.h"
#include "editors/envelope_page.h"
#include "editors_test.h"
#include "model/house_object.h"

namespace edtest {

// The arguments of one core call.
struct CoreCall {
    std::array<int, 8> ints{};
    std::array<float, 8> reals{};
    std::string code, second, third;
};

class HintView : public dv::CView {
public:
    void OnDraw() override {}
    void OnUpdate(dv::CView*, long hint, void*) override { hints.push_back(hint); }
    int count(long h) const {
        int n = 0;
        for (long x : hints) n += x == h;
        return n;
    }
    std::vector<long> hints;
};

// The numeric edits convert their limits to the house's units.
class HouseUnits : public app::AppServices {
public:
    explicit HouseUnits(CHouseDoc& d) : doc_(d) {}
    int DocumentUnits() const override { return doc_.m_unitSystem; }

private:
    CHouseDoc& doc_;
};

class EnvelopeTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        app::set_services(&units);
        reset_envelope_core_steps();
        EnvelopeCoreSteps s;
        s.ncallayx = [this](std::array<int, 8>& i, std::array<float, 8>& r, int, const std::string& a,
                            const std::string& b, const std::string& c) {
            calls.push_back({i, r, a, b, c});
            r[2] = rsiAnswer;
        };
        s.windowcalc = [this](const std::string& field, int metric, float w, float h, float tilt, float p, float& rsi,
                              float& shgc, float& rating) {
            windowCalls.push_back({{metric, 0, 0, 0, 0, 0, 0, 0}, {w, h, tilt, p, 0, 0, 0, 0}, field, "", ""});
            rsi = 0.55f, shgc = 0.4567f, rating = ratingAnswer;
        };
        s.asterpass = [](const std::string&, float rating) { return rating >= 10 ? 1 : 0; };
        s.spce03 = [this](int f, std::array<int, 16>& i, std::array<float, 16>& r) {
            spceCalls.push_back(i);
            spceReals.push_back(r);
            if (f != 2) return;
            i[5] = spceAlert;
            r[1] = 4.9f, r[2] = 812.5f;
        };
        set_envelope_core_steps(s);
        hints.SetDocument(&doc);
    }
    void TearDown() override {
        hints.SetDocument(nullptr);
        app::set_services(nullptr);
        reset_envelope_core_steps();
        EditorTest::TearDown();
    }
    // The first live component of the type (a ceiling of either type),
    // selected as the tree selects it.
    CHouseObject* select(int type, int nth = 0) {
        CHouseObjectList& list = doc.GetObjectList();
        for (int i = 0; i < list.GetSize(); ++i) {
            CHouseObject* ob = list.GetAt(i);
            const bool ceiling = type == kTypeCeiling && ob->m_type == kTypeCeilingKind45;
            if (ob->IsDeleted() || (ob->m_type != type && !ceiling) || nth-- > 0) continue;
            return select(ob);
        }
        ADD_FAILURE() << "no component of type " << type;
        return nullptr;
    }
    CHouseObject* select(CHouseObject* ob) {
        doc.m_pSelectedObject = doc.m_pCurrentObject = ob;
        doc.m_pSelectedData = ob->GetData();
        doc.m_pSelectedParentData = nullptr;
        return ob;
    }
    CHouseObject* add(int type, int link, const char* name) {
        auto* ob = new CHouseObject(doc.GetNextObjectId(), link, name, type);
        doc.GetObjectList().Add(ob);
        return ob;
    }
    template <class P>
    P& open(dv::CView* sheet) {
        openSheet(sheet);
        return page<P>(0);
    }
    // Types a text into an edit and leaves it.
    static void type(dv::CPropertyPage& p, unsigned id, const std::string& text) {
        p.GetDlgItem(id)->SetFocus();
        dv::note_user_input(p.GetDlgItem(id));
        p.SetDlgItemText(id, text);
        p.SetFocus();
    }
    static void choose(app::CPopupList& list, const std::string& key) {
        const auto& keys = list.Keys();
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return list.SelectFromUser(static_cast<int>(i));
        ADD_FAILURE() << "no key " << key;
    }
    // A change the user made on the page, one that leaves the values a case
    // looks at: a page saves what it shows only after the user's change.
    static void changedByTheUser(dv::CPropertyPage& p) { dv::note_user_input(&p); }
    static std::string text(dv::CPropertyPage& p, unsigned id) { return p.GetDlgItemText(id); }
    static bool enabled(dv::CPropertyPage& p, unsigned id) { return p.GetDlgItem(id)->IsWindowEnabled(); }

    std::vector<CoreCall> calls, windowCalls;
    std::vector<std::array<int, 16>> spceCalls;
    std::vector<std::array<float, 16>> spceReals;
    float rsiAnswer = 3.21f, ratingAnswer = 17.6f;
    int spceAlert = 0;
    HintView hints;
    HouseUnits units{doc};
};

}  // namespace edtest
