// The code selector: starting codes, the fill rules of the positions, the
// floor rule (message 2792), favourites stored through the code services,
// and every key of every position list checked against the core's own
// code routines.
#include "test_common.h"

#include <fstream>
#include <set>

#include "codelib_test.h"
#include "libraries/code_selector.h"
#include "qor/codes.h"
#include "qor/codes/detail.h"
#include "qor/windows.h"

using namespace codelibtest;

namespace {

// Tests drive the real dialog: open() creates it, choose() picks a key as a user would, and the
// result is read back from m_strCode. In that string list k supplies the character at index k, so
// the first character, index 0, belongs to no list.
class Selector : public CodeLibTest {
protected:
    // Type and code are set before Create because the lists and the starting code must be ready as
    // soon as it returns; several tests read m_strCode with no further call. A failed Create is
    // recorded but the dialog is still handed back, and the caller owns it.
    std::unique_ptr<CCodeSelector> open(int type, const std::string& code = "") {
        auto d = std::make_unique<CCodeSelector>();
        d->SetObjectType(type);
        d->m_strCode = code;
        EXPECT_TRUE(d->Create(CCodeSelector::IDD, nullptr));
        return d;
    }
    // Returns a copy, so the keys stay usable after a pick refills the lists or the dialog is
    // gone.
    static std::vector<std::string> keys(CCodeSelector& d, int k) { return d.List(k).Keys(); }
    // Picks by key instead of by index, so a test does not depend on the order of the list. A
    // missing key ends only this helper: ASSERT_NE returns from choose(), and the calling test
    // runs on with the old selection.
    static void choose(CCodeSelector& d, int k, const std::string& key) {
        const auto& ks = d.List(k).Keys();
        const auto it = std::find(ks.begin(), ks.end(), key);
        ASSERT_NE(it, ks.end()) << "position " << k << " has no key " << key;
        d.List(k).SelectFromUser(int(it - ks.begin()));
    }
    // Favourite tests need a library file to append to. A new document has no codes, which is why
    // the first favourite stored afterwards gets the key F1.
    void empty_library() {
        CCodeEditDoc doc;
        doc.OnNewDocument();
        save(doc);
    }
};

TEST_F(Selector, StartingCodesOfTheTypes) {
    // No code is given here, so the dialog has to supply one of its own for the type.
    auto wall = open(2);
    EXPECT_EQ(wall->GetDlgItemText(1144), "1000000000");
    wall->OnOK();
    EXPECT_TRUE(wall->IsEnded());
    EXPECT_EQ(wall->m_strCode.size(), 10u);
    EXPECT_EQ(wall->m_strCode[0], '1');

    // A code of seven characters comes back with ten: "2000000" gains three zeros at its end.
    auto ceiling = open(1, "2000000");
    ceiling->OnOK();
    EXPECT_EQ(ceiling->m_strCode, "2000000000");
    // Positions 7 to 10 of a ceiling are put away.
    EXPECT_FALSE(ceiling->List(7).IsWindowVisible());

    // The single key 8 of position 1 lands at index 1 behind the fixed leading 1, hence "18".
    auto header = open(19);
    EXPECT_EQ(keys(*header, 1), (std::vector<std::string>{"8"}));
    EXPECT_EQ(header->m_strCode.substr(0, 2), "18");

    auto lintel = open(13);
    EXPECT_EQ(lintel->m_strCode.size(), 3u);
    EXPECT_FALSE(lintel->List(4).IsWindowVisible());
}

TEST_F(Selector, StructureChangeRefillsTheLaterPositionsAndShowsTheNotices) {
    // In 1200900000 index 1 holds 2 and index 4 holds 9. Picking 8 at position 1 must turn the
    // start into 1800 and put index 4 back to 0, since key 9 is no longer on offer.
    auto d = open(2, "1200900000");
    EXPECT_EQ(d->m_strCode, "1200900000");
    EXPECT_FALSE(d->IsNoticeShown(4));
    choose(*d, 1, "8");
    for (int k : {2, 3, 6, 9}) {
        EXPECT_EQ(d->List(k).GetCount(), 0) << k;
        EXPECT_FALSE(d->List(k).IsWindowEnabled()) << k;
    }
    // Position 4 lost its key 9 (a panel has no such insulation).
    EXPECT_TRUE(d->IsNoticeShown(4));
    // Position 5 already held 0 in the old code, and its notice has to stay off: a notice marks a
    // lost key, not every refill.
    EXPECT_FALSE(d->IsNoticeShown(5));
    EXPECT_EQ(d->m_strCode.substr(0, 4), "1800");
    EXPECT_EQ(d->m_strCode[4], '0');
    EXPECT_EQ(d->m_strCode[9], '0');
}

TEST_F(Selector, WindowRulesOfGlazingOne) {
    auto d = open(3, "100000");
    EXPECT_EQ(d->List(3).GetCount(), 0);
    EXPECT_FALSE(d->List(3).IsWindowEnabled());
    // Searching the key inside "13456" checks five forbidden keys at once. An empty key would fail
    // as well, because find() of an empty string returns 0 and not npos.
    for (const std::string& k : keys(*d, 6)) EXPECT_EQ(std::string("13456").find(k), std::string::npos) << k;
    EXPECT_EQ(keys(*d, 2), (std::vector<std::string>{"0", "5", "A", "B"}));
}

TEST_F(Selector, FloorCodeWithAFillAndInsulationBelowIsRefused) {
    // The three codes differ at index 4 alone (9, A, E) and share the 1 at index 9. Opening must
    // keep such a code as given; the refusal comes with OK, which leaves the dialog open.
    for (const char* c : {"3000900001", "3000A00001", "3000E00001"}) {
        auto d = open(5, c);
        EXPECT_EQ(d->m_strCode, c);
        d->OnOK();
        EXPECT_FALSE(d->IsEnded()) << c;
        EXPECT_EQ(shown().back(), text(2792));
    }
    // The same code as the first refused one but with 0 at index 9: the fill by itself is allowed,
    // so it is the pair that is refused.
    auto ok = open(5, "3000900000");
    ok->OnOK();
    EXPECT_TRUE(ok->IsEnded());
}

TEST_F(Selector, FavouritesAreStoredThroughTheLibraryWithTheNameRule) {
    empty_library();
    auto c = open(14);
    // The blanks around the name check the trimming: "Flat" is what must arrive in m_strName.
    c->SetDlgItemText(1145, "  Flat  ");
    c->CheckDlgButton(1405, 1);
    c->OnOK();
    ASSERT_TRUE(c->IsEnded());
    EXPECT_EQ(c->m_strName, "Flat");
    EXPECT_EQ(c->m_strFavouriteRef, "F1");
    CCodeEditDoc back;
    back.LoadFromFile(lib);
    ASSERT_EQ(back.m_codes.GetSize(), 1);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_codeType, 14);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_standardCode, c->m_strCode);

    // SIXCHR has six characters. For a code of six characters the name rule allows 5 with type 3
    // and 8 with type 15, so the window is refused and the next dialog, with the same name, is
    // accepted.
    auto w = open(3);
    w->SetDlgItemText(1145, "SIXCHR");
    w->CheckDlgButton(1405, 1);
    w->OnOK();
    EXPECT_FALSE(w->IsEnded());
    EXPECT_EQ(shown().back(), text(2862));
    auto b = open(15);
    b->SetDlgItemText(1145, "SIXCHR");
    b->CheckDlgButton(1405, 1);
    b->OnOK();
    EXPECT_TRUE(b->IsEnded());

    // An empty name is refused; a locked name keeps its field read-only.
    auto e = open(2);
    e->CheckDlgButton(1405, 1);
    e->OnOK();
    EXPECT_FALSE(e->IsEnded());
    // Built by hand because m_strFavouriteRef has to be set before Create, which open() gives no
    // chance to do.
    auto f = std::make_unique<CCodeSelector>();
    f->SetObjectType(2);
    f->m_strFavouriteRef = "F1";
    ASSERT_TRUE(f->Create(CCodeSelector::IDD, nullptr));
    EXPECT_TRUE(f->Item<dv::CEdit>(1145)->IsReadOnly());
    EXPECT_FALSE(f->GetDlgItem(1405)->IsWindowEnabled());
}

// OK writes a favourite only when it is one the user made: a code of a
// name whose favourite box alone is ticked becomes a favourite (the mark
// is kept), while a favourite opened and confirmed untouched leaves the
// library's bytes as they were, with no message.
TEST_F(Selector, OkWritesAFavouriteOnlyWhenTheUserMadeOne) {
    empty_library();
    auto c = std::make_unique<CCodeSelector>();
    c->SetObjectType(2);
    c->m_strCode = "1200900000";
    // A name but no favourite key is given, so this is not yet a favourite; the tick below is the
    // only change before OK.
    c->m_strName = "Brick";
    ASSERT_TRUE(c->Create(CCodeSelector::IDD, nullptr));
    c->CheckDlgButton(1405, 1);
    c->OnOK();
    ASSERT_TRUE(c->IsEnded());
    EXPECT_EQ(c->m_strFavouriteRef, "F1") << "the favourite's mark was lost";
    CCodeEditDoc back;
    back.LoadFromFile(lib);
    ASSERT_EQ(back.m_codes.GetSize(), 1);
    EXPECT_EQ(back.m_codes.GetAt(0)->m_standardCode, "1200900000");

    // Reads in binary mode and afresh at each call, so the comparison covers the bytes on disk at
    // that moment.
    auto read = [this] {
        std::ifstream in(lib, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = read();
    // The message log is not emptied between the two dialogs, so the count before the second one
    // is the baseline.
    const std::size_t boxes = shown().size();
    auto f = std::make_unique<CCodeSelector>();
    f->SetObjectType(2);
    f->m_strCode = "1200900000";
    f->m_strName = "Brick";
    // The key just stored marks this dialog's code as an existing favourite, and nothing is edited
    // before OK.
    f->m_strFavouriteRef = "F1";
    ASSERT_TRUE(f->Create(CCodeSelector::IDD, nullptr));
    f->OnOK();
    EXPECT_TRUE(f->IsEnded());
    EXPECT_EQ(read(), before) << "an untouched favourite rewrote the library";
    EXPECT_EQ(shown().size(), boxes);
}

// A digit of the code given that the structure's lists have no field for
// (a panel wall's last one) is kept when another position is picked, and
// dropped only with the structure that could not show it.
TEST_F(Selector, ADigitNoListShowsIsKept) {
    auto d = open(2, "1800000001");
    EXPECT_EQ(d->List(9).GetCount(), 0);
    EXPECT_EQ(d->m_strCode, "1800000001");
    // Only index 4 may change: 1800000001 becomes 1800L00001, with the 1 at index 9 carried along
    // although list 9 is empty.
    choose(*d, 4, "L");
    EXPECT_EQ(d->m_strCode, "1800L00001");
    d->OnOK();
    ASSERT_TRUE(d->IsEnded());
    EXPECT_EQ(d->m_strCode, "1800L00001");
    // Another structure shows position 9: the code takes its list's key.
    auto other = open(2, "1800000001");
    choose(*other, 1, "2");
    ASSERT_GT(other->List(9).GetCount(), 0);
    EXPECT_EQ(other->m_strCode.substr(9), other->List(9).GetSelectedKeyString(0));
}

// The limits leave room for the characters put before a name on its way to the core: 10 - 2 = 8 as
// in "11MyWall01", 6 - 1 = 5 as in "0AB12", 3 - 1 = 2 as in "LL1". Type matters too, since length
// 6 gives 8 for type 15. Lengths 4 and 0 give 0.
TEST(FavouriteNameRule, LongestNameByCodeLength) {
    struct Case {
        std::size_t length;
        int type, longest;
    } cases[] = {{10, 2, 8}, {7, 1, 8}, {5, 18, 8}, {6, 3, 5}, {6, 15, 8}, {3, 13, 2}, {4, 2, 0}, {0, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(LongestFavouriteName(c.length, c.type), c.longest) << c.length;
}

// ---- every key against the core

class SelectorAndCore : public Selector {
protected:
    // The order matters: the base fixture comes first because dir is used here, then the core's
    // services are reset, and both folders are set before BOOTIT runs. A status of 0 stops the
    // test.
    void SetUp() override {
        Selector::SetUp();
        userdir = dir / "user";
        fs::create_directories(userdir);
        qor::reset_services();
        qor::FILNAM.HOMEDIR = rt::to_stored_path(data_folder());
        qor::FILNAM.HFILES(7) = rt::to_stored_path(userdir.string());
        rt::int32 st = -1;
        qor::BOOTIT(st);
        ASSERT_NE(st, 0);
    }
    // Runs in the reverse order of SetUp, so the core's services are reset before the base fixture
    // is taken down.
    void TearDown() override {
        qor::reset_services();
        Selector::TearDown();
    }
    // True when the core's routine for the code type takes the code: a
    // positive result and no message box.
    bool accepted(int type, const std::string& code, std::string& why) {
        // The log of messages grows through the whole test, so a refusal is seen as a change in
        // its size.
        const std::size_t before = shown().size();
        double result = 0;
        if (type == 3) {
            rt::real4 rsi = 0, shgc = 0;
            qor::WINPAR(code, 1.2f, 0.9f, 0, rsi, shgc);
            result = rsi;
        } else if (type == 13) {
            qor::codes_detail::LintelInput in;
            in.R = 3, in.T = 140, in.d1 = 140, in.An = 20, in.n = 1;
            qor::PARM.SCTCH1(1) = 900;
            const std::string name = qor::codes_detail::code32(code);
            // in.code is a view into name, not a copy, so name must stay alive until
            // lintel_correction() has returned.
            in.code = std::string_view(name).substr(0, 3);
            in.name = name;
            const auto r = qor::codes_detail::lintel_correction(in);
            // Any failure becomes -1 and so fails the test for a positive result at the end.
            result = r.failure == qor::codes_detail::LintelResult::None ? r.result : -1;
        } else if (type == 15 || type == 18) {
            std::string ten = code;
            ten.resize(10, '0');
            if (type == 15) qor::GENBM1(1, ten); else qor::GENBM2(1, ten);
            // No result is read back from these two calls, so for types 15 and 18 a message box is
            // the one sign of refusal.
            result = 1;
        } else {
            // The first character chooses the set of inputs. For 1000000000 kind is 2 and iv
            // becomes 2, 1, 2, 0, 1, 4, 0, 1; for 2000000000 kind is 1 and it becomes 1, 1, 1, 0,
            // 5, 0, 0, 1.
            const int kind = code[0] == '1' ? 2 : code[0] == '2' ? 1 : 3;
            qor::CodeInts I;
            qor::CodeReals R;
            I.fill(0);
            R.fill(0);
            const int iv[8] = {kind == 2 ? 2 : kind == 1 ? 1 : 5, 1, kind, 0, kind == 1 ? 5 : 1, kind == 2 ? 4 : 0, 0, 1};
            for (int k = 1; k <= 8; ++k) I(k) = iv[k - 1];
            R(1) = R(2) = 73.2f;
            R(4) = 2.44f;
            R(5) = 30;
            R(6) = 9.15f;
            R(7) = 8;
            std::string c32 = code;
            c32.resize(32, '0');
            qor::NCALLAYX(I, R, 0, c32, std::string(32, '0'), "");
            // R(3) was zeroed above and is not among the inputs, so a positive value can only come
            // from the call.
            result = R(3);
        }
        if (shown().size() != before) why = shown().back();
        return result > 0 && shown().size() == before;
    }
    fs::path userdir;
};

TEST_F(SelectorAndCore, EveryKeyOfEveryPositionMakesACodeTheCoreTakes) {
    int checked = 0;
    for (int type : {2, 17, 19, 1, 14, 5, 16, 3, 13, 15, 18}) {
        for (int k = 1; k <= 9; ++k) {
            auto probe = open(type);
            const int count = probe->List(k).GetCount();
            if (!probe->List(k).IsWindowVisible()) continue;
            for (int i = 0; i < count; ++i) {
                // A fresh dialog for each key keeps earlier picks out of the code: it is the
                // starting code with one position changed, plus whatever refill that pick causes.
                // Index i from the probe still fits because both dialogs start alike.
                auto d = open(type);
                const std::string key = d->List(k).Keys()[std::size_t(i)];
                d->List(k).SelectFromUser(i);
                const std::string code = d->m_strCode;
                if (!d->ValidateCode()) continue;  // refused by the selector (2792)
                std::string why;
                EXPECT_TRUE(accepted(type, code, why))
                    << "type " << type << " position " << k << " key " << key << ": " << code << " " << why;
                ++checked;
            }
        }
    }
    // Hidden lists and refused codes are skipped, so a lower bound on the count keeps the test
    // from passing with hardly any key checked.
    EXPECT_GT(checked, 150);
}

TEST_F(SelectorAndCore, MaterialListsNameEntriesOfTheCoreTable) {
    struct Category {
        char letter;
        unsigned categoryKeys;
        std::vector<std::pair<unsigned, unsigned>> lists;  // per category key 1..
    } cats[] = {{'A', 31451, {{31452, 31453}, {31454, 31455}, {31456, 31457}, {31458, 31459}, {31460, 31461}}},
                {'B', 31463, {{31464, 31465}, {31466, 31467}, {31468, 31469}, {31470, 31471}}},
                {'C', 31473, {{31474, 31475}}}};
    int checked = 0;
    for (const Category& c : cats) {
        const auto categoryKeys = app::SplitResourceList(dv::load_string(c.categoryKeys));
        // The list of category keys has one entry more than there are pairs; entry 0 is passed
        // over, so pair n goes with categoryKeys[n + 1].
        ASSERT_EQ(categoryKeys.size(), c.lists.size() + 1) << c.letter;
        for (std::size_t n = 0; n < c.lists.size(); ++n) {
            const auto texts = app::SplitResourceList(dv::load_string(c.lists[n].first));
            const auto keys = app::SplitResourceList(dv::load_string(c.lists[n].second));
            ASSERT_EQ(texts.size(), keys.size()) << c.lists[n].first;
            for (const std::string& k : keys) {
                // With one character each for category and key this makes the eight characters
                // MLVAL is given, as in "MLC9Z" and three blanks.
                const std::string code = std::string("ML") + c.letter + categoryKeys[n + 1] + k + "   ";
                rt::real4 rsi = 0, t = 0;
                qor::MLVAL(code, rsi, t);
                // The limit sits just above the 1e-6 an unknown material yields, so a key without
                // an entry in the table fails here.
                EXPECT_GT(rsi, 1.5e-6f) << code;
                ++checked;
            }
        }
    }
    // An unknown material shows the core's 1e-6.
    rt::real4 rsi = 0, t = 0;
    qor::MLVAL("MLC9Z   ", rsi, t);
    EXPECT_FLOAT_EQ(rsi, 1e-6f);
    EXPECT_GT(checked, 60);
}

}  // namespace
